// Text primitives on UTF-8 strings.
#include "base/Texte.h"

#include <unicode/utf8.h>

#include <bit>
#include <cstdint>
#include <cstring>

#include "base/ArretInterne.h"
#include "base/CopieCourte.h"
#include "base/TexteLocale.h"

namespace {

// Continuation bytes have the form 10xxxxxx. Every other byte starts a character or is a stray
// byte.
bool EstOctetSuite(unsigned char c) { return (c & 0xC0) == 0x80; }

// Length of the sequence a lead byte announces (1 for a stray byte).
std::size_t LongueurSequence(unsigned char c) {
  if (c >= 0xF0 && c < 0xF8) return 4;
  if (c >= 0xE0) return 3;
  // ASCII bytes and continuation bytes 0x80..0xBF both fall through to 1.
  if (c >= 0xC0) return 2;
  return 1;
}

}  // namespace

// Counts bytes that are not continuation bytes: "élève", 7 bytes, counts 5.
std::size_t NombreCaracteres(std::string_view s) {
  std::size_t n = 0;
  for (unsigned char c : s)
    if (!EstOctetSuite(c)) ++n;
  return n;
}

// The index is 0-based. The result is s.size() when the index is past the last character, which
// callers treat as the end.
std::size_t OctetDuCaractere(std::string_view s, std::size_t index) {
  std::size_t vus = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (EstOctetSuite(static_cast<unsigned char>(s[i]))) continue;
    if (vus == index) return i;
    ++vus;
  }
  return s.size();
}

// Here the position is 1-based: Caractere("été", 2) is "t". Position 0 or a position past the end
// gives an empty view.
std::string_view Caractere(std::string_view s, std::size_t i) {
  if (i == 0) return {};
  const std::size_t debut = OctetDuCaractere(s, i - 1);
  if (debut >= s.size()) return {};
  std::size_t fin = debut + 1;
  while (fin < s.size() && EstOctetSuite(static_cast<unsigned char>(s[fin]))) ++fin;
  return s.substr(debut, fin - debut);
}

// k counts from the end, with 1 for the last character. The walk moves back one whole character
// per step.
std::string_view CaractereDepuisFin(std::string_view s, std::size_t k) {
  for (std::size_t fin = s.size(); k > 0 && fin > 0; --k) {
    std::size_t debut = fin - 1;
    while (debut > 0 && EstOctetSuite(static_cast<unsigned char>(s[debut]))) --debut;
    // Reached when only continuation bytes precede the end, so there is no lead byte to stop on.
    if (EstOctetSuite(static_cast<unsigned char>(s[debut]))) break;  // no character starts here
    if (k == 1) return s.substr(debut, fin - debut);
    fin = debut;
  }
  return {};
}

std::string_view PremierCaractere(std::string_view s) {
  // Caractere(s, 1) without its walk through the text.
  std::size_t debut = 0;
  while (debut < s.size() && EstOctetSuite(static_cast<unsigned char>(s[debut]))) ++debut;
  // A text made only of continuation bytes has no character.
  if (debut == s.size()) return {};
  std::size_t fin = debut + 1;
  while (fin < s.size() && EstOctetSuite(static_cast<unsigned char>(s[fin]))) ++fin;
  return s.substr(debut, fin - debut);
}

// Unlike CaractereDepuisFin, a text with no lead byte returns everything from byte 0.
std::string_view DernierCaractere(std::string_view s) {
  if (s.empty()) return {};
  std::size_t debut = s.size() - 1;
  while (debut > 0 && EstOctetSuite(static_cast<unsigned char>(s[debut]))) --debut;
  return s.substr(debut);
}

// n is a byte budget. If s[n] is a continuation byte, the cut moves back to the start of that
// character: "aé" (3 bytes) with n = 2 gives "a".
std::string_view CouperOctets(std::string_view s, std::size_t n) {
  if (n >= s.size()) return s;
  while (n > 0 && EstOctetSuite(static_cast<unsigned char>(s[n]))) --n;
  return s.substr(0, n);
}

