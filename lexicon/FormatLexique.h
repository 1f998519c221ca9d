// Layout of a verbe00.dat line once unscrambled: model number (columns 1-3), parameter row
// (columns 4-7), infinitive (column 8 to the end); at most 60 bytes are read.
#pragma once

#include <cstddef>

inline constexpr const char* NomFichierLexique = "verbe00.dat";
inline constexpr std::size_t LongueurMaxLigneLexique = 60;
inline constexpr std::size_t LargeurModele = 3;
inline constexpr std::size_t LargeurNumeroLigne = 4;
inline constexpr std::size_t DebutInfinitif = LargeurModele + LargeurNumeroLigne;
inline constexpr std::size_t LongueurMaxInfinitif = LongueurMaxLigneLexique - DebutInfinitif;
