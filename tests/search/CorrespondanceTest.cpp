// The pattern matcher: codes of the pattern check and their order, messages, the order of
// characters, and matching, on patterns and texts typed as a user types them.
#include <gtest/gtest.h>

#include <string>

#include "base/Lettres.h"
#include "search/Correspondance.h"

namespace {

int CodeDe(const std::string& modeleTape) {
  int code = 99;
  const bool valide = VerifierModele(ReplierAccents(modeleTape), code);
  EXPECT_EQ(valide, code == 0) << modeleTape;
  return code;
}

int Comparer(const std::string& modeleTape, const std::string& texte) {
  return ComparerModele(ReplierAccents(modeleTape), ReplierAccents(texte));
}

}  // namespace

TEST(Correspondance, CodesDuControle) {
  struct Cas {
    const char* modele;
    int code;
  };
  const Cas cas[] = {
      {"", -1},
      {"**", -10},
      {"a**", -10},
      {"a b", -6},
      {"à*", -6},  // à is not one of the coded letters
      {"Aimer", -6},
      {"a]", -3},
      {"[a", -4},
      {"[a-b][c", -4},
      {"]a[", -5},
      {"a!", -7},
      {"[a]!", -7},
      {"[a!]", -7},
      {"[a]![b]", -7},
      {"[]", -9},
      {"[!]", -9},
      {"[z-a]", -8},
      {"[é-e]", -8},
      {"[a--]", -8},
      {"[a-]", -2},
      {"[a-b-c]", -2},
      {"[!ab-c]", -2},
      {"[!-a]", -2},
      {"[a*]", -2},
      {"[[a]", -2},
      // The first fault in the order of the checks wins.
      {"** b", -10},
      {"a b**", -6},
      {"a!]", -3},
      {"[a]b]", -3},
      {"!][", -7},
      // Valid patterns.
      {"cr2er", 0},
      {"créer", 0},
      {"a*", 0},
      {"*er", 0},
      {"a*b*c?", 0},
      {"entr'*", 0},
      {"-", 0},
      {"[a-f]*", 0},
      {"[!a-e]*", 0},
      {"[!a]", 0},
      {"[ab-c]", 0},
      {"[a-bc]", 0},
      {"[a-b-]", 0},
      {"['--]", 0},
      {"[e-é]", 0},
      {"[é-ê]?*", 0},
  };
  for (const Cas& c : cas) EXPECT_EQ(CodeDe(c.modele), c.code) << "« " << c.modele << " »";
}

TEST(Correspondance, MessagesDesCodes) {
  struct Cas {
    int code;
    const char* message;
  };
  const Cas cas[] = {
      {-1, "L'intervalle de recherche est vide."},
      {-2, "L'intervalle de recherche n'est pas correctement défini."},
      {-3, "Le crochet ouvrant manque."},
      {-4, "Le crochet fermant manque."},
      {-5, "Les crochets sont inversés."},
      {-6, "Le modèle de recherche contient des caractères invalides."},
      {-7, "Le caractère de négation doit suivre le crochet ouvrant( [! )."},
      {-8, "La lettre de début de recherche est plus grande (ordre alphabétique) que celle de fin."},
      {-9, "L'intervalle de recherche n'est pas défini."},
      {-10, "Au moins deux * consécutifs."},
      {0, "Erreur inconnue."},
      {-11, "Erreur inconnue."},
      {7, "Erreur inconnue."},
  };
  for (const Cas& c : cas) EXPECT_EQ(TexteErreurModele(c.code), c.message) << c.code;
}

TEST(Correspondance, OrdreDesCaracteres) {
  // Each accented letter (its code) right after its base letter; ' and - before a.
  const std::string ordre = ReplierAccents("'-aâbcçdeéèêëfghiîïjklmnoôöpqrstuûüvwxyz");
  for (std::size_t i = 0; i < ordre.size(); ++i)
    for (std::size_t j = 0; j < ordre.size(); ++j)
      EXPECT_EQ(ComparerCaracteres(ordre[i], ordre[j]), i < j ? -1 : (i > j ? 1 : 0))
          << "« " << ordre[i] << " » et « " << ordre[j] << " »";
}

