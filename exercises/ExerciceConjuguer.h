// The conjugate exercise without its window: an item drawn under the options, the answer
// checked with its message, the solution and the points.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/Categories.h"
#include "conjugation/ChoixVerbe.h"
#include "exercises/ExerciceCommun.h"
#include "exercises/ValidReponse.h"

extern const std::string rsmesslignestatut;
extern const std::string rsmessconjugateverb;

// Sets the checker up for the cell (t, p) of the conjugation just made (VerbeCourant in
// VoixCourante, TableConjugaison): the passive and pronominal voices take être and its
// agreement, the passive the participles of the active voice.
void PreparerVerificateur(TValidReponse& verificateur, TTemps temps, TPersonne personne);
// The cell (t, p) of a request as the other spelling writes it: the request for the verb's
// other lexicon entry (connaitre for connaître), or for itself, under the other spelling;
// empty when that request is refused. The request is then conjugated again as it was.
std::string CelluleAutreOrthographe(const TDemandeConjugaison& demande, TTemps temps, TPersonne personne);

class TExerciceConjuguer {
 public:
  explicit TExerciceConjuguer(TCompteurExercice& compteur) : compteur_(compteur) {}

  // The next item under ParamTestConjuguer: TirageReussi, or the draw's failure (the window
  // then asks rsmessoption; no item is under way).
  int NouvelItem();
  // "Corriger": TexteMessage holds the verdict; true when the answer is right (the item is
  // then over and earns its point).
  bool Corriger(std::string_view reponse);
  // "Solution": the item is over and earns nothing.
  void Solution();
  // The checker and the pool released (the window closes, or the user declined new options).
  void Liberer();

  bool NouveauDepart = true;  // the next item resets the counter and draws a new pool
  bool ItemEnCours = false;
  bool Termine = false;  // the correction button reads "A&utre"
  std::string FormeAttendue;
  std::string FormeDonnee;
  std::int32_t PointsItem = 0;
  std::string LigneStatut;
  // The expected form as the answer field shows it after "Solution".
  std::string SolutionAffichee() const;

 private:
  TCompteurExercice& compteur_;
  std::unique_ptr<TValidReponse> verificateur_;
};
