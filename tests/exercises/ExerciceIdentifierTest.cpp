// The identify exercise without its window: the checks of each field with their messages and
// focus, the summed errors, forms that several tenses or persons give, and the solution.
#include <gtest/gtest.h>

#include "conjugation/FlechirVerbe.h"
#include "exercises/ExerciceIdentifier.h"
#include "tests/support/Exercices.h"

namespace {

class ExerciceIdentifier : public TTestExercice {
 protected:
  // An item of the verb at the tense and person given, as the draw would make it.
  void Item(const char* verbe, TTemps temps, TPersonne personne, bool unePersonne) {
    // opOnePers makes the exercise ask for a person, while opAllPers shows all six lines and asks
    // none.
    ParamTestIdentifier.OptionPersonne = unePersonne ? opOnePers : opAllPers;
    exercice_.NouveauDepart = false;
    PreparerTirage(ParamTestIdentifier);
    VerbesTirage = {IndexDe(verbe)};
    // Draw until the wanted cell comes: the item is then built as the exercise builds it.
    for (int k = 0; k < 20000; ++k) {
      // Up to 20000 draws are made until the tense matches and the person either matches or is not
      // asked. ASSERT_EQ and FAIL here leave only this helper, so the calling test goes on.
      ASSERT_EQ(exercice_.NouvelItem(), TirageReussi);
      if (TempsTire == temps && (PersonneTiree == personne || !exercice_.DemanderPersonne)) return;
    }
    FAIL() << "no draw of " << verbe;
  }

