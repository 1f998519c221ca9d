// The classify exercise as a user runs it: a verb dragged to a wrong group, the others sent
// with Alt+digit, the counts in words, the marked verb moved again, the points, the next
// item; and the solution's points.
#include <gdk/gdkkeysyms.h>
#include <gtest/gtest.h>

#include "base/Hasard.h"
#include "gui/exercises/FrmTestClasser.h"
#include "tests/gui/support/Glisser.h"
#include "tests/gui/support/Gui.h"
#include "tests/gui/support/Programme.h"

namespace {

constexpr std::array<guint, NbListesClasser> ToucheListe = {GDK_0, GDK_1, GDK_2, GDK_3};

class Classer : public TProgrammeGui {
 protected:
  void DansLExercice(const std::function<void(TFrmTestCl&)>& etapes) {
    SemerHasard(14);
    Dans<TFrmTestCl>([&] { principale_->Article("mmiGrouper").activate(); }, etapes);
  }
  std::string Message() {
    const std::string texte = messages_.Liste.size() == 1 ? messages_.Liste[0].Texte : "";
    messages_.Liste.clear();
    return texte;
  }
  // Alt+digit on the verb of the list's row: a click selects it, the key moves it.
  static void Envoyer(TFrmTestCl& f, int liste, int ligne, int cible) {
    CliquerLigne(f.Liste(liste).Liste, ligne, 1);
    Touche(f, ToucheListe[static_cast<std::size_t>(cible)], GDK_MOD1_MASK);
  }
};

TEST_F(Classer, UnItemDeBoutEnBout) {
  DansLExercice([&](TFrmTestCl& f) {
    ASSERT_TRUE(Attendre([&] { return f.ItemEnCours(); }));
    EXPECT_EQ(f.TexteLigneStatut(), "Placez chaque verbe dans son groupe.");
    EXPECT_EQ(f.lbNbTest.get_text(), "1");
    EXPECT_EQ(f.lbNbPoint.get_text(), "0");
    const std::vector<TVerbeClasse> verbes = f.Exercice()->Listes[0];
    ASSERT_EQ(verbes.size(), 10u);
    EXPECT_EQ(f.Liste(0).Lignes()[0], verbes[0].Verbe.Infinitif);
    Capturer(f, "classer-item");

    Cliquer(f.btnCorrection);
    EXPECT_EQ(Message(), "Il reste dix verbes à classer.");

    // The first verb dragged into a group that is not its own.
    const int groupeFaux = verbes[0].Groupe() % 3 + 1;
    ASSERT_TRUE(GlisserLigne(f.Liste(0).Liste, 0, f.Liste(groupeFaux).Liste));
    ASSERT_EQ(f.Liste(groupeFaux).Lignes(), std::vector<std::string>{verbes[0].Verbe.Infinitif});
    EXPECT_EQ(f.Liste(0).Lignes().size(), 9u);

    // Eight to their groups with Alt+digit; one left.
    for (std::size_t i = 1; i < 9; ++i) Envoyer(f, 0, 0, verbes[i].Groupe());
    ASSERT_EQ(f.Liste(0).Lignes(), std::vector<std::string>{verbes[9].Verbe.Infinitif});
    Cliquer(f.btnCorrection);
    EXPECT_EQ(Message(), "Il reste un verbe à classer.");
    Envoyer(f, 0, 0, verbes[9].Groupe());

    Cliquer(f.btnCorrection);
    EXPECT_EQ(Message(), "Il y a une erreur.");
    EXPECT_EQ(f.Liste(groupeFaux).Lignes()[0], verbes[0].Verbe.Infinitif + ".");  // dropped first
    EXPECT_EQ(f.btnCorrection.get_label(), "_Corriger");
    CapturerMessage(f, "Il y a une erreur.", "classer-erreur", messages_);

    // The marked verb, selected after the check, sent to its group: the mark goes.
    Touche(f, ToucheListe[static_cast<std::size_t>(verbes[0].Groupe())], GDK_MOD1_MASK);
    EXPECT_EQ(f.Liste(verbes[0].Groupe()).Lignes().back(), verbes[0].Verbe.Infinitif);

    Cliquer(f.btnCorrection);
    EXPECT_EQ(Message(), "Tout est juste.");
    EXPECT_EQ(f.lbNbPoint.get_text(), "10");
    EXPECT_EQ(f.btnCorrection.get_label(), "A_utre");
    EXPECT_FALSE(f.btnSolution.get_sensitive());

    Cliquer(f.btnCorrection);
    EXPECT_EQ(f.lbNbTest.get_text(), "2");
    EXPECT_EQ(f.lbNbPoint.get_text(), "10");
    EXPECT_EQ(f.Liste(0).Lignes().size(), 10u);
    for (int k = 1; k < NbListesClasser; ++k) EXPECT_TRUE(f.Liste(k).Lignes().empty());
    EXPECT_EQ(f.btnCorrection.get_label(), "_Corriger");
  });
}

// Seven verbs in their groups and three in a wrong one: "Solution" sorts them all and counts
// seven points.
TEST_F(Classer, LaSolutionCompteLesVerbesBienPlaces) {
  DansLExercice([&](TFrmTestCl& f) {
    ASSERT_TRUE(Attendre([&] { return f.ItemEnCours(); }));
    const std::vector<TVerbeClasse> verbes = f.Exercice()->Listes[0];
    for (std::size_t i = 0; i < verbes.size(); ++i)
      Envoyer(f, 0, 0, i < 3 ? verbes[i].Groupe() % 3 + 1 : verbes[i].Groupe());
    Cliquer(f.btnCorrection);
    EXPECT_EQ(Message(), "Il y a trois erreurs.");
    Cliquer(f.btnSolution);
    EXPECT_EQ(f.lbNbPoint.get_text(), "7");
    Capturer(f, "classer-solution");
    for (int k = 1; k < NbListesClasser; ++k)
      for (const TVerbeClasse& v : f.Exercice()->Listes[static_cast<std::size_t>(k)]) {
        EXPECT_EQ(v.Groupe(), k) << v.Verbe.Infinitif;
        EXPECT_FALSE(v.Marque) << v.Verbe.Infinitif;
      }
    EXPECT_EQ(f.btnCorrection.get_label(), "A_utre");
    EXPECT_FALSE(f.btnSolution.get_sensitive());
  });
}

}  // namespace
