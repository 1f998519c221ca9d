// The counter, the labels as the exercises show them, and the identification text.
#include <gtest/gtest.h>

#include "base/Libelles.h"
#include "conjugation/FlechirVerbe.h"
#include "exercises/ExerciceCommun.h"
#include "tests/support/Exercices.h"

namespace {

using ExerciceCommun = TTestExercice;

TEST(CompteurExercice, TestsEtPoints) {
  // AjouterTest and AjouterPoints accumulate, adding zero points changes nothing, and Remettre
  // sets both counts back to zero.
  TCompteurExercice c;
  c.AjouterTest();
  EXPECT_EQ(c.TexteTests(), "1");
  EXPECT_EQ(c.TextePoints(), "0");
  c.AjouterPoints(8);
  c.AjouterPoints(0);
  c.AjouterTest();
  EXPECT_EQ(c.TexteTests(), "2");
  EXPECT_EQ(c.TextePoints(), "8");
  c.Remettre();
  EXPECT_EQ(c.TexteTests() + c.TextePoints(), "00");
}

TEST(LibelleAffiche, Ordinaux) {
  // LibelleAffiche rewrites the "°" ordinal as "re" after 1 and as "e" otherwise; labels without
  // one pass unchanged.
  EXPECT_EQ(LibelleAffiche(LibellesPersonnes[0]), "1re personne du singulier");
  EXPECT_EQ(LibelleAffiche(LibellesPersonnes[4]), "2e personne du pluriel");
  EXPECT_EQ(LibelleAffiche(LibellesPersonnes[5]), "3e personne du pluriel");
  EXPECT_EQ(LibelleAffiche("Passé 2° forme"), "Passé 2e forme");
  EXPECT_EQ(LibelleAffiche("Présent"), "Présent");
}

// The group is the lexicon's: maudire is a third-group verb although the engine conjugates it
// as finir.
TEST_F(ExerciceCommun, TexteIdentification) {
  struct Cas {
    const char* verbe;
    TTemps temps;
    TPersonne personne;
    bool sansPersonne, personneDemandee;
    const char* texte;
  };
  const Cas cas[] = {
      {"maudire", TpIndPre, pNous, false, true,
       "C'est un verbe du 3e groupe.\n\nC'est un mode personnel.\n\nC'est un temps simple.\n\n"
       "C'est une personne du pluriel.\n"},
      {"aimer", TpParPas, pJe, false, false,
       "C'est un verbe du 1er groupe.\n\nC'est un mode impersonnel.\n\nC'est un temps composé.\n\n"},
      {"finir", TpSubPas, pTu, true, true,
       "C'est un verbe du 2e groupe.\n\nC'est un mode personnel.\n\nC'est un temps composé.\n\n"},
  };
  // Each case restarts the draw with only this verb, then overrides the drawn tense and person so
  // the help text is fixed.
  for (const Cas& c : cas) {
    PreparerTirage(ParamTestParDefaut(otId));
    VerbesTirage = {IndexDe(c.verbe)};
    ASSERT_EQ(TirerVerbeTempsPersonne(ParamTestParDefaut(otId), false), TirageReussi);
    TempsTire = c.temps;
    PersonneTiree = c.personne;
    // In these cases the person line appears only when a person is asked and sansPersonne is
    // false, as for maudire. Finir, with sansPersonne true, gets none.
    TexteIdentification(c.sansPersonne, c.personneDemandee);
    EXPECT_EQ(TexteAide, c.texte) << c.verbe;
  }
}

}  // namespace