// Drops only a final sequence whose lead byte announces more bytes than remain. For "ab" followed
// by a lone 0xC3, the lead byte is at 2 and 2 + 2 > 3, so the result is "ab".
std::string_view SansSequenceIncomplete(std::string_view s) {
  std::size_t debut = s.size();
  while (debut > 0 && EstOctetSuite(static_cast<unsigned char>(s[debut - 1]))) --debut;
  // The text is only continuation bytes: there is no lead byte to judge, so it is kept whole.
  if (debut == 0) return s;
  const std::size_t tete = debut - 1;
  const unsigned char c = static_cast<unsigned char>(s[tete]);
  if (c < 0xC0) return s;  // plain byte, nothing pending
  return tete + LongueurSequence(c) > s.size() ? s.substr(0, tete) : s;
}

namespace {

// C0 controls, DEL and C1 controls.
bool EstControle(UChar32 c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

// Calls `morceau` for each character of s, or each byte of a malformed sequence, with the
// code point (negative for a malformed sequence).
template <typename Morceau>
void ParcourirUtf8(std::string_view s, Morceau morceau) {
  const auto* octets = reinterpret_cast<const std::uint8_t*>(s.data());
  const auto longueur = static_cast<std::int32_t>(s.size());
  for (std::int32_t i = 0; i < longueur;) {
    const std::int32_t debut = i;
    UChar32 c = 0;
    // ICU's U8_NEXT advances i past a sequence and sets c negative when the sequence is malformed.
    U8_NEXT(octets, i, longueur, c);
    if (c < 0) i = debut + 1;  // one byte at a time through a malformed sequence
    // The callback returns false to stop the walk early.
    if (!morceau(c, s.substr(static_cast<std::size_t>(debut), static_cast<std::size_t>(i - debut)))) return;
  }
}

}  // namespace

// Stops at the first malformed byte. An empty text counts as valid.
bool EstUtf8Valide(std::string_view s) {
  bool valide = true;
  ParcourirUtf8(s, [&](UChar32 c, std::string_view) { return valide = c >= 0; });
  return valide;
}

bool ContientControleOuOctetInvalide(std::string_view s) {
  bool trouve = false;
  // The walk stops at the first control or malformed byte.
  ParcourirUtf8(s, [&](UChar32 c, std::string_view) { return !(trouve = c < 0 || EstControle(c)); });
  return trouve;
}

// Each control or malformed byte becomes \xHH in uppercase hex, so a tab gives "\x09". Other
// characters are copied whole.
std::string SansControles(std::string_view s) {
  constexpr char Chiffres[] = "0123456789ABCDEF";
  std::string resultat;
  resultat.reserve(s.size());
  ParcourirUtf8(s, [&](UChar32 c, std::string_view morceau) {
    if (c >= 0 && !EstControle(c))
      resultat += morceau;
    else
      for (unsigned char octet : morceau) resultat += {'\\', 'x', Chiffres[octet >> 4], Chiffres[octet & 0xF]};
    return true;
  });
  return resultat;
}

// Only spaces are trimmed; tabs and other blanks stay.
std::string Rogner(std::string_view s) {
  const std::size_t debut = s.find_first_not_of(' ');
  if (debut == std::string_view::npos) return {};
  const std::size_t fin = s.find_last_not_of(' ');
  return std::string(s.substr(debut, fin - debut + 1));
}

namespace {

// Each constant repeats one byte in all eight lanes of a 64-bit word.
constexpr std::uint64_t Blancs = 0x2020202020202020, Uns = 0x0101010101010101, Hauts = 0x8080808080808080;

// Index of the first byte of a word read from memory whose high bit `marques` sets, or 8.
std::size_t PremierMarque(std::uint64_t marques) {
  if (marques == 0) return 8;
  // On little-endian machines the first byte in memory is the least significant one, so trailing
  // zeros divided by 8 give its index.
  if constexpr (std::endian::native == std::endian::little)
    return static_cast<std::size_t>(std::countr_zero(marques)) / 8;
  return static_cast<std::size_t>(std::countl_zero(marques)) / 8;
}

// The bytes of a word that are blanks (exact for the first one).
std::uint64_t MarquesBlancs(std::uint64_t mot) {
  // The XOR turns blank bytes into zero. (x - Uns) & ~x & Hauts then sets the high bit of each
  // zero byte. A borrow can also mark a byte just above a real zero, so only the first mark is
  // exact.
  const std::uint64_t x = mot ^ Blancs;
  return (x - Uns) & ~x & Hauts;
}

// Going through memcpy reads eight bytes at any alignment.
std::uint64_t Lire8(const char* c) {
  std::uint64_t mot;
  std::memcpy(&mot, c, 8);
  return mot;
}

}  // namespace

// Each 8-byte store may write past the bytes kept, so the output needs forme.size() plus
// MargeCompaction bytes. "a  b -c" gives "a b-c": the double blank shrinks to one, and the blank
// before the hyphen goes.
std::size_t CompacterFormeVers(std::string_view forme, char* sortie) {
  const char* c = forme.data();
  const char* fin = c + forme.size();
  while (c < fin && *c == ' ') ++c;
  while (fin > c && fin[-1] == ' ') --fin;
  char* o = sortie;
  // Copies the runs between blanks eight bytes at a time (the output has room for the
  // overshoot); a blank is kept unless a blank or a hyphen follows. The trimmed text ends
  // with a non-blank, so every blank has a next character.
  while (c < fin) {
    std::size_t n = 8;
    // Keeps copying whole words only while a word holds no blank; n below 8 means c now points at
    // a blank.
    while (n == 8 && c + 8 <= fin) {
      const std::uint64_t mot = Lire8(c);
      std::memcpy(o, &mot, 8);
      n = PremierMarque(MarquesBlancs(mot));
      o += n;
      c += n;
    }
    // Fewer than eight bytes remained, so the rest is copied one byte at a time up to the next
    // blank or the end.
    if (n == 8) {
      while (c < fin && *c != ' ') *o++ = *c++;
      if (c == fin) break;
    }
    const char* suivant = c + 1;
    while (*suivant == ' ') ++suivant;
    if (*suivant != '-') *o++ = ' ';
    c = suivant;
  }
  return static_cast<std::size_t>(o - sortie);
}

// Sizes the string for the overshoot first, then shrinks it to the bytes actually written.
void CompacterFormeDans(std::string_view forme, std::string& sortie) {
  sortie.resize(forme.size() + MargeCompaction);
  sortie.resize(CompacterFormeVers(forme, sortie.data()));
}

std::string CompacterForme(std::string_view forme) {
  std::string resultat;
  CompacterFormeDans(forme, resultat);
  return resultat;
}

// Of a run of blanks, only the last one is kept: "a   b" gives "a b".
std::string SansDoublesEspaces(std::string_view texte) {
  const std::string s = Rogner(texte);
  std::string resultat;
  resultat.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i)
    if (!(s[i] == ' ' && i + 1 < s.size() && s[i + 1] == ' ')) resultat += s[i];
  return resultat;
}

