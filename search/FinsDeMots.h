// Lookups from the end of a word in the tables of the reverse conjugation: the irregular
// stems it ends with, and the cells of an ending block whose ending it may end with.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// Endings and stems are short and most differ from the word in their last bytes: they are
// compared from the end.
bool TermineePar(std::string_view mot, std::string_view fin);

struct TRadicalTrouve {
  std::uint8_t Ligne, Radical;  // indices in RadicauxIrreguliers
  auto operator<=>(const TRadicalTrouve&) const = default;
};
// The rows of RadicauxIrreguliers with a stem the word ends with, in row order, each with
// the first such stem of the row.
void RadicauxTerminant(std::string_view mot, std::vector<TRadicalTrouve>& trouves);

struct TCaseBloc {
  std::int8_t Ligne, Personne;
};
// The cells of BlocsTempsSimples[bloc], in the order they are tried, whose ending ends with
// the word's last byte or is absent (an absent ending matches every word).
const std::vector<TCaseBloc>& CasesPossibles(std::size_t bloc, std::string_view mot);
