// Pronouns: the padded subject and reflexive pronouns of the cells, elision, stressed and
// disjoint pronouns, and the classifiers that answer checking uses.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/Categories.h"

// Subject pronouns padded to 6 characters; the je entry becomes j' before a vowel during a
// request, and il/ils become elle/elles with the feminine pronouns.
extern std::array<std::string, NbPersonnes> PronomsSujets;
// Reflexive pronouns padded to 5 characters, by row and person.
extern const std::array<std::array<std::string, NbPersonnes>, 5> PronomsReflechis;
extern const std::array<std::array<std::string, NbPersonnes>, 2> PronomsToniques;

struct TPrDisjToConj {
  std::string_view Pronom;
  std::uint8_t Code;  // TGenderPerson: 0 gp1SN .. 7 gp3PF
};
extern const std::array<TPrDisjToConj, 41> PronomsDisjoints;

// Texts of the cells.
inline constexpr std::string_view TexteQue = "que ";
inline constexpr std::string_view TexteQuElide = "qu' ";
inline constexpr std::string_view TexteNeElide = "n' ";
inline constexpr std::string_view TexteNe = "ne ";
inline constexpr std::string_view TexteEstCeQue = "Est-ce que ";
inline constexpr std::string_view TexteQuestion = " ?";
inline constexpr std::string_view TexteTEuphonique = "-t-";
inline constexpr int LargeurAuxiliaire = 8;

// Blanks appended up to the given number of characters.
std::string Cadrer(std::string_view texte, std::size_t largeur);
bool CommenceParVoyelle(std::string_view mot);
// The word begins with a vowel, or with an h that is not aspirated.
bool ElisionPossible(std::string_view mot, std::uint32_t attributs);
const std::string& PronomJe(bool elision);
// 3: elle and elles; anything else: il and ils.
void AppliquerGenrePronom(std::uint8_t genre);

// -1 and 255 when the text is no disjoint pronoun.
std::uint8_t ChercherPronomDisjoint(std::string_view texte, int& ligne);
int GenreDuPronomDisjoint(std::string_view texte);
bool EstPronomReflechi(std::string_view texte);
bool EstPronomSujet(std::string_view texte);
// A text that names no subject pronoun stops the program (exit status 23 or 24).
TPersonne PersonneDuPronomSujet(std::string_view texte);
int GenreDuPronomSujet(std::string_view texte);
int NombreDuPronomSujet(std::string_view texte);
