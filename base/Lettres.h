// Letter classes, the keys each kind of field accepts, and the one-character codes of the
// twelve accented letters that pattern search compares.
#pragma once

#include <array>
#include <bitset>
#include <string>
#include <string_view>

extern const std::string Consonnes;
extern const std::string Voyelles;
extern const std::string LettresAccentuees;
extern const std::string SignesMot;
extern const std::string Alphabet;
extern const std::string ToucheEffacement;
extern const std::string ClavierVerbe;
extern const std::string ClavierMode;
extern const std::string ClavierTemps;
extern const std::string ClavierPronom;

// A set of byte values.
using TSetCar = std::bitset<256>;
TSetCar EnsembleOctets(std::string_view octets);
// Some byte of the text belongs to the set.
bool ContientLettreDe(std::string_view texte, const TSetCar& ensemble);
// The typed character (one UTF-8 letter) is one of the keys of a field's class.
bool ToucheAutorisee(std::string_view caractere, std::string_view clavier);

struct TAccentCode {
  std::string Lettre;    // the accented letter, two bytes
  std::string Code;      // its one-character code
  unsigned char Octet2;  // second byte of the letter (the first is always 0xC3)
  char Base;             // the base letter
};
extern const std::array<TAccentCode, 12> AccentsCodes;

// Every accented letter of the table replaced by its code ("élève" gives "2l3ve"); the
// input is cut to 255 bytes at a character boundary first.
std::string ReplierAccents(std::string_view texte);
// The base letter of a code character, or the character itself.
char ReplierAccent(char caractere);
