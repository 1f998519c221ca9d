// Tables of the reverse conjugation: the stems of the third group that lead back to an
// infinitive ending, and the agreement endings of past participles.
#pragma once

#include <array>
#include <string_view>

// An infinitive ending and the stems (at most six, then empty) that lead to it.
struct TRadicauxIrreguliers {
  std::string_view Terminaison;
  std::array<std::string_view, 6> Radicaux;
};
extern const std::array<TRadicauxIrreguliers, 111> RadicauxIrreguliers;

// Seven rows of participle endings, by TGenreNombre.
extern const std::array<std::array<std::string_view, 4>, 7> AccordsParticipe;
