// The spelling classes of the first group: one verb of each class of the model list, with the
// internal model the engine's alternation analysis gives it.
#include <gtest/gtest.h>

#include "tools/ClassesPremierGroupe.h"

namespace {

// Verbs of one class can come with different internal models (balayer with 8 and payer with 6 both
// give 240), and one model spreads over many classes (model 7). So the class depends on the
// infinitive's spelling as well as on the model.
TEST(ClassesPremierGroupe, UnVerbeParClasse) {
  struct Cas {
    const char* verbe;
    int modeleInterne;
    int classe;
  };
  const Cas cas[] = {
      {"céder", 13, 210},     {"régler", 13, 210},    {"amener", 12, 220},   {"sevrer", 12, 220},
      {"abdiquer", 7, 224},   {"disséquer", 13, 225}, {"conjuguer", 7, 226}, {"léguer", 13, 227},
      {"avouer", 7, 228},     {"attribuer", 7, 229},  {"ailler", 7, 230},    {"conseiller", 7, 231},
      {"fouiller", 7, 232},   {"griller", 7, 233},    {"aiguiller", 7, 233}, {"allier", 7, 234},
      {"apprécier", 7, 235},  {"crier", 7, 235},      {"envoyer", 10, 236},  {"appuyer", 9, 237},
      {"aboyer", 9, 238},     {"nettoyer", 9, 238},   {"volleyer", 7, 239},  {"grasseyer", 7, 239},
      {"balayer", 8, 240},    {"payer", 6, 240},      {"abréger", 16, 241},  {"allonger", 14, 242},
      {"manger", 14, 242},    {"rapiécer", 16, 243},  {"dépecer", 15, 244},  {"acquiescer", 14, 245},
      {"agacer", 14, 246},    {"baigner", 7, 247},    {"régner", 13, 248},   {"exceller", 7, 249},
      {"installer", 7, 249},  {"appeler", 11, 250},   {"geler", 12, 251},    {"jeter", 11, 252},
      {"étiqueter", 11, 252}, {"acheter", 12, 253},   {"agréer", 7, 254},    {"créer", 7, 254},
      {"abaisser", 7, 255},   {"aimer", 7, 255},      {"afféager", 7, 255},
  };
  // The verb is streamed so that a failure names it.
  for (const Cas& c : cas) EXPECT_EQ(ClassePremierGroupe(c.verbe, c.modeleInterne), c.classe) << c.verbe;
}

// A model the alternation analysis does not handle gives class 0. The verb is a regular one, so
// that only the model decides the result.
TEST(ClassesPremierGroupe, ModeleHorsDeLAnalyse) {
  for (int modele : {0, 5, 17, 19, 22, 255}) EXPECT_EQ(ClassePremierGroupe("aimer", modele), 0) << modele;
}

}  // namespace