// An empty character never matches, although find would report an empty string at position 0.
bool ContientCaractere(std::string_view caractere, std::string_view texte) {
  return !caractere.empty() && texte.find(caractere) != std::string_view::npos;
}

bool ContientTexte(std::string_view court, std::string_view texte) {
  return texte.find(court) != std::string_view::npos;
}

int CompterCaractere(std::string_view texte, char caractere) {
  int n = 0;
  for (char c : texte)
    if (c == caractere) ++n;
  return n;
}

// Separators plus one, so an empty text has one empty field.
int NombreChamps(std::string_view texte, char separateur) { return CompterCaractere(texte, separateur) + 1; }

// Fields are 1-based: field 2 of "a;b;c" is "b", and the last field runs to the end of the text.
std::string ExtraireChamp(std::string_view texte, int n, char separateur) {
  if (n < 1 || n > NombreChamps(texte, separateur)) return {};
  std::size_t debut = 0;
  for (int champ = 1; champ < n; ++champ) debut = texte.find(separateur, debut) + 1;
  const std::size_t fin = texte.find(separateur, debut);
  return std::string(texte.substr(debut, fin == std::string_view::npos ? fin : fin - debut));
}

// Each %d, %s or %S takes the next value in turn, with no type check. Markers left over once the
// values run out are kept literally.
std::string Formater(std::string_view modele, std::initializer_list<std::string_view> valeurs) {
  std::string resultat;
  auto valeur = valeurs.begin();
  for (std::size_t i = 0; i < modele.size(); ++i) {
    // %S is the same as %s in the messages' format.
    const bool marque = modele[i] == '%' && i + 1 < modele.size() &&
                        (modele[i + 1] == 'd' || modele[i + 1] == 's' || modele[i + 1] == 'S');
    if (marque && valeur != valeurs.end()) {
      resultat += *valeur++;
      ++i;
    } else {
      resultat += modele[i];
    }
  }
  return resultat;
}

