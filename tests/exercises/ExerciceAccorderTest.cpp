// The agreement exercise without its window: rounds of both variants, rows left empty,
// forms dropped and exchanged, corrections, solutions and points, the help text.
#include <gtest/gtest.h>

#include "exercises/ExerciceAccorder.h"
#include "tests/support/Exercices.h"

namespace {

class ExerciceAccorder : public TTestExercice {
 protected:
  // Declared before exercice_ because members are built in declaration order and exercice_ is
  // constructed from this counter.
  TCompteurExercice compteur_;
  TExerciceAccorder exercice_{compteur_};
};

TEST_F(ExerciceAccorder, VarianteDesPronoms) {
  // The global TypeAccord is set before the round is drawn and selects the pronoun variant: ten
  // rows of "C'est "/"Ce sont " followed by a "qui ..." ending.
  TypeAccord = taPronom;
  ASSERT_TRUE(exercice_.NouveauTour());
  const int n = exercice_.Test->NbItems;
  ASSERT_EQ(n, 10);
  // Drawing a round counts one test on the counter.
  EXPECT_EQ(compteur_.TexteTests(), "1");
  for (int r = 0; r < n; ++r) {
    EXPECT_TRUE(exercice_.Debut(r) == "C'est " || exercice_.Debut(r) == "Ce sont ");
    EXPECT_TRUE(exercice_.Fin(r).starts_with("qui ") && exercice_.Fin(r).ends_with("...."));
  }
  // Seven of ten rows are filled, so Corriger refuses. It names the three empty rows in words and
  // sets PremiereErreur to row 7, the first empty row.
  for (int r = 0; r < 7; ++r) exercice_.Saisir(r, "moi");
  EXPECT_FALSE(exercice_.Corriger());
  EXPECT_EQ(TexteMessage, "Il reste trois items à renseigner.");
  EXPECT_EQ(exercice_.Test->PremiereErreur, 7);
  exercice_.Saisir(7, "moi");
  exercice_.Saisir(8, "moi");
  EXPECT_FALSE(exercice_.Corriger());
  EXPECT_EQ(TexteMessage, "Il reste un item à renseigner.");

  // The solution: the right rows earn their point, the others show a new pronoun that fits.
  exercice_.Saisir(9, "moi");
  // Solution ends the round and credits one point per right row, so Points equals the row count
  // minus LignesFausses. VerifierPronoms then checks that the rows now hold pronouns that fit.
  exercice_.Solution();
  EXPECT_TRUE(exercice_.Termine);
  EXPECT_EQ(compteur_.Points, n - exercice_.LignesFausses);
  TTestAgreement& test = *exercice_.Test;
  EXPECT_TRUE(test.VerifierPronoms()) << TexteMessage;
  EXPECT_FALSE(exercice_.Corriger()) << "the round is over";

  // A round answered rightly earns one point per row.
  ASSERT_TRUE(exercice_.NouveauTour());
  // Builds a right answer for each row by drawing a disjoint pronoun for the item's person and
  // gender. The padding spaces show that surrounding blanks do not make an answer wrong.
  for (int r = 0; r < exercice_.Test->NbItems; ++r) {
    const TAccordData& item = ItemsAccord[static_cast<std::size_t>(r)];
    std::string pronom;
    std::int32_t code = -1;
    TirerPronomDisjoint(pronom, ParamAccordEnCours.OptionPersonne, item.Personne,
                        TypeTiragePronom(item.Personne, item.FormeFeminine), code);
    exercice_.Saisir(r, " " + pronom + " ");
  }
  // Points are read before correcting so the gain can be measured: one per row on an all-right
  // round, and the test count reaches 2.
  const int avant = compteur_.Points;
  EXPECT_TRUE(exercice_.Corriger()) << TexteMessage;
  EXPECT_EQ(TexteMessage, "Tout est juste");
  EXPECT_EQ(compteur_.Points, avant + exercice_.Test->NbItems);
  EXPECT_EQ(compteur_.TexteTests(), "2");
}

TEST_F(ExerciceAccorder, VarianteDesVerbes) {
  TypeAccord = taVerbe;
  ASSERT_TRUE(exercice_.NouveauTour());
  const int n = exercice_.Test->NbItems;
  for (int r = 0; r < n; ++r) {
    // In the verb variant each row begins with "... qui " and starts with an empty answer; forms
    // are placed from a list instead of typed.
    EXPECT_TRUE(exercice_.Debut(r).ends_with(" qui ")) << exercice_.Debut(r);
    EXPECT_EQ(exercice_.Reponse(r), "");
  }
  // The list holds every item's form once, in the shuffled order.
  std::set<int> items;
  // FormesProposees and OrdreListe give the same shuffled order. The set catches a repeated item,
  // so the n forms are a permutation of the items.
  for (int p = 0; p < n; ++p) {
    const TSgCell& c = FormesProposees[static_cast<std::size_t>(p)];
    EXPECT_EQ(c.Item, exercice_.OrdreListe[static_cast<std::size_t>(p)]);
    EXPECT_EQ(c.Texte, ItemsAccord[static_cast<std::size_t>(c.Item)].Forme);
    items.insert(c.Item);
  }
  EXPECT_EQ(static_cast<int>(items.size()), n);

  // Drops: on a filled row the old form moves to the first empty row below, else above.
  ASSERT_TRUE(exercice_.Placer(0, 4));
  ASSERT_TRUE(exercice_.Placer(1, 5));
  ASSERT_TRUE(exercice_.Placer(2, 6));
  ASSERT_TRUE(exercice_.Placer(3, 4));
  EXPECT_EQ(Placement[4].Item, FormesProposees[3].Item);
  EXPECT_EQ(Placement[7].Item, FormesProposees[0].Item);
  // A form already placed cannot be placed again, so Placer returns false.
  EXPECT_FALSE(exercice_.Placer(3, 0)) << "a placed form cannot be dragged again";
  // Echanger moves row 4's form to the empty row 0 and leaves row 4 empty. A second exchange from
  // row 4 then fails because there is nothing to move.
  EXPECT_TRUE(exercice_.Echanger(4, 0));
  EXPECT_EQ(Placement[0].Item, FormesProposees[3].Item);
  EXPECT_TRUE(Placement[4].Texte.empty()) << "dropped on an empty row, the source row is left empty";
  EXPECT_FALSE(exercice_.Echanger(4, 1));

  // Four rows are filled and six remain, so this round has ten rows.
  EXPECT_FALSE(exercice_.Corriger());
  EXPECT_EQ(TexteMessage, "Il reste six items à renseigner.");
  exercice_.Solution();
  EXPECT_TRUE(exercice_.Test->VerifierVerbes()) << TexteMessage;
  EXPECT_EQ(compteur_.Points, n - exercice_.LignesFausses);

  // A round where each row receives its own form is right.
  ASSERT_TRUE(exercice_.NouveauTour());
  // Placing proposal p on row FormesProposees[p].Item gives each row its own form.
  for (int p = 0; p < exercice_.Test->NbItems; ++p)
    exercice_.Placer(p, FormesProposees[static_cast<std::size_t>(p)].Item);
  const int avant = compteur_.Points;
  EXPECT_TRUE(exercice_.Corriger());
  EXPECT_EQ(TexteMessage, "Tout est juste");
  EXPECT_EQ(compteur_.Points, avant + exercice_.Test->NbItems);
}

TEST_F(ExerciceAccorder, TextesEtAucunVerbe) {
  // The status line and title depend only on the variant passed in.
  EXPECT_EQ(LigneStatutAccorder(taVerbe), "Complétez avec les verbes qui conviennent.");
  EXPECT_EQ(TitreAccorder(taPronom), "Accorder avec les pronoms disjoints");
  ParamTestAccorder.OptionPersonne = opAllPers;
  ASSERT_TRUE(exercice_.NouveauTour());
  // With opAllPers, the help appends a sentence on the chosen persons to the pronoun help.
  EXPECT_EQ(exercice_.TexteAide(),
            rsmessachelptestpronom + "\nVous avez choisi toutes les personnes sans combinaison des pronoms.");
  // After Liberer, FreqDictionnaireFondamental and a fresh start leave no fitting verb.
  // NouveauTour fails, Corriger refuses, and the counter still shows no test.
  exercice_.Liberer();
  ParamTestAccorder.FrequenceRequise = FreqDictionnaireFondamental;
  exercice_.NouveauDepart = true;
  EXPECT_FALSE(exercice_.NouveauTour());
  EXPECT_FALSE(exercice_.Corriger());
  exercice_.Solution();
  EXPECT_EQ(compteur_.TexteTests(), "0");
}

}  // namespace
