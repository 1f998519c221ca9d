// The classify exercise without its window: the draw of an item, moves, marks, messages,
// the solution's points.
#include <gtest/gtest.h>

#include <map>

#include "exercises/ExerciceClasser.h"
#include "tests/support/Exercices.h"

namespace {

using ExerciceClasser = TTestExercice;

TVerbeClasse Verbe(const char* infinitif) {
  const int i = IndexDe(infinitif);
  // Wraps the lexicon's infinitive and record for the verb into a classify entry.
  return {{ListeVerbes.Infinitif(i), ListeVerbes.Record(i)}, false};
}

// An item of the verbs given, all still to classify.
void Item(TExerciceClasser& exercice, const std::vector<const char*>& verbes) {
  // NouvelItem draws, and counts, a test; its verbs are then replaced. List 0 holds the verbs
  // still to classify, lists 1 to 3 receive groups 1 to 3, and each verb is worth one point.
  exercice.NouvelItem();
  exercice.Listes = {};
  for (const char* v : verbes) exercice.Listes[0].push_back(Verbe(v));
  exercice.PointsItem = static_cast<std::int32_t>(verbes.size());
}

TEST_F(ExerciceClasser, TirageDesDefautsEtDesOptions) {
  TCompteurExercice compteur;
  TExerciceClasser exercice(compteur);
  // With default options an item holds ten verbs worth ten points, and drawing it counts one test.
  exercice.NouvelItem();
  EXPECT_EQ(exercice.Listes[0].size(), 10u);
  EXPECT_EQ(exercice.PointsItem, 10);
  EXPECT_EQ(exercice.LigneStatut, "Placez chaque verbe dans son groupe.");
  EXPECT_EQ(compteur.TexteTests(), "1");
  std::map<int, int> groupes;
  for (const TVerbeClasse& v : exercice.Listes[0]) ++groupes[v.Groupe()];
  EXPECT_EQ(groupes.size() > 1 || groupes.begin()->second == 10, true);

  // Options changed: the pool's verbs of the chosen groups.
  ParamTestClasser.ModelesChoisis2 = {};
  // Emptying the second group's models and keeping only model 25 in the third limits the draw to
  // first-group verbs or that model.
  ParamTestClasser.ModelesChoisis3 = TGrpVerbSet{{25, 25}};  // aller and its kin
  ParamTestClasser.Groupes = 5;
  TExerciceClasser autre(compteur);
  autre.NouvelItem();
  for (const TVerbeClasse& v : autre.Listes[0])
    EXPECT_TRUE(v.Groupe() == 1 || v.Verbe.Record.Modele() == 25u) << v.Verbe.Infinitif;
}

TEST_F(ExerciceClasser, MessagesEtMarques) {
  TCompteurExercice compteur;
  TExerciceClasser exercice(compteur);
  Item(exercice, {"chanter", "finir", "aller", "haïr", "prendre"});
  // Deplacer(source list, index, target list). Index 0 of list 0 is always the next pending verb,
  // because a moved verb leaves that list.
  exercice.Deplacer(0, 0, 1);  // chanter
  exercice.Deplacer(0, 0, 2);  // finir
  exercice.Deplacer(0, 0, 1);  // aller: wrong
  // While verbs are pending, Corriger only reports how many remain, in words.
  EXPECT_FALSE(exercice.Corriger());
  EXPECT_EQ(TexteMessage, "Il reste deux verbes à classer.");
  exercice.Deplacer(0, 0, 2);  // haïr
  EXPECT_FALSE(exercice.Corriger());
  EXPECT_EQ(TexteMessage, "Il reste un verbe à classer.");
  exercice.Deplacer(0, 0, 3);  // prendre
  EXPECT_FALSE(exercice.Corriger());
  // Once every verb is placed, the wrong one is marked by a trailing period. ErreursGroupe counts
  // it against group 1, the list it sits in.
  EXPECT_EQ(TexteMessage, "Il y a une erreur.");
  EXPECT_EQ(exercice.Listes[1][1].Texte(), "aller.");
  EXPECT_EQ(exercice.ErreursGroupe, (std::array<int, 3>{1, 0, 0}));
  // Moving aller from list 1, index 1, to list 3 clears its mark. Deplacer returns false when the
  // source list is empty.
  EXPECT_TRUE(exercice.Deplacer(1, 1, 3));
  EXPECT_EQ(exercice.Listes[3].back().Texte(), "aller") << "moving it removes the mark";
  EXPECT_FALSE(exercice.Deplacer(0, 0, 1)) << "nothing to move";
  // All five are right, so the item earns five points, one per verb.
  EXPECT_TRUE(exercice.Corriger());
  EXPECT_EQ(TexteMessage, "Tout est juste.");
  EXPECT_EQ(compteur.Points, 5);

  Item(exercice, {"chanter", "finir", "prendre", "aimer"});
  // Trace: chanter→2 and finir→3 are wrong, prendre→1 is wrong, aimer→1 is right: three errors.
  for (int cible : {2, 3, 1, 1}) exercice.Deplacer(0, 0, cible);
  EXPECT_FALSE(exercice.Corriger());
  EXPECT_EQ(TexteMessage, "Il y a trois erreurs.");
}

TEST_F(ExerciceClasser, SolutionCompteLesVerbesBienPlaces) {
  TCompteurExercice compteur;
  TExerciceClasser exercice(compteur);
  Item(exercice, {"chanter", "aimer", "finir", "rougir", "prendre", "voir", "aller", "parler", "haïr", "dire"});
  // Trace: parler→2, haïr→3 and dire→1 are the wrong ones; the other seven sit in their groups.
  const int cibles[] = {1, 1, 2, 2, 3, 3, 3, 2, 3, 1};  // seven right, three wrong
  for (int cible : cibles) exercice.Deplacer(0, 0, cible);
  // Solution credits only the seven right placements, then moves every verb to its own group
  // without marks and ends the item.
  exercice.Solution();
  EXPECT_EQ(compteur.Points, 7);
  EXPECT_TRUE(exercice.Listes[0].empty());
  for (int g = 1; g <= 3; ++g)
    for (const TVerbeClasse& v : exercice.Listes[static_cast<std::size_t>(g)]) {
      EXPECT_EQ(v.Groupe(), g) << v.Verbe.Infinitif;
      EXPECT_FALSE(v.Marque);
    }
  EXPECT_TRUE(exercice.Termine);
}

}  // namespace
