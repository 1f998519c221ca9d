// The identify exercise without its window: an item (a form of one person, or the six
// persons of a tense), the check of the infinitive, mood, tense and person with its messages
// and the field to correct, a form that several tenses or persons give accepted under any of
// them, the solution's penalties and the points.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "exercises/ExerciceCommun.h"

enum TChampReponse : std::uint8_t { crAucun, crInfinitif, crMode, crTemps, crPersonne };

extern const std::string rsmessimp;

// The items of cbMode and cbPersonne as shown.
const std::vector<std::string>& ItemsMode();
const std::vector<std::string>& ItemsPersonne();
// The tense labels of the mood typed (cbMode's text, whatever its capitals); none when it
// names no mood.
std::vector<std::string> TempsDuMode(std::string_view mode);

class TExerciceIdentifier {
 public:
  explicit TExerciceIdentifier(TCompteurExercice& compteur) : compteur_(compteur) {}

  // The next item under ParamTestIdentifier: TirageReussi, or the draw's failure.
  int NouvelItem();
  // "Corriger" with the fields as typed (trimmed here): true when right (the item is then
  // over and earns PointsItem); TexteMessage and ChampEnErreur tell what to correct.
  bool Corriger(const TReponse& donnee);
  // The check of ReponseDonnee; sets TexteMessage (shown followed by ".") and ChampEnErreur.
  bool VerifierIdentification();
  // "Solution": the fields as they must then show; each one that was wrong costs 2 points.
  TReponse Solution(const TReponse& donnee);
  void Liberer();

  bool NouveauDepart = true;
  bool ItemEnCours = false;
  bool Termine = false;
  bool UnePersonne = false;
  bool ModeImpersonnel = false;
  bool DemanderPersonne = false;
  std::int32_t PointsItem = 0;
  TChampReponse ChampEnErreur = crAucun;
  std::array<std::string, 7> LignesForme;  // memFlexion
  std::string LigneStatut;

 private:
  void LireReponse(const TReponse& donnee);
  TCompteurExercice& compteur_;
};
