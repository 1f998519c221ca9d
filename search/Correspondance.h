// Wildcard patterns on infinitives: the pattern check with its error codes and messages,
// the character order and the matcher, all on the accent-coded form (ReplierAccents).
#pragma once

#include <string>
#include <string_view>

// Results of ComparerModele; callers test correspondanceValide only.
enum TResultatComparaison : int {
  correspondanceValide = 1,  // the whole text matches the whole pattern
  texteExcedentaire,         // the pattern ended before the text
  texteEpuise,               // the text ended before the pattern could be satisfied
  echecGroupe,               // a bracket group rejected the character
  echecLitteral,             // a literal differs from the character
  modeleMalForme             // the pattern is malformed at the point reached
};

inline constexpr std::string_view rspattern_empty = "L'intervalle de recherche est vide";
inline constexpr std::string_view rspattern_range = "L'intervalle de recherche n'est pas correctement défini";
inline constexpr std::string_view rspattern_open = "Le crochet ouvrant manque";
inline constexpr std::string_view rspattern_close = "Le crochet fermant manque";
inline constexpr std::string_view rspattern_inverse = "Les crochets sont inversés";
inline constexpr std::string_view rspattern_invalidchar = "Le modèle de recherche contient des caractères invalides";
inline constexpr std::string_view rspattern_negate = "Le caractère de négation doit suivre le crochet ouvrant( [! )";
inline constexpr std::string_view rspattern_charorder =
    "La lettre de début de recherche est plus grande (ordre alphabétique) que celle de fin";
inline constexpr std::string_view rspattern_emptyrange = "L'intervalle de recherche n'est pas défini";
inline constexpr std::string_view rspattern_multiplekleene = "Au moins deux * consécutifs";
inline constexpr std::string_view rspattern_unknown = "Erreur inconnue";

// A code character stands for an accented letter ("0".."9", ":", ";").
bool EstCodeAccent(char c);

// -1, 0 or 1. Plain characters compare by byte, and so do two codes; a code sorts right
// after its base letter (a â b c ç d e é è ê ë f ...). Equal only for the same byte.
int ComparerCaracteres(char a, char b);

// Checks a coded pattern: true and code 0 when valid, else false and the code (-1..-10)
// of the first fault found. Input past 255 bytes is ignored.
bool VerifierModele(std::string_view modeleCode, int& code);
// The message of a code of VerifierModele, with its full stop ("Erreur inconnue." for
// any code it never gives).
std::string TexteErreurModele(int code);

// Matches a coded text against a coded pattern, without checking the pattern first: a
// malformed group gives modeleMalForme when reached. Input past 255 bytes is ignored.
int ComparerModele(std::string_view modeleCode, std::string_view texteCode);
// The rest of a match from a "*": the pattern begins with "*", the text is not empty.
int ComparerApresEtoile(std::string_view modeleCode, std::string_view texteCode);