TEST(Correspondance, Comparaisons) {
  struct Cas {
    const char* modele;
    const char* texte;
    int resultat;
  };
  const Cas cas[] = {
      {"ab*", "ab", correspondanceValide},
      {"a*b", "a", texteEpuise},
      {"a*?", "ab", texteEpuise},  // "*?" at the end needs two characters
      {"a*?", "abc", correspondanceValide},
      {"*??", "ab", texteEpuise},
      {"*?b", "xb", correspondanceValide},
      {"*", "", correspondanceValide},
      {"", "", correspondanceValide},
      {"", "a", texteExcedentaire},
      {"ab", "abc", texteExcedentaire},
      {"abc", "ab", texteEpuise},
      {"a?c", "abc", correspondanceValide},
      {"a?c", "abd", echecLitteral},
      {"*er", "aimer", correspondanceValide},
      {"*er", "finir", texteEpuise},
      {"*ir", "finir", correspondanceValide},
      {"*ab", "aab", correspondanceValide},
      {"a*b*c", "axxbyyc", correspondanceValide},
      {"abs*", "absenter", correspondanceValide},
      // Accent codes: one character each, never equal to their base letter.
      {"cr2er", "créer", correspondanceValide},
      {"créer", "créer", correspondanceValide},
      {"creer", "créer", echecLitteral},
      {"e*", "écrire", echecLitteral},
      {"é*", "écrire", correspondanceValide},
      {"?", "é", correspondanceValide},
      {"??", "é", texteEpuise},
      {"?", "à", texteExcedentaire},  // an uncoded letter counts its two bytes
      // Groups and ranges.
      {"[a-e]", "é", echecGroupe},
      {"[a-f]", "é", correspondanceValide},
      {"[a-f]", "è", correspondanceValide},
      {"[a-f]", "ê", correspondanceValide},
      {"[a-f]", "ë", correspondanceValide},
      {"[!a-z]", "é", echecGroupe},
      {"[!a-e]*", "écrire", correspondanceValide},
      {"[!a]b", "ab", echecGroupe},
      {"[!a]b", "cb", correspondanceValide},
      {"[ab-c]x", "cx", correspondanceValide},
      {"[a-bc]x", "cx", correspondanceValide},
      {"[a-b-]", "-", correspondanceValide},
      {"*[xz]", "gaz", correspondanceValide},
      // Malformed groups, met by the matcher.
      {"[a", "a", modeleMalForme},
      {"[]", "a", modeleMalForme},
      {"[a-", "a", modeleMalForme},
      {"[a-]", "a", modeleMalForme},
      {"[ab", "b", modeleMalForme},
      {"[ab", "a", modeleMalForme},
      {"*[a", "xa", modeleMalForme},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(Comparer(c.modele, c.texte), c.resultat) << "« " << c.modele << " » sur « " << c.texte << " »";
}

TEST(Correspondance, EtoilesNombreusesSansRetourArriereExplosif) {
  // Without the early stop on a used-up text, the splits to try would be beyond count.
  std::string modele;
  for (int i = 0; i < 17; ++i) modele += "a*";
  EXPECT_EQ(ComparerModele(modele + "b", std::string(200, 'a')), texteEpuise);
  EXPECT_EQ(ComparerModele(modele + "b", std::string(200, 'a') + "b"), correspondanceValide);
}

TEST(Correspondance, AuDelaDe255Octets) {
  int code = 0;
  EXPECT_TRUE(VerifierModele(std::string(255, 'a') + " ", code));
  EXPECT_FALSE(VerifierModele(std::string(254, 'a') + " ", code));
  EXPECT_EQ(code, -6);
  EXPECT_EQ(ComparerModele("*b", std::string(255, 'a') + "b"), texteEpuise);
  EXPECT_EQ(ComparerModele(std::string(255, 'a') + "b", std::string(255, 'a')), correspondanceValide);
  // A coded text keeps its other UTF-8 letters whole: the cut falls before « à ».
  EXPECT_EQ(ComparerModele(std::string(254, 'a') + "*", std::string(254, 'a') + "à"), correspondanceValide);
  EXPECT_EQ(ComparerModele(std::string(254, 'a') + "?", std::string(254, 'a') + "à"), texteEpuise);
}
