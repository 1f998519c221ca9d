// Pure functions of the grammatical categories and the model groups.
#include "base/Categories.h"

#include "base/ArretInterne.h"
#include "base/Libelles.h"
#include "base/Texte.h"
#include "base/TexteLocale.h"

TGrpVerbSet::TGrpVerbSet(std::initializer_list<std::pair<int, int>> intervalles) {
  // Both bounds are included: {6, 19} adds 14 models.
  for (const auto& [premier, dernier] : intervalles)
    for (int m = premier; m <= dernier; ++m) bits_.set(m);
}

const TGrpVerbSet ModelesGroupe1{{6, 19}, {210, 210}, {220, 220}, {224, 255}};
const TGrpVerbSet ModelesGroupe2{{20, 24}};
const TGrpVerbSet ModelesGroupe3{{1, 2}, {25, 111}};

TMode ModeDuTemps(TTemps t) { return LibellesModeTemps[t].ModeDuTemps; }

bool EstTempsPersonnel(TTemps t) {
  const TMode m = ModeDuTemps(t);
  return m != ModeInf && m != ModePar;
}

// The simple tenses are those up to TpCndPre in the enumeration; every later tense counts as
// compound.
bool EstTempsSimple(TTemps t) { return t <= TpCndPre; }
bool EstTempsCompose(TTemps t) { return !EstTempsSimple(t); }

bool EstPersonneSinguliere(TPersonne p) { return p <= pIl; }
bool EstTroisiemePersonne(TPersonne p) { return p == pIl || p == pIls; }

// Groups are tried in order 1, 2, 3; a model in none of them stops the program with
// StatutModeleSansGroupe.
int GroupeDuModele(int modele) {
  if (ModelesGroupe1.Contient(modele)) return 1;
  if (ModelesGroupe2.Contient(modele)) return 2;
  if (ModelesGroupe3.Contient(modele)) return 3;
  ArretInterne(StatutModeleSansGroupe);
}

bool EstModelePremierGroupe(int modele) {
  return (modele >= TGroupe1Min && modele <= TGroupe1Max) || (modele >= TGroupe1OptMin && modele <= TGroupe1OptMax);
}

int GenreDeGenreNombre(TGenreNombre gn) { return gn == gnMasSing || gn == gnMasPlu ? 0 : 1; }

bool EstParPasVariable(TAccordParPas a) { return a == apVarComp || a == apVarCompIrr; }
bool EstParPasInvariable(TAccordParPas a) { return !EstParPasVariable(a); }

// Relies on each compound tense sitting exactly NbTempsSimples places after its simple tense.
TTemps TempsComposeDe(TTemps simple) { return static_cast<TTemps>(simple + NbTempsSimples); }

const std::string& TextePersonne(TPersonne p) { return LibellesPersonnes[p]; }

TPersonne PersonneDuTexte(std::string_view libelle) {
  // An empty label becomes '\0', which fails the digit check and stops the program with
  // StatutPersonneChiffre.
  const char chiffre = libelle.empty() ? '\0' : libelle.front();
  if (chiffre < '1' || chiffre > '3') ArretInterne(StatutPersonneChiffre);
  const int rang = chiffre - '1';
  // Example: "2 pluriel" has rank 1 and gives pNous + 1. A label with neither word stops with
  // status 27, 28 or 29 for persons 1 to 3.
  if (ContientTexte(" singulier", libelle)) return static_cast<TPersonne>(pJe + rang);
  if (ContientTexte(" pluriel", libelle)) return static_cast<TPersonne>(pNous + rang);
  ArretInterne(StatutPersonneNombre1 + rang);
}

namespace {

// "PASSÉ composé" -> "Passé composé": the labels are compared in this shape.
std::string CapitaleInitiale(std::string_view texte) {
  const std::string minuscules = MinusculesFrancais(texte);
  const std::string_view premiere = PremierCaractere(minuscules);
  return MajusculesFrancais(premiere) + minuscules.substr(premiere.size());
}

}  // namespace

TTemps TempsDuLibelle(std::string_view libelleMode, std::string_view libelleTemps) {
  const std::string mode = CapitaleInitiale(libelleMode);
  const std::string temps = CapitaleInitiale(libelleTemps);
  // Both labels are compared in capital-initial form against every tense in turn; no match stops
  // the program with StatutModeTempsInconnu.
  for (int t = 0; t < NbTemps; ++t)
    if (LibellesModeTemps[t].Mode == mode && LibellesModeTemps[t].Temps == temps) return static_cast<TTemps>(t);
  ArretInterne(StatutModeTempsInconnu);
}
