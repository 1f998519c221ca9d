// Pronoun tables, elision and the pronoun classifiers.
#include "conjugation/Pronoms.h"

#include "base/ArretInterne.h"
#include "base/Lettres.h"
#include "base/Texte.h"
#include "lexicon/ParametresVerbe.h"

// Pads with blanks up to the width counted in characters, not bytes; longer text is returned whole
// and never cut. Example: "elle" at width 6 gets two blanks.
std::string Cadrer(std::string_view texte, std::size_t largeur) {
  std::string resultat(texte);
  const std::size_t n = NombreCaracteres(texte);
  if (n < largeur) resultat.append(largeur - n, ' ');
  return resultat;
}

namespace {

// These widths give each part a fixed place in a cell; the sentence forms count positions with
// them, for instance 6 + 1 for the character after je.
constexpr std::size_t LargeurSujet = 6;
constexpr std::size_t LargeurReflechi = 5;

std::array<std::string, NbPersonnes> Sujets(std::string_view il, std::string_view ils) {
  return {Cadrer("je", LargeurSujet),   Cadrer("tu", LargeurSujet),   Cadrer(il, LargeurSujet),
          Cadrer("nous", LargeurSujet), Cadrer("vous", LargeurSujet), Cadrer(ils, LargeurSujet)};
}

std::array<std::string, NbPersonnes> Reflechis(std::array<std::string_view, NbPersonnes> pronoms) {
  std::array<std::string, NbPersonnes> ligne;
  for (int p = 0; p < NbPersonnes; ++p)
    if (!pronoms[p].empty()) ligne[p] = Cadrer(pronoms[p], LargeurReflechi);
  return ligne;
}

}  // namespace

// Not const: AppliquerGenrePronom rewrites the il and ils slots for each request, and FlechirVerbe
// resets the je slot.
std::array<std::string, NbPersonnes> PronomsSujets = Sujets("il", "ils");

const std::array<std::array<std::string, NbPersonnes>, 5> PronomsReflechis = {
    Reflechis({"me", "te", "se", "nous", "vous", "se"}),  // trNonElide
    Reflechis({"me", "t'", "s'", "nous", "vous", "se"}),  // trElideTuIl
    Reflechis({"m'", "t'", "s'", "nous", "vous", "s'"}),  // trElideJeTuIlIls
    Reflechis({"", "-toi", "", "-nous", "-vous", ""}),    // trPostPose
    Reflechis({"", "", "", "", "", ""}),                  // trVide
};

const std::array<std::array<std::string, NbPersonnes>, 2> PronomsToniques = {{
    {"moi", "toi", "lui", "nous", "vous", "eux"},
    {"moi", "toi", "elle", "nous", "vous", "elles"},
}};

// Each text maps to a code: 0 to 5 by person, 3 with any first person, 4 with a second person and
// no first, 5 for a third plural, 6 for elle, and 7 for elles or an all-feminine pair.
const std::array<TPrDisjToConj, 41> PronomsDisjoints = {{
    {"moi", 0},           {"toi", 1},
    {"lui", 2},           {"elle", 6},
    {"nous", 3},          {"vous", 4},
    {"eux", 5},           {"elles", 7},
    {"toi et moi", 3},    {"lui et moi", 3},
    {"elle et moi", 3},   {"lui et toi", 4},
    {"elle et toi", 4},   {"toi et toi", 4},
    {"elle et lui", 5},   {"lui et lui", 5},
    {"elle et elle", 7},  {"vous et nous", 3},
    {"eux et nous", 3},   {"elles et nous", 3},
    {"eux et vous", 4},   {"elles et vous", 4},
    {"vous et vous", 4},  {"elles et eux", 5},
    {"eux et eux", 5},    {"elles et elles", 7},
    {"vous et moi", 3},   {"eux et moi", 3},
    {"elles et moi", 3},  {"toi et nous", 3},
    {"toi et vous", 4},   {"eux et toi", 4},
    {"elles et toi", 4},  {"lui et nous", 3},
    {"lui et vous", 4},   {"lui et eux", 5},
    {"elles et lui", 5},  {"elle et nous", 3},
    {"elle et vous", 4},  {"elle et eux", 5},
    {"elle et elles", 7},
}};

bool CommenceParVoyelle(std::string_view mot) {
  // An ASCII byte is a whole character: one look in a table (the search tries it for most
  // proposals it misses).
  static const std::array<bool, 128> voyellesAscii = [] {
    std::array<bool, 128> table{};
    for (unsigned char c : Voyelles)
      if (c < 128) table[c] = true;
    return table;
  }();
  const auto octet = [&](std::size_t i) { return static_cast<unsigned char>(mot[i]); };
  // Falls back to the full comparison with Voyelles when the first byte is not ASCII, as in é, or
  // when the next byte is a UTF-8 continuation byte.
  if (!mot.empty() && octet(0) < 128 && (mot.size() == 1 || (octet(1) & 0xC0) != 0x80)) return voyellesAscii[octet(0)];
  return !mot.empty() && ContientCaractere(PremierCaractere(mot), Voyelles);
}

