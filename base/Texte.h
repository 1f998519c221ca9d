// Text primitives on UTF-8 strings: field functions, blank compaction and the cutting
// operations of the engine. "Characters" are code points; "bytes" are bytes. No operation
// ever cuts inside a UTF-8 sequence: a byte limit falls back to a character boundary.
#pragma once

#include <cstddef>

#include <initializer_list>
#include <string>
#include <string_view>
#include "base/CopieCourte.h"

// UTF-8 navigation.
std::size_t NombreCaracteres(std::string_view s);
// NombreCaracteres(s) > n, counting no further than needed.
inline bool PlusDeCaracteres(std::string_view s, std::size_t n) {
  std::size_t vus = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80 && ++vus > n) return true;
  return false;
}
// Byte offset of character `index` (0-based); s.size() when past the end.
std::size_t OctetDuCaractere(std::string_view s, std::size_t index);
// These return views into s.
std::string_view PremierCaractere(std::string_view s);
std::string_view DernierCaractere(std::string_view s);
// Character i of s (1-based), empty when out of range.
std::string_view Caractere(std::string_view s, std::size_t i);
// Character k of s counted from its end (1 the last), empty when out of range.
std::string_view CaractereDepuisFin(std::string_view s, std::size_t k);
// The longest prefix of at most n bytes that ends on a character boundary.
std::string_view CouperOctets(std::string_view s, std::size_t n);
// Drops an incomplete UTF-8 sequence at the end of s.
std::string_view SansSequenceIncomplete(std::string_view s);
// Well-formed UTF-8: no stray, overlong or surrogate sequence, nothing past U+10FFFF.
bool EstUtf8Valide(std::string_view s);
// True when s holds a control character (C0, DEL or C1) or a byte that is not UTF-8.
bool ContientControleOuOctetInvalide(std::string_view s);
// The text with each control character and each byte that is not UTF-8 written as \xHH,
// so that echoing what a user typed can never drive the terminal.
std::string SansControles(std::string_view s);

// Blank handling.
std::string Rogner(std::string_view s);  // blanks removed at both ends
// Trimmed, then every blank followed by a blank or a hyphen removed ("je   me  lave").
std::string CompacterForme(std::string_view forme);
// The same, written into `sortie` (its storage is reused).
void CompacterFormeDans(std::string_view forme, std::string& sortie);
// The same, written at `sortie`, which has room for forme.size() + MargeCompaction bytes;
// returns the length.
inline constexpr std::size_t MargeCompaction = 8;
std::size_t CompacterFormeVers(std::string_view forme, char* sortie);
// Trimmed, then every run of blanks reduced to one blank.
std::string SansDoublesEspaces(std::string_view texte);

// Field functions.
bool ContientCaractere(std::string_view caractere, std::string_view texte);
bool ContientTexte(std::string_view court, std::string_view texte);
int CompterCaractere(std::string_view texte, char caractere);
int NombreChamps(std::string_view texte, char separateur);
// Field n (1-based) of the text split at the separator; empty when n is out of range.
std::string ExtraireChamp(std::string_view texte, int n, char separateur);

// Writes the pieces one after the other into `cible`, reusing its storage.
template <typename... Morceaux>
void Assembler(std::string& cible, const Morceaux&... morceaux) {
  const std::string_view vues[] = {std::string_view(morceaux)...};
  std::size_t taille = 0;
  for (std::string_view v : vues) taille += v.size();
  cible.resize(taille);
  char* o = cible.data();
  for (std::string_view v : vues) {
    CopierCourt(o, v.data(), v.size());
    o += v.size();
  }
}

// The message with each "%d", "%s" or "%S" replaced, in order, by the next value.
std::string Formater(std::string_view modele, std::initializer_list<std::string_view> valeurs);

// The text is one of the texts.
bool EstUnDe(std::string_view texte, std::initializer_list<std::string_view> textes);

// At least two characters ending with "e", or ending with "es".
bool FinitParEMuet(std::string_view texte);
// Capitals, locale-aware (é gives É).
std::string EnMajuscules(std::string_view texte);

// Cutting primitives.
std::string SansFin(std::string_view s, std::size_t n);  // without its last n characters
std::string SansFinPlus(std::string_view s, std::size_t n, std::string_view t);
// Without its last n bytes (unchanged if shorter); a cut inside a letter drops the letter.
std::string SansFinOctets(std::string_view s, std::size_t n);
std::string SansFinOctetsPlus(std::string_view s, std::size_t n, std::string_view t);
// Character i (1-based) replaced by t; unchanged when i is out of range.
std::string RemplacerCaractere(std::string_view s, std::size_t i, std::string_view t);
// Number of characters minus n; a negative result stops the program (exit status 100).
std::size_t PositionDepuisFin(std::string_view s, std::size_t n);
bool CaractereEgal(std::string_view s, std::size_t i, std::string_view t);
int FinitPar(std::string_view suffixe, std::string_view s);
std::string Gauche(std::string_view s, std::size_t n);  // first n bytes, at a boundary
std::string Droite(std::string_view s, std::size_t n);  // last n bytes, at a boundary
