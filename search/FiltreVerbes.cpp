// The criteria filter over ListeVerbes and the two refills of the selection window's list.
#include "search/FiltreVerbes.h"

#include <array>
#include <numeric>
#include <string>

#include "base/Lettres.h"
#include "lexicon/DescriptionVerbe.h"
#include "lexicon/Lexique.h"
#include "search/Correspondance.h"
#include "search/PlagesRecherche.h"

namespace {

// Indexed by group number minus one, so group 1 reads ModelesGroupe1.
const std::array<const TGrpVerbSet*, 3> ModelesDesGroupes = {&ModelesGroupe1, &ModelesGroupe2, &ModelesGroupe3};

// A verb is dropped when its model is in the model set of a group whose bit is clear; a model in
// none of the three sets is never dropped by this test.
bool GroupeEcarte(const TGroupeVerbe& groupesRecherches, int modele) {
  for (int groupe = 1; groupe <= 3; ++groupe)
    if (!groupesRecherches.test(groupe) && ModelesDesGroupes[groupe - 1]->Contient(modele)) return true;
  return false;
}

// Under gacpIndifferent neither branch holds, so the participle never drops a verb.
bool AccordEcarte(TGrepAccordPP critere, TAccordParPas accord) {
  return (critere == gacpInvariable && EstParPasVariable(accord)) ||
         (critere == gacpVariable && EstParPasInvariable(accord));
}

// Every required bit must be set and no excluded bit may be: with requis 0b011 and drapeaux 0b001,
// 0b001 differs from 0b011, so the verb is dropped.
bool DrapeauxEcartes(std::uint32_t drapeaux, std::uint32_t requis, std::uint32_t exclus) {
  return (drapeaux & requis) != requis || (drapeaux & exclus) != 0;
}

std::vector<int> TousLesIndices() {
  std::vector<int> indices(static_cast<std::size_t>(ListeVerbes.Count()));
  std::iota(indices.begin(), indices.end(), 0);
  return indices;
}

}  // namespace

bool VerbeRetenu(const TParamGrep& criteres, std::string_view modeleCode, std::string_view element,
                 const TParamVerbe& p) {
  // gauxAvoirOuEtre accepts every auxiliary; any other value must equal the verb's TypeAux
  // ordinal.
  if (criteres.CritereAuxiliaire != gauxAvoirOuEtre &&
      static_cast<int>(p.TypeAux) != static_cast<int>(criteres.CritereAuxiliaire))
    return false;
  if (GroupeEcarte(criteres.GroupesRecherches, p.Modele)) return false;
  if (AccordEcarte(criteres.CritereAccordPP, p.AccordParPas)) return false;
  if (DrapeauxEcartes(p.Attributs, criteres.AttributsRequis, criteres.AttributsExclus)) return false;
  if (DrapeauxEcartes(p.Frequence, criteres.FrequenceRequise, criteres.FrequenceExclue)) return false;
  // The pattern test comes last, after the flag tests; with no pattern, a verb that passed them is
  // retained.
  if (modeleCode.empty()) return true;
  // An essentially pronominal item is matched without its pronominal mark, then coded like the
  // pattern so both sides use the accent codes.
  const std::string infinitif =
      EstEssentPronominal(p.Attributs) ? SansMarquePronominale(element) : std::string(element);
  return ComparerModele(modeleCode, ReplierAccents(infinitif)) == correspondanceValide;
}

std::vector<int> VerbesRetenus(const TParamGrep& criteres) {
  // Coded once here rather than for each item.
  const std::string modeleCode = ReplierAccents(criteres.FormeRecherchee);
  std::vector<int> retenus;
  TParamVerbe p;
  // The stretches come sorted and merged, so indices stay in ascending list order with no
  // duplicates.
  for (const TPlage& plage : PlagesAExplorer(modeleCode))
    for (int i = plage.Debut; i < plage.Fin; ++i) {
      ParamVerbeParIndex(p, i);
      if (VerbeRetenu(criteres, modeleCode, ListeVerbes.Infinitif(i), p)) retenus.push_back(i);
    }
  return retenus;
}

std::optional<std::vector<int>> FiltrerVerbes(int elementsAffiches) {
  if (CriteresRecherche == CriteresAppliques && elementsAffiches == ListeVerbes.Count()) return std::nullopt;
  // Recorded before filtering, so a later call with unchanged criteria and a full list returns
  // nothing.
  CriteresAppliques = CriteresRecherche;
  return VerbesRetenus(CriteresAppliques);
}

std::optional<std::vector<int>> ListeComplete(int elementsAffiches) {
  if (elementsAffiches == ListeVerbes.Count()) return std::nullopt;
  // Both are reset so a later FiltrerVerbes under the defaults, with the list full, has nothing to
  // redo.
  CriteresRecherche = CriteresParDefaut;
  CriteresAppliques = CriteresParDefaut;
  return TousLesIndices();
}