bool ElisionPossible(std::string_view mot, std::uint32_t attributs) {
  // A leading h allows elision unless the attributes carry AttrHAspire.
  return CommenceParVoyelle(mot) || (mot.starts_with('h') && !(attributs & AttrHAspire));
}

const std::string& PronomJe(bool elision) {
  // Both padded pronouns are built once and returned by reference, so callers may keep the
  // reference.
  static const std::string je = Cadrer("je", LargeurSujet), jElide = Cadrer("j'", LargeurSujet);
  return elision ? jElide : je;
}

void AppliquerGenrePronom(std::uint8_t genre) {
  const bool feminin = genre == 3;
  PronomsSujets[pIl] = Cadrer(feminin ? "elle" : "il", LargeurSujet);
  PronomsSujets[pIls] = Cadrer(feminin ? "elles" : "ils", LargeurSujet);
}

std::uint8_t ChercherPronomDisjoint(std::string_view texte, int& ligne) {
  for (std::size_t i = 0; i < PronomsDisjoints.size(); ++i)
    if (PronomsDisjoints[i].Pronom == texte) {
      ligne = static_cast<int>(i);
      return PronomsDisjoints[i].Code;
    }
  // A miss sets ligne to -1 and returns 255; matching is exact, so "Moi" or "moi " is not found.
  ligne = -1;
  return 255;
}

int GenreDuPronomDisjoint(std::string_view texte) {
  // A text with lui or eux gives masculine before the feminine list is tried, so "elle et lui"
  // gives 0; texts such as moi or nous give 2.
  if (ContientTexte("lui", texte) || ContientTexte("eux", texte)) return 0;
  for (const char* feminin : {"elle", "elles", "elle et elles", "elles et elle", "elle et elle", "elles et elles"})
    if (texte == feminin) return 1;
  return 2;
}

bool EstPronomReflechi(std::string_view texte) {
  for (const auto& ligne : PronomsReflechis)
    for (const std::string& pronom : ligne)
      if (!pronom.empty() && Rogner(pronom) == texte) return true;
  return false;
}

namespace {

// The subject pronouns a user may write, with their person, gender and number.
struct TPronomSujet {
  std::string_view Texte;
  TPersonne Personne;
  int Genre;   // 0 masculine, 1 feminine, 2 both
  int Nombre;  // 0 singular, 1 plural
};
// Both je and j' give the first person, and on counts as third singular of either gender.
constexpr TPronomSujet PronomsSujetsEcrits[] = {
    {"je", pJe, 2, 0}, {"j'", pJe, 2, 0},     {"tu", pTu, 2, 0},     {"il", pIl, 0, 0},   {"elle", pIl, 1, 0},
    {"on", pIl, 2, 0}, {"nous", pNous, 2, 1}, {"vous", pVous, 2, 1}, {"ils", pIls, 0, 1}, {"elles", pIls, 1, 1},
};

const TPronomSujet* PronomSujetEcrit(std::string_view texte) {
  for (const TPronomSujet& p : PronomsSujetsEcrits)
    if (p.Texte == texte) return &p;
  return nullptr;
}

}  // namespace

// Checks the current padded table first, which after a feminine request holds elle and elles
// instead of il and ils.
bool EstPronomSujet(std::string_view texte) {
  for (const std::string& pronom : PronomsSujets)
    if (Rogner(pronom) == texte) return true;
  return PronomSujetEcrit(texte) != nullptr;
}

TPersonne PersonneDuPronomSujet(std::string_view texte) {
  const TPronomSujet* p = PronomSujetEcrit(texte);
  // An unknown pronoun goes to ArretInterne with StatutPronomPersonne; the two functions below use
  // StatutPronomGenreNombre.
  if (!p) ArretInterne(StatutPronomPersonne);
  return p->Personne;
}

int GenreDuPronomSujet(std::string_view texte) {
  const TPronomSujet* p = PronomSujetEcrit(texte);
  if (!p) ArretInterne(StatutPronomGenreNombre);
  return p->Genre;
}

int NombreDuPronomSujet(std::string_view texte) {
  const TPronomSujet* p = PronomSujetEcrit(texte);
  if (!p) ArretInterne(StatutPronomGenreNombre);
  return p->Nombre;
}