  TCompteurExercice compteur_;
  TExerciceIdentifier exercice_{compteur_};
};

// The four fields are infinitive, mode, tense and person; the fifth is left empty.
TReponse Reponse(const std::array<const char*, 4>& champs) { return {champs[0], champs[1], champs[2], champs[3], ""}; }

struct Cas {
  std::array<const char*, 4> champs;
  bool juste;
  const char* message;
  TChampReponse champ;
};

// Sets the global ReponseDonnee, then checks VerifierIdentification's verdict, TexteMessage and
// ChampEnErreur. The fields joined with "/" label any failure.
void Verifier(TExerciceIdentifier& exercice, const std::vector<Cas>& cas) {
  for (const Cas& c : cas) {
    ReponseDonnee = Reponse(c.champs);
    const std::string saisie = std::string(c.champs[0]) + "/" + c.champs[1] + "/" + c.champs[2] + "/" + c.champs[3];
    EXPECT_EQ(exercice.VerifierIdentification(), c.juste) << saisie;
    EXPECT_EQ(TexteMessage, c.message) << saisie;
    EXPECT_EQ(exercice.ChampEnErreur, c.champ) << c.message;
  }
}

constexpr const char* P1S = "1re personne du singulier";

TEST_F(ExerciceIdentifier, UnePersonne) {
  Item("finir", TpIndPre, pJe, true);
  // With one person asked the item is worth 8 points. Only the drawn person's line is filled:
  // pronoun, padding, then the form.
  EXPECT_EQ(exercice_.PointsItem, 8);
  EXPECT_EQ(exercice_.LignesForme[1], "  je    finis");
  EXPECT_EQ(exercice_.LignesForme[2], "");
  EXPECT_EQ(exercice_.LigneStatut,
            "Entrez l'infinitif, le mode, le temps et la personne correspondant à la conjugaison.");
  // An empty field asks for it. A word off only by accents suggests checking accents, and an
  // unknown word suggests checking spelling. A known but wrong word says "not this one". Several
  // wrong fields are reported together, focused on the first of mode, then tense. Case and "1°"
  // are accepted.
  Verifier(
      exercice_,
      {
          {{"finir", "Indicatif", "Présent", P1S}, true, "", crAucun},
          {{"finir", "INDICATIF", "présent", "1° personne du singulier"}, true, "", crAucun},
          // The same form in another tense is right; the cells hold their pronoun.
          {{"finir", "Indicatif", "Passé simple", P1S}, true, "", crAucun},
          {{"finir", "Indicatif", "Présent", "2e personne du singulier"},
           false,
           "Ce n'est pas cette personne",
           crPersonne},
          {{"", "Indicatif", "Présent", P1S}, false, "Vous devez écrire l'infinitif du verbe", crInfinitif},
          {{"finir", "", "Présent", P1S}, false, "Vous devez écrire un mode", crMode},
          {{"finir", "imperatif", "Présent", P1S}, false, "Ce n'est pas un mode\nVérifiez le(s) accent(s)", crMode},
          {{"finir", "indicaf", "Présent", P1S}, false, "Ce n'est pas un mode\nVérifiez l'orthographe", crMode},
          {{"finir", "Indicatif", "", P1S}, false, "Vous devez écrire un temps", crTemps},
          {{"finir", "Indicatif", "present", P1S}, false, "Ce n'est pas un temps\nVérifiez le(s) accent(s)", crTemps},
          {{"finir", "Indicatif", "prsent", P1S}, false, "Ce n'est pas un temps\nVérifiez l'orthographe", crTemps},
          {{"finir", "Subjonctif", "Passé simple", P1S}, false, "Ce temps ne correspond pas au mode", crTemps},
          {{"finir", "Indicatif", "Présent", ""}, false, "Vous devez écrire une personne", crPersonne},
          {{"finir", "Indicatif", "Présent", "moi"},
           false,
           "Ce n'est pas une personne\nVérifiez l'orthographe",
           crPersonne},
          {{"finïr", "Indicatif", "Présent", P1S},
           false,
           "Ce n'est pas cet infinitif\n\nVérifiez les accents, les trémas ou les cédilles",
           crInfinitif},
          {{"fini", "Indicatif", "Présent", P1S}, false, "Ce n'est pas cet infinitif", crInfinitif},
          {{"finir", "Subjonctif", "Présent", P1S}, false, "Ce n'est pas ce mode", crMode},
          {{"finir", "Indicatif", "Futur simple", P1S}, false, "Ce n'est pas ce temps", crTemps},
          {{"finir", "Indicatif", "Présent", "1re personne du pluriel"},
           false,
           "Ce n'est pas cette personne",
           crPersonne},
          {{"finir", "Subjonctif", "Présent", "1re personne du pluriel"},
           false,
           "Il y a une erreur sur le mode ou la personne",
           crMode},
          {{"finir", "Indicatif", "Futur simple", "1re personne du pluriel"},
           false,
           "Il y a une erreur sur le temps ou la personne",
           crTemps},
          {{"finir", "Subjonctif", "Imparfait", P1S}, false, "Il y a une erreur sur le mode ou le temps", crMode},
          {{"finir", "Conditionnel", "Passé 1re forme", "2e personne du pluriel"},
           false,
           "Il y a une erreur sur le mode ou le temps ou la personne",
           crMode},
          {{"finir", "Impératif", "Présent", P1S}, false, rsmessimp.c_str(), crPersonne},
      });
}

TEST_F(ExerciceIdentifier, ToutesLesPersonnes) {
  Item("parler", TpIndImp, pJe, false);
  EXPECT_EQ(exercice_.PointsItem, 6);
  EXPECT_FALSE(exercice_.DemanderPersonne);
  EXPECT_EQ(exercice_.LignesForme[0], "");
  EXPECT_EQ(exercice_.LignesForme[1], "  je    parlais");
  EXPECT_EQ(exercice_.LignesForme[6], "  ils   parlaient");
  EXPECT_EQ(exercice_.LigneStatut, "Entrez l'infinitif, le mode et le temps correspondant à la conjugaison.");
  Verifier(exercice_, {
                          {{"parler", "Indicatif", "Imparfait", ""}, true, "", crAucun},
                          {{"parlèr", "Indicatif", "Imparfait", ""},
                           false,
                           "Ce n'est pas cet infinitif\n\nVérifiez les accents, les trémas ou les cédilles",
                           crInfinitif},
                          {{"parler", "Subjonctif", "Passé", ""}, false, "Ce n'est pas ce mode", crMode},
                      });
}

TEST_F(ExerciceIdentifier, ElisionEtDeuxOrthographes) {
  Item("aimer", TpIndPre, pJe, true);
  // An elided pronoun takes no padding. The second spelling "connaitre" is accepted for connaître.
  EXPECT_EQ(exercice_.LignesForme[1], "  j'aime");
  Item("connaître", TpIndPre, pIl, true);
  Verifier(exercice_, {{{"connaitre", "Indicatif", "Présent", "3e personne du singulier"}, true, "", crAucun}});
}

TEST_F(ExerciceIdentifier, ParticipeSansPersonne) {
  // A participle asks no person even under opOnePers, is worth 6 points, and expects an empty
  // person field.
  Item("chanter", TpParPas, pJe, true);
  EXPECT_FALSE(exercice_.DemanderPersonne);
  EXPECT_EQ(exercice_.PointsItem, 6);
  EXPECT_EQ(ReponseAttendue.RepPersonne, "");
  Verifier(exercice_, {{{"chanter", "Participe", "Passé", ""}, true, "", crAucun}});
}

TEST_F(ExerciceIdentifier, CorrectionSolutionEtPoints) {
  Item("finir", TpIndPre, pJe, true);
  EXPECT_FALSE(exercice_.Corriger(Reponse({"finir", "Subjonctif", "Présent", P1S})));
  // A wrong try costs nothing. The same form in another tense, with the infinitive padded, earns
  // the full 8 points.
  EXPECT_TRUE(exercice_.Corriger(Reponse({" finir ", "Indicatif", "Passé simple", P1S})));
  EXPECT_EQ(compteur_.Points, 8) << "the same form, full points";
  EXPECT_TRUE(exercice_.Termine);

  Item("finir", TpIndPre, pJe, true);
  // Solution returns the expected fields and credits 8 minus 2 per wrong field. Two wrong fields
  // give 4, so the total is 12.
  const TReponse champs = exercice_.Solution(Reponse({"finir", "Subjonctif", "Futur simple", P1S}));
  EXPECT_EQ(champs.RepMode, "Indicatif");
  EXPECT_EQ(champs.RepTemps, "Présent");
  EXPECT_EQ(champs.RepPersonne, P1S);
  EXPECT_EQ(compteur_.Points, 8 + 4) << "two fields wrong: 4 points less";

  Item("finir", TpIndPre, pJe, true);
  // A right answer earns 8 (total 20). Four empty fields cost 2 each, leaving 0, so the total
  // stays 20.
  exercice_.Solution(Reponse({"finir", "Indicatif", "Passé simple", P1S}));
  EXPECT_EQ(compteur_.Points, 12 + 8) << "a right answer costs nothing";
  Item("finir", TpIndPre, pJe, true);
  exercice_.Solution(Reponse({"", "", "", ""}));
  EXPECT_EQ(compteur_.Points, 20);
}

TEST(TempsDuMode, ListesDesTemps) {
  // TempsDuMode ignores the mode's case and returns an empty list for an unknown mode.
  EXPECT_EQ(TempsDuMode("conditionnel"), (std::vector<std::string>{"Présent", "Passé 1re forme", "Passé 2e forme"}));
  EXPECT_EQ(TempsDuMode("Subjonctif"), (std::vector<std::string>{"Présent", "Imparfait", "Passé", "Plus-que-parfait"}));
  EXPECT_EQ(TempsDuMode("Indicatif").size(), 8u);
  EXPECT_TRUE(TempsDuMode("Indicatf").empty());
  EXPECT_EQ(ItemsPersonne()[3], "1re personne du pluriel");
}

}  // namespace