bool EstUnDe(std::string_view texte, std::initializer_list<std::string_view> textes) {
  for (std::string_view t : textes)
    if (t == texte) return true;
  return false;
}

// True for a final 'e' in a text of at least two characters, or for an "es" ending: "le" is true
// and "e" is false.
bool FinitParEMuet(std::string_view texte) {
  return (NombreCaracteres(texte) >= 2 && texte.back() == 'e') || texte.ends_with("es");
}

std::string EnMajuscules(std::string_view texte) { return MajusculesFrancais(texte); }

// Removes the last n characters: SansFin("aimer", 2) gives "aim". An n at or above the character
// count gives "".
std::string SansFin(std::string_view s, std::size_t n) {
  const std::size_t nb = NombreCaracteres(s);
  return std::string(s.substr(0, OctetDuCaractere(s, n >= nb ? 0 : nb - n)));
}

std::string SansFinPlus(std::string_view s, std::size_t n, std::string_view t) {
  return SansFin(s, n) + std::string(t);
}

// Removes n bytes, then backs up to a character boundary, so a partly removed letter is dropped
// whole.
std::string SansFinOctets(std::string_view s, std::size_t n) {
  if (n > s.size()) return std::string(s);
  return std::string(CouperOctets(s, s.size() - n));
}

std::string SansFinOctetsPlus(std::string_view s, std::size_t n, std::string_view t) {
  return SansFinOctets(s, n) + std::string(t);
}

// Replaces character i (1-based) with t, which may be any length. Position 0 or a position past
// the end returns s unchanged.
std::string RemplacerCaractere(std::string_view s, std::size_t i, std::string_view t) {
  if (i == 0) return std::string(s);
  const std::size_t debut = OctetDuCaractere(s, i - 1);
  if (debut >= s.size()) return std::string(s);
  const std::size_t fin = OctetDuCaractere(s, i);
  std::string resultat(s.substr(0, debut));
  resultat += t;
  resultat += s.substr(fin);
  return resultat;
}

// The character count minus n. An n larger than the count stops the program with
// StatutPositionNegative.
std::size_t PositionDepuisFin(std::string_view s, std::size_t n) {
  const std::size_t nb = NombreCaracteres(s);
  if (n > nb) ArretInterne(StatutPositionNegative);
  return nb - n;
}

// The position is 1-based. A position out of range gives false, because its character is empty.
bool CaractereEgal(std::string_view s, std::size_t i, std::string_view t) {
  const std::string_view c = Caractere(s, i);
  return !c.empty() && c == t;
}

// Returns 1 or 0 rather than a bool.
int FinitPar(std::string_view suffixe, std::string_view s) { return s.ends_with(suffixe) ? 1 : 0; }

// n is a byte budget, cut back to a character boundary.
std::string Gauche(std::string_view s, std::size_t n) { return std::string(CouperOctets(s, n)); }

// The start moves forward to a character boundary, so the result can be shorter than n bytes.
std::string Droite(std::string_view s, std::size_t n) {
  if (n >= s.size()) return std::string(s);
  std::size_t debut = s.size() - n;
  while (debut < s.size() && EstOctetSuite(static_cast<unsigned char>(s[debut]))) ++debut;
  return std::string(s.substr(debut));
}
