// The classify exercise's items, moves, checks and points.
#include "exercises/ExerciceClasser.h"

#include "base/Libelles.h"
#include "base/Texte.h"
#include "exercises/OptionsExercice.h"
#include "lexicon/Lexique.h"

const std::string rsmesscllignestatut = "Placez chaque verbe dans son groupe.";
const std::string rsmessclhelp =
    "Groupe 1\u00A0: le verbe se termine par -er à l'infinitif,\n"
    "sauf le verbe ALLER.\n\n"
    "Groupe 2\u00A0: le verbe se termine par -ir à l'infinitif,\n"
    "(exceptions\u00A0: HAÏR et S'ENTRE-HAÏR)\n"
    "et le participe présent est en -issant.\n\n"
    "Groupe 3\u00A0: tous les autres verbes.";

namespace {

constexpr const char* rsmessclverbnotclassed = "Il reste %s verbe%s à classer.";
constexpr const char* rsmessclverberror = "Il y a %s erreur%s.";

// Index k holds the models of group k+1. Corriger checks list k+1 against it.
const std::array<const TGrpVerbSet*, 3> ModelesDesGroupes = {&ModelesGroupe1, &ModelesGroupe2, &ModelesGroupe3};

// "un" .. "dix", and the plural's "s".
const std::string& NombreEnLettres(std::size_t n) { return NombresEnLettres[n - 1]; }
// Index 1 (the plural suffix) is used for any count above one.
const std::string& Pluriel(std::size_t n) { return SuffixePluriel[n > 1 ? 1 : 0]; }

}  // namespace

int TVerbeClasse::Groupe() const { return GroupeDuModele(static_cast<int>(Verbe.Record.Modele())); }

void TExerciceClasser::NouvelItem() {
  Termine = false;
  if (NouveauDepart) {
    NouveauDepart = false;
    compteur_.Remettre();
    PreparerTirage(ParamTestClasser);
  }
  compteur_.AjouterTest();
  TListeVerbesTires tires;
  const TParamTest& p = ParamTestClasser;
  // The dedicated draw runs only when the group indexes are valid, the default models are
  // selected, and no frequency is required or excluded. Otherwise the verbs are drawn from the
  // chosen groups.
  if (IndexGroupesValides && ModelesClasserParDefaut(p) && p.FrequenceRequise == 0 && p.FrequenceExclue == 0)
    TirerVerbesClasser(tires);
  else
    TirerVerbesGroupes(tires, p.Groupes);
  for (auto& liste : Listes) liste.clear();
  for (const TVerbeTire& v : tires) Listes[0].push_back({v, false});
  // Each verb drawn is worth one potential point. Solution takes one away for each misplaced verb.
  PointsItem = static_cast<std::int32_t>(Listes[0].size());
  ErreursGroupe = {};
  LigneStatut = rsmesscllignestatut;
}

bool TExerciceClasser::Deplacer(int source, std::size_t index, int cible) {
  if (source < 0 || source >= NbListesClasser || cible < 0 || cible >= NbListesClasser) return false;
  std::vector<TVerbeClasse>& s = Listes[static_cast<std::size_t>(source)];
  if (index >= s.size()) return false;
  // The item is copied out before the erase, and it loses its mark once moved.
  TVerbeClasse v = s[index];
  v.Marque = false;
  s.erase(s.begin() + static_cast<std::ptrdiff_t>(index));
  Listes[static_cast<std::size_t>(cible)].push_back(std::move(v));
  return true;
}

bool TExerciceClasser::Corriger() {
  if (Termine) return false;
  // Every verb must leave the unsorted list before any group is checked.
  if (const std::size_t restants = Listes[0].size(); restants > 0) {
    TexteMessage = Formater(rsmessclverbnotclassed, {NombreEnLettres(restants), Pluriel(restants)});
    return false;
  }
  std::size_t erreurs = 0;
  for (std::size_t k = 0; k < 3; ++k) {
    ErreursGroupe[k] = 0;
    for (TVerbeClasse& v : Listes[k + 1])
      if (!ModelesDesGroupes[k]->Contient(static_cast<int>(v.Verbe.Record.Modele()))) {
        ++ErreursGroupe[k];
        v.Marque = true;
      }
    erreurs += static_cast<std::size_t>(ErreursGroupe[k]);
  }
  if (erreurs > 0) {
    // "une erreur": the number word agrees with the feminine noun.
    TexteMessage =
        Formater(rsmessclverberror, {NombreEnLettres(erreurs) + (erreurs == 1 ? "e" : ""), Pluriel(erreurs)});
    return false;
  }
  compteur_.AjouterPoints(PointsItem);
  Termine = true;
  TexteMessage = std::string(rsmesstestok) + ".";
  return true;
}

void TExerciceClasser::Solution() {
  if (Termine) return;
  // A list's index equals its group number, so each verb whose Groupe() differs from its list's
  // index is moved to that list. i advances only past a verb left in place, because Deplacer
  // shifts the next verb into slot i. Each misplaced verb costs one point.
  for (int liste : {3, 2, 1, 0})
    for (std::size_t i = 0; i < Listes[static_cast<std::size_t>(liste)].size();) {
      const int groupe = Listes[static_cast<std::size_t>(liste)][i].Groupe();
      if (groupe == liste) {
        ++i;
        continue;
      }
      Deplacer(liste, i, groupe);
      --PointsItem;
    }
  compteur_.AjouterPoints(PointsItem);
  Termine = true;
}

void TExerciceClasser::Liberer() {
  for (auto& liste : Listes) liste.clear();
  Termine = false;
  LibererTirage();
}
