// The counter, the answers and the identification text of the exercises.
#include "exercises/ExerciceCommun.h"

#include <array>

#include "base/Categories.h"
#include "base/Libelles.h"
#include "conjugation/FlechirVerbe.h"
#include "exercises/TirageVerbes.h"
#include "lexicon/Lexique.h"

TReponse ReponseAttendue;
TReponse ReponseDonnee;
std::string TexteMessage;
std::string TexteAide;

namespace {

const std::array<std::string, 3> GroupesOrdinaux = {"1er", "2e", "3e"};
// RemplacerOrdinaux searches again from the start after each replacement until none is left, so
// "Passé 2° forme" becomes "Passé 2e forme".
constexpr std::pair<std::string_view, std::string_view> Ordinaux[] = {{"1°", "1re"}, {"2°", "2e"}, {"3°", "3e"}};

std::string RemplacerOrdinaux(std::string_view texte) {
  std::string resultat(texte);
  for (const auto& [ancien, nouveau] : Ordinaux)
    for (std::size_t i; (i = resultat.find(ancien)) != std::string::npos;) resultat.replace(i, ancien.size(), nouveau);
  return resultat;
}
constexpr const char* rslbcest = "C'est ";

// The model as the lexicon lists it: the engine turns maudire into a second-group model.
int ModeleDuLexique() {
  // The lexicon's record is used only when IndexVerbeTire is in range and names the same
  // infinitive as VerbeCourant. Otherwise the engine's model stands.
  if (IndexVerbeTire >= 0 && IndexVerbeTire < ListeVerbes.Count() &&
      ListeVerbes.Infinitif(IndexVerbeTire) == VerbeCourant.Infinitif)
    return static_cast<int>(ListeVerbes.Record(IndexVerbeTire).Modele());
  return VerbeCourant.Param.Modele;
}

}  // namespace

std::string LibelleAffiche(std::string_view libelle) { return RemplacerOrdinaux(libelle); }

void TexteIdentification(bool SansPersonne, bool personneDemandee) {
  // The group number minus one indexes GroupesOrdinaux, so group 2 reads "2e".
  const std::string& groupe = GroupesOrdinaux[static_cast<std::size_t>(GroupeDuModele(ModeleDuLexique()) - 1)];
  TexteAide = std::string(rslbcest) + "un verbe du " + groupe + " groupe.\n\n";
  TexteAide +=
      std::string(rslbcest) + "un mode " + (EstTempsPersonnel(TempsTire) ? "personnel" : "impersonnel") + ".\n\n";
  TexteAide += std::string(rslbcest) + "un temps " + (EstTempsSimple(TempsTire) ? "simple" : "composé") + ".\n\n";
  // ExerciceConjuguer calls with (true, false), so its aid never has this number line.
  if (!SansPersonne && personneDemandee)
    TexteAide += std::string(rslbcest) + "une personne du " +
                 (EstPersonneSinguliere(PersonneTiree) ? lbaccordsing : lbaccordplur) + ".\n";
}
