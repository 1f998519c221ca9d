// Lookups from the end of a word in the tables of the reverse conjugation: the irregular
// stems it ends with, and the cells of the ending blocks whose ending it ends with.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "search/TablesRecherche.h"

// Endings and stems are short and most differ from the word in their last bytes: they are
// compared from the end.
inline bool TermineePar(std::string_view mot, std::string_view fin) {
  if (fin.size() > mot.size()) return false;
  for (std::size_t i = 1; i <= fin.size(); ++i)
    if (mot[mot.size() - i] != fin[fin.size() - i]) return false;
  return true;
}

struct TRadicalTrouve {
  std::uint8_t Ligne, Radical;  // indices in RadicauxIrreguliers
  auto operator<=>(const TRadicalTrouve&) const = default;
};
// The rows of RadicauxIrreguliers with a stem the word ends with, in row order, each with
// the first such stem of the row.
const std::vector<TRadicalTrouve>& RadicauxTerminant(std::string_view mot);

struct TCaseBloc {
  std::int8_t Ligne, Personne;
};
// The cells of BlocsTempsSimples[bloc] in the order they are tried.
const std::vector<TCaseBloc>& CasesBloc(std::size_t bloc);
// For each block, the cells whose ending the word ends with (an absent ending ends every
// word but the empty one): bit k stands for CasesBloc(bloc)[k].
using TMasquesBlocs = std::array<std::uint64_t, BlocsTempsSimples.size()>;
TMasquesBlocs CasesTerminant(std::string_view mot);
