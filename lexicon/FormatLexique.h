// Layout of a verbe00.dat line once unscrambled: model number (columns 1-3), parameter row
// (columns 4-7), infinitive (column 8 to the end); at most 60 bytes are read. Before the
// verbs stands a check line, skipped by the line rule since its model is 0: the number of
// verbs and the CRC-32 of their lines, so that a damaged or cut file is refused.
#pragma once

#include <zlib.h>

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <system_error>

inline constexpr const char* NomFichierLexique = "verbe00.dat";
inline constexpr std::size_t LongueurMaxLigneLexique = 60;
inline constexpr std::size_t LargeurModele = 3;
inline constexpr std::size_t LargeurNumeroLigne = 4;
inline constexpr std::size_t DebutInfinitif = LargeurModele + LargeurNumeroLigne;
inline constexpr std::size_t LongueurMaxInfinitif = LongueurMaxLigneLexique - DebutInfinitif;

// A number field: optional leading blanks, then decimal digits only.
inline bool LireNombreLexique(std::string_view champ, long& valeur) {
  std::size_t i = 0;
  while (i < champ.size() && champ[i] == ' ') ++i;
  if (i == champ.size()) return false;
  valeur = 0;
  for (; i < champ.size(); ++i) {
    if (champ[i] < '0' || champ[i] > '9') return false;
    valeur = valeur * 10 + (champ[i] - '0');
  }
  return true;
}

// The model number of a line, on the 8 bits it is stored on; false when columns 1-3 hold
// no number. A line of model 0 is skipped.
inline bool LireModeleLexique(std::string_view ligne, std::uint32_t& modele) {
  long valeur = 0;
  if (!LireNombreLexique(ligne.substr(0, LargeurModele), valeur)) return false;
  modele = static_cast<std::uint32_t>(valeur) & 0xFF;
  return true;
}

// What the check line holds: the number of verb lines and the CRC-32 (zlib's) of each, as
// loading reads it, followed by a line feed.
struct TControleLexique {
  std::uint32_t NombreVerbes = 0;
  std::uint32_t Crc = 0;
  void Ajouter(std::string_view ligne) {
    ++NombreVerbes;
    Crc = static_cast<std::uint32_t>(
        crc32(Crc, reinterpret_cast<const Bytef*>(ligne.data()), static_cast<uInt>(ligne.size())));
    Crc = static_cast<std::uint32_t>(crc32(Crc, reinterpret_cast<const Bytef*>("\n"), 1));
  }
  bool operator==(const TControleLexique&) const = default;
};

// "  0=8589 1A2B3C4D": model 0, "=", the number of verbs, a blank, the CRC in 8 hexadecimal digits.
inline constexpr std::string_view DebutLigneControle = "  0=";

inline bool EstLigneControle(std::string_view ligne) { return ligne.starts_with(DebutLigneControle); }

inline std::string LigneControle(const TControleLexique& controle) {
  char texte[32];
  std::snprintf(texte, sizeof texte, "%.*s%u %08X", static_cast<int>(DebutLigneControle.size()),
                DebutLigneControle.data(), controle.NombreVerbes, controle.Crc);
  return texte;
}

// False unless the line is a check line exactly as LigneControle writes it.
inline bool LireLigneControle(std::string_view ligne, TControleLexique& controle) {
  if (!EstLigneControle(ligne)) return false;
  const std::string_view champs = ligne.substr(DebutLigneControle.size());
  const std::size_t blanc = champs.find(' ');
  if (blanc == std::string_view::npos) return false;
  TControleLexique lu;
  const char* fin = champs.data() + champs.size();
  if (std::from_chars(champs.data(), champs.data() + blanc, lu.NombreVerbes).ec != std::errc() ||
      std::from_chars(champs.data() + blanc + 1, fin, lu.Crc, 16).ec != std::errc())
    return false;
  // Only the spelling the writer uses counts: anything else is damage.
  if (LigneControle(lu) != ligne) return false;
  controle = lu;
  return true;
}
