// The conjugate exercise without its window: items, attempts, solution, points, and the
// options that leave no item.
#include <gtest/gtest.h>

#include "base/Libelles.h"
#include "base/Texte.h"
#include "base/Typographie.h"
#include "conjugation/FlechirVerbe.h"
#include "exercises/ExerciceConjuguer.h"
#include "tests/support/Exercices.h"

namespace {

using ExerciceConjuguer = TTestExercice;

TEST_F(ExerciceConjuguer, PremierItemEtTentatives) {
  TCompteurExercice compteur;
  compteur.AjouterPoints(5);  // a counter from an earlier run: the fresh start resets it
  TExerciceConjuguer exercice(compteur);
  // The first item of a fresh exercise resets the counter, so it shows one test and zero points.
  ASSERT_EQ(exercice.NouvelItem(), TirageReussi);
  EXPECT_EQ(compteur.TexteTests(), "1");
  EXPECT_EQ(compteur.TextePoints(), "0");
  EXPECT_EQ(exercice.LigneStatut, "Entrez la conjugaison demandée.");
  // ReponseAttendue holds the active voice, the drawn infinitive, the mode label of the drawn
  // tense, and a person label whose "°" has been rewritten.
  EXPECT_EQ(ReponseAttendue.RepVoix, "active");
  EXPECT_EQ(ReponseAttendue.RepInfinitif, VerbeCourant.Infinitif);
  EXPECT_EQ(ReponseAttendue.RepMode, LibellesModeTemps[TempsTire].Mode);
  EXPECT_TRUE(ReponseAttendue.RepPersonne.find("°") == std::string::npos) << ReponseAttendue.RepPersonne;
  // The expected form is the conjugation table cell with doubled spaces collapsed.
  EXPECT_EQ(exercice.FormeAttendue, SansDoublesEspaces(TableConjugaison[TempsTire][PersonneTiree]));
  EXPECT_EQ(TexteAide.find("une personne"), std::string::npos) << "no person line in this exercise";

  // Blank input gets its own message; a right form followed by an extra word gets the "words too
  // many" message.
  EXPECT_FALSE(exercice.Corriger("   "));
  EXPECT_EQ(TexteMessage, "Vous devez écrire la conjugaison du verbe.");
  EXPECT_FALSE(exercice.Corriger("zzz"));
  EXPECT_FALSE(exercice.Corriger(exercice.FormeAttendue + " zzz"));
  EXPECT_EQ(TexteMessage, "Il y a un ou plusieurs mots en trop.");
  // The displayed solution is accepted. The item earns one point and ends, so a later Corriger is
  // refused and adds nothing.
  EXPECT_TRUE(exercice.Corriger(exercice.SolutionAffichee()));
  EXPECT_EQ(TexteMessage, "Tout est juste.");
  EXPECT_TRUE(exercice.Termine);
  EXPECT_EQ(compteur.TextePoints(), "1") << "one point, whatever the number of attempts";
  EXPECT_FALSE(exercice.Corriger(exercice.FormeAttendue)) << "the item is over";
  EXPECT_EQ(compteur.TextePoints(), "1");

  ASSERT_EQ(exercice.NouvelItem(), TirageReussi);
  EXPECT_EQ(compteur.TexteTests(), "2");
  // Solution ends the item without a point, so the total stays 1. The displayed text has no double
  // space and no space after an apostrophe.
  exercice.Solution();
  EXPECT_TRUE(exercice.Termine);
  EXPECT_EQ(compteur.TextePoints(), "1");
  EXPECT_EQ(exercice.SolutionAffichee(), TexteAffiche(exercice.FormeAttendue));
  EXPECT_EQ(exercice.SolutionAffichee().find("  "), std::string::npos);
  EXPECT_EQ(exercice.SolutionAffichee().find("' "), std::string::npos);
}

TEST_F(ExerciceConjuguer, ImperatifEtTuSeulement) {
  // Only the imperative mode and the tu person are allowed, so each of the 30 draws is imperative
  // present or past at tu.
  ParamTestConjuguer.Modes = 1u << ModeImp;
  ParamTestConjuguer.PersonnesTest = 1u << pTu;
  TCompteurExercice compteur;
  TExerciceConjuguer exercice(compteur);
  for (int k = 0; k < 30; ++k) {
    ASSERT_EQ(exercice.NouvelItem(), TirageReussi);
    EXPECT_TRUE(TempsTire == TpImpPre || TempsTire == TpImpPas) << int(TempsTire);
    EXPECT_EQ(PersonneTiree, pTu);
    EXPECT_EQ(ReponseAttendue.RepPersonne, "2e personne du singulier");
  }
}

// Without a fitting verb no item is under way: "Corriger" neither checks nor draws.
TEST_F(ExerciceConjuguer, AucunVerbe) {
  // This frequency leaves no fitting verb: NouvelItem reports TirageSansVerbe, counts no test, and
  // Liberer leaves no draw behind.
  ParamTestConjuguer.FrequenceRequise = FreqDictionnaireFondamental;
  TCompteurExercice compteur;
  TExerciceConjuguer exercice(compteur);
  EXPECT_EQ(exercice.NouvelItem(), TirageSansVerbe);
  EXPECT_FALSE(exercice.ItemEnCours);
  EXPECT_FALSE(exercice.Corriger("je mange"));
  EXPECT_EQ(compteur.TexteTests(), "0");
  exercice.Liberer();
  EXPECT_FALSE(TirageExiste());
}

TEST_F(ExerciceConjuguer, MemeGraineMemesItems) {
  // The lambda reseeds with the same value and builds a fresh exercise on each call, so two calls
  // must give the same five expected forms.
  auto items = [] {
    SemerHasard(77);
    TCompteurExercice compteur;
    TExerciceConjuguer exercice(compteur);
    std::vector<std::string> formes;
    for (int k = 0; k < 5; ++k) {
      exercice.NouvelItem();
      formes.push_back(exercice.FormeAttendue);
    }
    return formes;
  };
  EXPECT_EQ(items(), items());
}

}  // namespace
