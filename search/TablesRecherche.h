// Tables of the reverse conjugation: the stems of the third group that lead back to an
// infinitive ending, the agreement endings of past participles, and the seven blocks of
// simple-tense endings with what each row proposes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "conjugation/Desinences.h"

// An infinitive ending and the stems (at most six, then empty) that lead to it.
struct TRadicauxIrreguliers {
  std::string_view Terminaison;
  std::array<std::string_view, 6> Radicaux;
};
extern const std::array<TRadicauxIrreguliers, 111> RadicauxIrreguliers;

// The participle endings, one row per ending, by TGenreNombre.
extern const std::array<std::array<std::string_view, 4>, 8> AccordsParticipe;

// What a row of an ending block does with the word stripped of the ending.
enum TAction : std::uint8_t {
  Fin,            // no further action
  Er,             // propose s + "er"
  Ir,             // propose s + "ir"
  Alternance,     // AlternanceGroupe1(s)
  Irregulier,     // ChercherRadicalIrregulier(s)
  ImparfaitEnIss  // s ending with its first "iss": propose s without it + "ir"
};
using TActions = std::array<TAction, 4>;

struct TBlocDesinences {
  const TTbDes* Table;
  std::array<std::int8_t, 8> Lignes;   // the rows in the order tried, then -1
  bool DeIlsAJe;                       // persons from ils down to je
  TActions Ligne0, Ligne1, Suivantes;  // actions of row 0, row 1, and the other rows
};
// The seven blocks, in the order they are tried; before the present's, a word ending with
// c, d or t is looked up whole among the irregular stems.
extern const std::array<TBlocDesinences, 7> BlocsTempsSimples;
inline constexpr std::size_t BlocPresent = 6;
