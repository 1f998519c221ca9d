// Letter classes and accent codes.
#include "base/Lettres.h"

#include "base/Texte.h"

const std::string Consonnes = "bcdfghjklmnpqrstvwxz";
const std::string Voyelles = "aâäeéèêëiîïoôöuûüœæ";
const std::string LettresAccentuees = "çâàéèêëüûîïôöÿñ";
const std::string SignesMot = "' -";
const std::string Alphabet = "abcdefghijklmnopqrstuvwxyz";
const std::string ToucheEffacement = "\b";
// Each field's keyboard starts with the erase key, so a backspace passes ToucheAutorisee like any
// allowed letter.
const std::string ClavierVerbe = ToucheEffacement + Alphabet + LettresAccentuees + SignesMot;
const std::string ClavierMode = ToucheEffacement + Alphabet + "é";
const std::string ClavierTemps = ToucheEffacement + Alphabet + "é12-° ";
const std::string ClavierPronom = ToucheEffacement + Alphabet + "'";

// Each byte is set on its own, so a two-byte letter adds both of its bytes to the set.
// ContientLettreDe then matches a text that shares just one of those bytes.
TSetCar EnsembleOctets(std::string_view octets) {
  TSetCar ensemble;
  for (unsigned char c : octets) ensemble.set(c);
  return ensemble;
}

bool ContientLettreDe(std::string_view texte, const TSetCar& ensemble) {
  for (unsigned char c : texte)
    if (ensemble.test(c)) return true;
  return false;
}

// The character is counted in characters, not bytes, so one accented letter of two bytes passes.
// It is then found as a substring of the keyboard string.
bool ToucheAutorisee(std::string_view caractere, std::string_view clavier) {
  return NombreCaracteres(caractere) == 1 && ContientCaractere(caractere, clavier);
}

const std::array<TAccentCode, 12> AccentsCodes = {{
    {"â", "0", 0xA2, 'a'},
    {"ç", "1", 0xA7, 'c'},
    {"é", "2", 0xA9, 'e'},
    {"è", "3", 0xA8, 'e'},
    {"ê", "4", 0xAA, 'e'},
    {"ë", "5", 0xAB, 'e'},
    {"î", "6", 0xAE, 'i'},
    {"ï", "7", 0xAF, 'i'},
    {"ô", "8", 0xB4, 'o'},
    {"ö", "9", 0xB6, 'o'},
    {"û", ":", 0xBB, 'u'},
    {"ü", ";", 0xBC, 'u'},
}};

namespace {

constexpr std::size_t LongueurMaxTexteCode = 255;

// Searches the twelve entries in order. Null means the byte is not the second byte of any table
// letter.
const TAccentCode* AccentDeSecondOctet(unsigned char octet) {
  for (const TAccentCode& a : AccentsCodes)
    if (a.Octet2 == octet) return &a;
  return nullptr;
}

}  // namespace

// Letters outside the table, including other accented ones, are copied byte for byte and stay in
// UTF-8.
std::string ReplierAccents(std::string_view texte) {
  const std::string_view s = CouperOctets(texte, LongueurMaxTexteCode);
  std::string resultat;
  resultat.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    const TAccentCode* accent = nullptr;
    // The i + 1 bound keeps a lead byte at the very end from reading past the text; that byte is
    // then copied unchanged.
    if (static_cast<unsigned char>(s[i]) == 0xC3 && i + 1 < s.size())
      accent = AccentDeSecondOctet(static_cast<unsigned char>(s[i + 1]));
    if (accent) {
      resultat += accent->Code;
      // Skips the second byte, which the code already stands for.
      ++i;
    } else {
      resultat += s[i];
    }
  }
  return resultat;
}

// Compares only the first byte of each code, and several codes share a base: "2", "3", "4" and "5"
// all give 'e'.
char ReplierAccent(char caractere) {
  for (const TAccentCode& a : AccentsCodes)
    if (a.Code[0] == caractere) return a.Base;
  return caractere;
}
