// The agreement exercise as a user runs it, in both variants: the rows left empty, forms
// dragged from the list and between the rows or pronouns typed, a wrong row painted with its
// message, the right round, the points and the next round.
#include <gdk/gdkkeysyms.h>
#include <gtest/gtest.h>

#include "base/Hasard.h"
#include "base/Typographie.h"
#include "exercises/Accord.h"
#include "exercises/OptionsExercice.h"
#include "gui/exercises/FrmTestAccorder.h"
#include "tests/gui/support/Glisser.h"
#include "tests/gui/support/Gui.h"
#include "tests/gui/support/Programme.h"

namespace {

class Accorder : public TProgrammeGui {
 protected:
  void SetUp() override {
    TProgrammeGui::SetUp();
    sauvegarde_ = ParamTestAccorder;
  }
  void TearDown() override {
    ParamTestAccorder = sauvegarde_;
    TProgrammeGui::TearDown();
  }
  TParamTest sauvegarde_;

  void DansLExercice(const char* article, const std::function<void(TFrmTestAc&)>& etapes) {
    SemerHasard(14);
    Dans<TFrmTestAc>([&] { principale_->Article(article).activate(); }, etapes);
  }
  std::string Message() {
    const std::string texte = messages_.Liste.size() == 1 ? messages_.Liste[0].Texte : "";
    messages_.Liste.clear();
    return texte;
  }
  // The list position that shows the form of the item.
  static int Position(const TFrmTestAc& f, int item) {
    for (int p = 0; p < NbItemsAccord; ++p)
      if (f.Exercice()->OrdreListe[static_cast<std::size_t>(p)] == item) return p;
    return -1;
  }
  // Types the text in the row's field, key by key.
  static void Taper(TFrmTestAc& f, int ligne, const std::string& texte) {
    f.sgTestAc.SelectionnerLigne(ligne);
    for (gunichar c : Glib::ustring(texte)) Touche(f, gdk_unicode_to_keyval(c));
  }
};

TEST_F(Accorder, VerbesGlissesDansLesPhrases) {
  DansLExercice("mniAcVerbe", [&](TFrmTestAc& f) {
    ASSERT_TRUE(Attendre([&] { return f.ItemEnCours(); }));
    const int n = f.Exercice()->Test->NbItems;
    ASSERT_EQ(n, NbItemsAccord);
    EXPECT_EQ(f.TexteLigneStatut(), "Complétez avec les verbes qui conviennent.");
    EXPECT_EQ(f.gbTestAccorder.get_label(), "Accorder avec les verbes");
    EXPECT_EQ(f.lbNbTest.get_text(), "1");
    EXPECT_EQ(f.sgTestAc.Debut(0), f.Exercice()->Debut(0));

    Cliquer(f.btnCorrection);
    EXPECT_EQ(Message(), "Il reste dix items à renseigner.");
    EXPECT_TRUE(f.sgTestAc.LigneEnErreur(0));

    // Two items a and b whose forms do not fit each other's rows.
    int a = -1, b = -1;
    for (int i = 0; i < n && a < 0; ++i)
      for (int j = 0; j < n; ++j)
        if (i != j && ConvenanceForme(j, i) != StatutJuste) {
          a = i;
          b = j;
          break;
        }
    ASSERT_GE(a, 0);
    // Every form dragged from the list, a's into row b and b's into row a.
    for (int item = 0; item < n; ++item) {
      const int ligne = item == a ? b : item == b ? a : item;
      ASSERT_TRUE(GlisserDeposer(f.sgVerbAc.Case(Position(f, item)), f.sgTestAc.CaseForme(ligne)));
      ASSERT_EQ(f.sgTestAc.Reponse(ligne), ItemsAccord[static_cast<std::size_t>(item)].Forme) << "row " << ligne;
      EXPECT_TRUE(f.sgVerbAc.Case(Position(f, item)).Croix());
      EXPECT_FALSE(f.sgTestAc.LigneEnErreur(ligne));
    }
    Cliquer(f.btnCorrection);
    const std::string erreur = Message();
    EXPECT_FALSE(erreur.empty());
    EXPECT_TRUE(f.sgTestAc.LigneEnErreur(b));
    CapturerMessage(f, erreur, "accorder-verbe-erreur", messages_);
    EXPECT_EQ(f.btnCorrection.get_label(), "_Corriger");
    EXPECT_EQ(f.lbNbPoint.get_text(), "0");

    // Row b's form dragged onto row a: the two exchange.
    ASSERT_TRUE(GlisserDeposer(f.sgTestAc.CaseForme(b), f.sgTestAc.CaseForme(a)));
    EXPECT_EQ(f.sgTestAc.Reponse(a), ItemsAccord[static_cast<std::size_t>(a)].Forme);
    EXPECT_EQ(f.sgTestAc.Reponse(b), ItemsAccord[static_cast<std::size_t>(b)].Forme);
    EXPECT_FALSE(f.sgTestAc.LigneEnErreur(b));

    Cliquer(f.btnCorrection);
    EXPECT_EQ(Message(), "Tout est juste");
    EXPECT_EQ(f.lbNbPoint.get_text(), "10");
    EXPECT_EQ(f.btnCorrection.get_label(), "A_utre");
    EXPECT_FALSE(f.btnSolution.get_sensitive());

    Cliquer(f.btnCorrection);
    EXPECT_EQ(f.lbNbTest.get_text(), "2");
    EXPECT_EQ(f.sgTestAc.Reponse(0), "");
    EXPECT_FALSE(f.sgVerbAc.Case(0).Croix());
    Capturer(f, "accorder-verbe-item");

    // "Solution" with two forms placed: every row shows a form that fits, the wrong rows
    // painted, and each right row earns its point.
    ASSERT_TRUE(GlisserDeposer(f.sgVerbAc.Case(0), f.sgTestAc.CaseForme(0)));
    ASSERT_TRUE(GlisserDeposer(f.sgVerbAc.Case(1), f.sgTestAc.CaseForme(1)));
    Cliquer(f.btnSolution);
    const int fausses = f.Exercice()->LignesFausses;
    EXPECT_GE(fausses, 8);
    EXPECT_EQ(f.lbNbPoint.get_text(), std::to_string(20 - fausses));
    EXPECT_TRUE(f.Exercice()->Test->VerifierVerbes()) << TexteMessage;
    for (int r = 0; r < f.Exercice()->Test->NbItems; ++r) EXPECT_FALSE(f.sgTestAc.Reponse(r).empty()) << r;
    EXPECT_TRUE(f.sgTestAc.LigneEnErreur(9));
    EXPECT_EQ(f.btnCorrection.get_label(), "A_utre");
    Capturer(f, "accorder-verbe-solution");
  });
}

TEST_F(Accorder, PronomsTapes) {
  DansLExercice("mniAcPronom", [&](TFrmTestAc& f) {
    ASSERT_TRUE(Attendre([&] { return f.ItemEnCours(); }));
    const int n = f.Exercice()->Test->NbItems;
    EXPECT_EQ(f.TexteLigneStatut(), "Complétez avec les pronoms disjoints qui conviennent.");
    EXPECT_FALSE(f.sgVerbAc.get_visible());
    EXPECT_EQ(f.sgTestAc.Fin(0), "qui " + ItemsAccord[0].Forme + "....");

    // "Aide": the persons of the disjoint pronouns, then the option of the round.
    Cliquer(f.btnHelp);
    const std::string aide = Message();
    EXPECT_TRUE(aide.starts_with("Correspondance entre les personnes et les pronoms disjoints\n")) << aide;
    EXPECT_TRUE(aide.ends_with("\nVous avez choisi toutes les personnes avec ou sans combinaison des pronoms."))
        << aide;
    CapturerMessage(f, aide, "accorder-aide", messages_);

    // A right pronoun in every row, but a capital in row 2's.
    std::string juste;
    for (int r = 0; r < n; ++r) {
      TAccordData& item = ItemsAccord[static_cast<std::size_t>(r)];
      std::string pronom;
      std::int32_t code = 0;
      TirerPronomDisjoint(pronom, ParamAccordEnCours.OptionPersonne, item.Personne,
                          TypeTiragePronom(item.Personne, item.FormeFeminine), code);
      if (r == 2) {
        juste = pronom;
        pronom[0] = static_cast<char>(std::toupper(pronom[0]));
      }
      Taper(f, r, pronom);
    }
    EXPECT_EQ(f.sgTestAc.Reponse(0), f.Exercice()->Saisies[0]);
    Cliquer(f.btnCorrection);
    EXPECT_EQ(Message(), "Ce n'est pas un pronom disjoint.");
    EXPECT_TRUE(f.sgTestAc.LigneEnErreur(2));
    EXPECT_FALSE(f.sgTestAc.LigneEnErreur(1));
    EXPECT_TRUE(f.sgTestAc.SaisiePronom(2).has_focus());
    EXPECT_EQ(f.lbNbPoint.get_text(), "0");

    // The capital made small: the row is painted normally as soon as it is edited.
    CapturerMessage(f, "Ce n'est pas un pronom disjoint.", "accorder-pronom-erreur", messages_);
    Touche(f, GDK_Home);
    Touche(f, GDK_Delete);
    EXPECT_FALSE(f.sgTestAc.LigneEnErreur(2));
    Touche(f, gdk_unicode_to_keyval(static_cast<gunichar>(juste[0])));
    EXPECT_EQ(f.sgTestAc.Reponse(2), juste);

    // Enter in the round's last row corrects.
    f.sgTestAc.SelectionnerLigne(n - 1);
    Touche(f, GDK_Return);
    EXPECT_EQ(Message(), "Tout est juste");
    EXPECT_EQ(f.lbNbPoint.get_text(), std::to_string(n));
    EXPECT_EQ(f.btnCorrection.get_label(), "A_utre");
    EXPECT_FALSE(f.sgTestAc.SaisiePronom(0).get_editable());

    Cliquer(f.btnCorrection);
    EXPECT_EQ(f.lbNbTest.get_text(), "2");
    EXPECT_EQ(f.sgTestAc.Reponse(0), "");
    EXPECT_TRUE(f.sgTestAc.SaisiePronom(0).get_editable());
    Capturer(f, "accorder-pronom-item");

    // "Solution" with one pronoun typed: the other rows get pronouns that fit.
    Taper(f, 0, "eux");
    Cliquer(f.btnSolution);
    const int m = f.Exercice()->Test->NbItems;
    EXPECT_EQ(f.lbNbPoint.get_text(), std::to_string(n + m - f.Exercice()->LignesFausses));
    EXPECT_TRUE(f.Exercice()->Test->VerifierPronoms()) << TexteMessage;
    for (int r = 1; r < m; ++r) {
      EXPECT_FALSE(f.sgTestAc.Reponse(r).empty()) << r;
      EXPECT_TRUE(f.sgTestAc.LigneEnErreur(r)) << r;
    }
    Capturer(f, "accorder-pronom-solution");
  });
}

// Options that no verb fits: the question, and without new options no round to answer.
TEST_F(Accorder, SansVerbeAucunTour) {
  ParamTestAccorder.FrequenceRequise = ParamTestAccorder.FrequenceExclue = 1;
  DansLExercice("mniAcVerbe", [&](TFrmTestAc& f) {
    ASSERT_TRUE(Attendre([&] { return !messages_.Liste.empty(); }));
    EXPECT_EQ(messages_.Liste[0].Texte, TexteAffiche(rsmessoption));
    EXPECT_EQ(messages_.Liste[0].Boutons, mbYes | mbNo);
    EXPECT_FALSE(f.ItemEnCours());
    EXPECT_FALSE(f.btnCorrection.get_sensitive());
    EXPECT_FALSE(f.btnSolution.get_sensitive());
    EXPECT_EQ(f.sgTestAc.Debut(0), "");
    EXPECT_EQ(f.sgVerbAc.Case(0).Texte(), "");
  });
}

}  // namespace
