// What the exercise windows share: the counter of tests and points, the expected and given
// answers of the identify and conjugate exercises, the last check's message and the
// identification text behind "Aide".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class TCompteurExercice {
 public:
  void Remettre() { Points = Tests = 0; }
  void AjouterTest() { ++Tests; }
  void AjouterPoints(std::int32_t n) { Points += n; }
  std::string TexteTests() const { return std::to_string(Tests); }
  std::string TextePoints() const { return std::to_string(Points); }

  std::int32_t Points = 0;
  std::int32_t Tests = 0;
};

struct TReponse {
  std::string RepInfinitif;
  std::string RepMode;
  std::string RepTemps;
  std::string RepPersonne;
  std::string RepVoix;
};

extern TReponse ReponseAttendue;
extern TReponse ReponseDonnee;
extern std::string TexteMessage;
extern std::string TexteAide;

inline constexpr const char* rsmesstestok = "Tout est juste";

// A label as typed, its older ordinals read as the labels write them, 1re, 2e, 3e
// (a learner may type «1° personne du singulier» or «Passé 2° forme»).
std::string LibelleAffiche(std::string_view libelle);

// TexteAide := the group of the verb drawn (as the lexicon lists its model), whether the mood
// is personal, whether the tense is simple, and, when a person is asked and SansPersonne is
// false, its number.
void TexteIdentification(bool SansPersonne, bool personneDemandee);
