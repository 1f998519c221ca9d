// The conjugate and identify exercises and their options window under a real display, run
// from the main window's Test menu with the keys and clicks of a user.
#include <gdk/gdkkeysyms.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "app/FichierParametres.h"
#include "base/Texte.h"
#include "base/Typographie.h"
#include "conjugation/FlechirVerbe.h"
#include "exercises/ExerciceCommun.h"
#include "exercises/OptionsExercice.h"
#include "exercises/TirageVerbes.h"
#include "gui/exercises/FrmTestConjuguer.h"
#include "gui/exercises/FrmTestIdentifier.h"
#include "gui/exercises/FrmTestOption.h"
#include "lexicon/Lexique.h"
#include "lexicon/ParametresVerbe.h"
#include "tests/gui/support/Programme.h"

namespace {

constexpr const char* rsmessnoverbeattendu = "Il n'y a pas de verbes correspondant aux options choisies.";

class Exercices : public TProgrammeGui {
 protected:
  void SetUp() override {
    TProgrammeGui::SetUp();
    sauvegarde_ = {ParamTestIdentifier, ParamTestConjuguer};
  }
  void TearDown() override {
    ParamTestIdentifier = sauvegarde_[0];
    ParamTestConjuguer = sauvegarde_[1];
    TProgrammeGui::TearDown();
  }

  TFrmTestCn& Cn() { return *fenetres_->TestCn; }
  TFrmTestId& Id() { return *fenetres_->TestId; }

  // The exercise window that its menu shortcut opens runs the steps once its item is drawn.
  template <typename T>
  void DansLExercice(guint raccourci, const std::function<void(T&)>& etapes) {
    Dans<T>([&] { Touche(*principale_, raccourci, GDK_CONTROL_MASK); },
            [&](T& f) {
              Attendre([&] { return f.ItemEnCours() || !messages_.Liste.empty(); });
              etapes(f);
            });
  }
  void DansLeConjuguer(const std::function<void(TFrmTestCn&)>& etapes) { DansLExercice<TFrmTestCn>(GDK_c, etapes); }
  void DansLIdentifier(const std::function<void(TFrmTestId&)>& etapes) { DansLExercice<TFrmTestId>(GDK_i, etapes); }
  void DansLesOptions(TFenetreExercice& f, const std::function<void(TFrmOptionTest&)>& etapes) {
    Dans<TFrmOptionTest>([&] { Cliquer(f.btnOptions); }, etapes);
  }

  // Types the text key by key into the control that has the focus.
  static void Taper(Gtk::Window& f, const std::string& texte) {
    for (gunichar c : Glib::ustring(texte)) Touche(f, gdk_unicode_to_keyval(c));
  }
  static void Vider(Gtk::Window& f, Gtk::Entry& champ) {
    for (int i = 0; i < 60 && !champ.get_text().empty(); ++i) Touche(f, GDK_BackSpace);
  }
  // The last message shown, then forgets them.
  std::string DernierMessage() {
    const std::string texte = messages_.Liste.empty() ? "" : messages_.Liste.back().Texte;
    messages_.Liste.clear();
    return texte;
  }

  void CapturerMessage(Gtk::Window& f, const std::string& texte, const std::string& nom) {
    ::CapturerMessage(f, texte, nom, messages_);
  }

  std::array<TParamTest, 2> sauvegarde_;
};

// The item's expected form as the answer field takes it (the stored cell, elision blank dropped).
std::string FormeAttendue() { return CelluleAffichee(TableConjugaison[TempsTire][PersonneTiree]); }

// Options of one mood and one simple tense, and for the conjugate exercise one person.
void ResteindreAuPresent(TParamTest& p, std::uint8_t personnes) {
  p.Modes = 1u << ModeInd;
  p.TempsSimplesTest = 1;  // Présent
  p.TempsComposesTest = 0;
  p.PersonnesTest = personnes;
}

TEST_F(Exercices, ConjuguerUnItemEntier) {
  ResteindreAuPresent(ParamTestConjuguer, 1u << pNous);
  DansLeConjuguer([&](TFrmTestCn& f) {
    ASSERT_TRUE(f.ItemEnCours());
    EXPECT_EQ(f.lbNbTest.get_text(), "1");
    EXPECT_EQ(f.lbNbPoint.get_text(), "0");
    EXPECT_EQ(f.PnlItem[2].get_text(), "Indicatif");
    EXPECT_EQ(f.PnlItem[3].get_text(), "Présent");
    EXPECT_EQ(f.PnlItem[4].get_text(), "1re personne du pluriel");
    EXPECT_EQ(f.TexteLigneStatut(), "Entrez la conjugaison demandée.");
    Capturer(f, "conjuguer-item");

    // Capitals and digits are not taken; a wrong person is named.
    const std::string attendue = FormeAttendue();
    Taper(f, "N2");
    EXPECT_EQ(f.EdFlechir.get_text(), "");
    Taper(f, "vous " + attendue.substr(attendue.find(' ') + 1));
    Cliquer(f.btnCorrection);
    EXPECT_EQ(DernierMessage(), "Vous vous êtes trompé de personne.");
    CapturerMessage(f, "Vous vous êtes trompé de personne.", "conjuguer-erreur");
    EXPECT_EQ(f.EdFlechir.get_text(), "vous " + attendue.substr(attendue.find(' ') + 1));
    EXPECT_EQ(f.EtatCorrection(), EtatCorriger);

    // Right at the second attempt: one point, and Enter then asks for the next item.
    Vider(f, f.EdFlechir);
    Taper(f, attendue);
    Touche(f, GDK_Return);
    EXPECT_EQ(DernierMessage(), "Tout est juste.");
    EXPECT_EQ(f.lbNbPoint.get_text(), "1");
    EXPECT_EQ(f.btnCorrection.get_label(), "A_utre");
    EXPECT_FALSE(f.btnSolution.is_sensitive());
    Cliquer(f.btnCorrection);
    EXPECT_EQ(f.lbNbTest.get_text(), "2");
    EXPECT_EQ(f.btnCorrection.get_label(), "_Corriger");
    EXPECT_EQ(f.EdFlechir.get_text(), "");

    // Aide names the verb's group and the kind of mood and tense.
    Cliquer(f.btnHelp);
    EXPECT_EQ(DernierMessage().rfind("C'est un verbe du ", 0), 0u);
    EXPECT_TRUE(f.EdFlechir.is_focus());

    // The solution fills the field and earns nothing.
    Cliquer(f.btnSolution);
    EXPECT_EQ(f.EdFlechir.get_text(), FormeAttendue());
    EXPECT_EQ(f.lbNbPoint.get_text(), "1");
    EXPECT_EQ(f.btnCorrection.get_label(), "A_utre");
    Capturer(f, "conjuguer-solution");
    Cliquer(f.btnSolution);  // disabled: nothing happens
    EXPECT_EQ(f.lbNbPoint.get_text(), "1");
  });
  // The next run starts a new counter.
  DansLeConjuguer([&](TFrmTestCn& f) {
    EXPECT_EQ(f.lbNbTest.get_text(), "1");
    EXPECT_EQ(f.lbNbPoint.get_text(), "0");
  });
}

TEST_F(Exercices, IdentifierUnePersonne) {
  ResteindreAuPresent(ParamTestIdentifier, 0);
  ParamTestIdentifier.OptionPersonne = opOnePers;
  DansLIdentifier([&](TFrmTestId& f) {
    ASSERT_TRUE(f.ItemEnCours());
    EXPECT_TRUE(f.cbPersonne.get_visible());
    EXPECT_EQ(f.TexteLigneStatut(),
              "Entrez l'infinitif, le mode, le temps et la personne correspondant à la conjugaison.");
    const std::string memo = f.memFlexion.get_buffer()->get_text();
    EXPECT_NE(memo.find(Rogner(TableConjugaison[TempsTire][PersonneTiree]).substr(0, 2)), std::string::npos);
    const TReponse attendue = ReponseAttendue;
    Capturer(f, "identifier-item");

    // A wrong mood and a wrong person, right tense: one message for both, focus on the mood.
    Taper(f, attendue.RepInfinitif);
    Touche(f, GDK_Tab);
    Taper(f, "subjonctif");
    Touche(f, GDK_Tab);
    Taper(f, "présent");
    Touche(f, GDK_Tab);
    const std::string autre = PersonneTiree == pNous ? "1re personne du singulier" : "1re personne du pluriel";
    Taper(f, autre);
    Cliquer(f.btnCorrection);
    EXPECT_EQ(DernierMessage(), "Il y a une erreur sur le mode ou la personne.");
    EXPECT_TRUE(f.cbMode.get_entry()->is_focus());
    CapturerMessage(f, "Il y a une erreur sur le mode ou la personne.", "identifier-erreur");

    // An unknown mood written without its accent.
    Vider(f, *f.cbMode.get_entry());
    Taper(f, "imperatif");
    Cliquer(f.btnCorrection);
    EXPECT_EQ(DernierMessage(), "Ce n'est pas un mode\nVérifiez le(s) accent(s).");

    Vider(f, *f.cbMode.get_entry());
    Taper(f, "indicatif");
    Touche(f, GDK_Tab);  // leaving the mood offers its tenses
    EXPECT_EQ(f.cbTemps.get_model()->children().size(), 8u);
    f.cbPersonne.get_entry()->grab_focus();
    Vider(f, *f.cbPersonne.get_entry());
    Taper(f, attendue.RepPersonne);
    Cliquer(f.btnCorrection);
    EXPECT_EQ(DernierMessage(), "Tout est juste.");
    EXPECT_EQ(f.lbNbPoint.get_text(), "8");
    EXPECT_EQ(f.btnCorrection.get_label(), "A_utre");
    Cliquer(f.btnCorrection);
    EXPECT_EQ(f.lbNbTest.get_text(), "2");
    EXPECT_EQ(f.EdInfinitif.get_text(), "");
    EXPECT_TRUE(f.EdInfinitif.is_focus());

    // The solution with only the infinitive right: two points lost per wrong field.
    Taper(f, ReponseAttendue.RepInfinitif);
    Cliquer(f.btnSolution);
    EXPECT_EQ(f.lbNbPoint.get_text(), "10");
    EXPECT_EQ(f.cbMode.get_entry()->get_text(), "Indicatif");
    EXPECT_EQ(f.cbTemps.get_entry()->get_text(), "Présent");
    EXPECT_EQ(f.cbPersonne.get_entry()->get_text(), ReponseAttendue.RepPersonne);
    Capturer(f, "identifier-solution");
  });
}

TEST_F(Exercices, IdentifierToutesLesPersonnes) {
  ResteindreAuPresent(ParamTestIdentifier, 0);
  ParamTestIdentifier.OptionPersonne = opAllPers;
  DansLIdentifier([&](TFrmTestId& f) {
    EXPECT_FALSE(f.cbPersonne.get_visible());
    std::vector<std::string> lignes;
    const std::string memo = f.memFlexion.get_buffer()->get_text();
    std::size_t nonVides = 0;
    for (int l = 1; l <= NombreChamps(memo, '\n'); ++l) nonVides += !Rogner(ExtraireChamp(memo, l, '\n')).empty();
    EXPECT_EQ(nonVides, 6u);
    EXPECT_EQ(f.TexteLigneStatut(), "Entrez l'infinitif, le mode et le temps correspondant à la conjugaison.");
    // A wrong mood stops the check at the mood.
    Taper(f, ReponseAttendue.RepInfinitif);
    Touche(f, GDK_Tab);
    Taper(f, "conditionnel");
    Touche(f, GDK_Tab);
    Taper(f, "présent");
    Touche(f, GDK_Return);
    EXPECT_EQ(DernierMessage(), "Ce n'est pas ce mode.");
    Capturer(f, "identifier-toutes");
    Cliquer(f.btnSolution);
    EXPECT_EQ(f.lbNbPoint.get_text(), "4");  // 6, less 2 for the mood
  });
}

TEST_F(Exercices, PagesDesOptionsEtLeursRefus) {
  DansLeConjuguer([&](TFrmTestCn& f) {
    DansLesOptions(f, [&](TFrmOptionTest& o) {
      EXPECT_EQ(o.get_title(), "Options conjuguer");
      EXPECT_EQ(o.pgcOption.get_current_page(), poFrequence);
      Capturer(o, "options-frequence");

      // Groupe: every model unchecked in the three tabs; the page cannot be left.
      Touche(o, GDK_g, GDK_MOD1_MASK);
      ASSERT_EQ(o.pgcOption.get_current_page(), poGroupe);
      Capturer(o, "options-groupe");
      for (guint onglet : {GDK_1, GDK_2, GDK_3}) {
        Touche(o, onglet, GDK_MOD1_MASK);
        Touche(o, GDK_d, GDK_CONTROL_MASK);
      }
      EXPECT_TRUE(o.Etat()->GroupeVide(2));
      Touche(o, GDK_m, GDK_MOD1_MASK);
      Traiter();
      EXPECT_EQ(o.pgcOption.get_current_page(), poGroupe);
      EXPECT_EQ(DernierMessage(), "Vous devez choisir au moins un groupe.");
      Touche(o, GDK_2, GDK_MOD1_MASK);
      CliquerLigne(o.lvOptionGrp, 0, 1);  // finir
      EXPECT_FALSE(o.Etat()->GroupeVide(1));

      // Mode\Temps: unchecking Indicatif disables its own tenses; Imparfait stays with Subjonctif.
      Touche(o, GDK_m, GDK_MOD1_MASK);
      ASSERT_EQ(o.pgcOption.get_current_page(), poModeTemps);
      Capturer(o, "options-modes-temps");
      Cliquer(o.ChkMod[ModeInd]);
      EXPECT_FALSE(o.ChkTs[2].is_sensitive());
      EXPECT_FALSE(o.ChkTs[2].get_active());
      EXPECT_FALSE(o.ChkTc[0].is_sensitive());
      EXPECT_TRUE(o.ChkTs[1].is_sensitive());
      // Conditionnel loses its last tense: it is unchecked.
      Cliquer(o.ChkTs[0]);
      Cliquer(o.ChkTc[4]);
      EXPECT_TRUE(o.ChkMod[ModeCnd].get_active());
      Cliquer(o.ChkTc[5]);
      EXPECT_FALSE(o.ChkMod[ModeCnd].get_active());
      for (int m : {ModeSub, ModeImp}) Cliquer(o.ChkMod[static_cast<std::size_t>(m)]);
      Touche(o, GDK_p, GDK_MOD1_MASK);
      Traiter();
      EXPECT_EQ(DernierMessage(), "Vous devez choisir au moins un mode.");
      EXPECT_EQ(o.pgcOption.get_current_page(), poModeTemps);

      // Only the imperative, with none of its persons: refused by Valider.
      Cliquer(o.ChkMod[ModeImp]);
      Cliquer(o.ChkTs[0]);
      Touche(o, GDK_p, GDK_MOD1_MASK);
      ASSERT_EQ(o.pgcOption.get_current_page(), poPersonne);
      Capturer(o, "options-personne");
      for (std::size_t p = 0; p < o.ChkPer.size(); ++p) Cliquer(o.ChkPer[p]);
      Cliquer(o.btnValidate);
      EXPECT_EQ(DernierMessage(), "Vous devez choisir au moins une personne.");
      for (std::size_t p : {0u, 2u, 5u}) Cliquer(o.ChkPer[p]);
      Cliquer(o.btnValidate);
      EXPECT_EQ(DernierMessage(),
                "Vous avez choisi le mode impératif mais\nvous avez exclu les personnes correspondantes\u00A0:\n"
                "- 2e personne du singulier\u00A0: tu\n- 1re personne du pluriel\u00A0: nous\n"
                "- 2e personne du pluriel\u00A0: vous.");
      EXPECT_TRUE(o.get_visible());
      Cliquer(o.ChkPer[1]);
      Cliquer(o.btnValidate);
      EXPECT_TRUE(messages_.Liste.empty());
      EXPECT_FALSE(o.get_visible());
    });
    EXPECT_EQ(ParamTestConjuguer.Modes, 1u << ModeImp);
    EXPECT_TRUE(ParamTestConjuguer.VerbesModifies);
    // The next item asks the imperative of tu.
    Cliquer(f.btnSolution);
    Cliquer(f.btnCorrection);
    EXPECT_EQ(f.PnlItem[2].get_text(), "Impératif");
    EXPECT_EQ(f.PnlItem[4].get_text(), "2e personne du singulier");
  });
}

TEST_F(Exercices, LesOptionsChoisiesDecidentDesItems) {
  DansLeConjuguer([&](TFrmTestCn& f) {
    DansLesOptions(f, [&](TFrmOptionTest& o) {
      // One model: céder, first of the first group's list.
      Touche(o, GDK_g, GDK_MOD1_MASK);
      for (guint onglet : {GDK_3, GDK_2, GDK_1}) {
        Touche(o, onglet, GDK_MOD1_MASK);
        Touche(o, GDK_d, GDK_CONTROL_MASK);
      }
      ASSERT_EQ(o.Etat()->Lignes.at(0).Donnees.VerbeType, "céder");
      CliquerLigne(o.lvOptionGrp, 0, 1);
      // One tense: the future of the indicative.
      Touche(o, GDK_m, GDK_MOD1_MASK);
      for (int m : {ModeSub, ModeCnd, ModeImp}) Cliquer(o.ChkMod[static_cast<std::size_t>(m)]);
      for (std::size_t t : {0u, 1u, 2u}) Cliquer(o.ChkTs[t]);
      for (std::size_t t : {0u, 1u, 2u, 3u}) Cliquer(o.ChkTc[t]);
      Capturer(o, "options-un-temps");
      Cliquer(o.btnValidate);
      EXPECT_TRUE(messages_.Liste.empty()) << DernierMessage();
    });
    for (int item = 0; item < 6; ++item) {
      Cliquer(f.btnSolution);
      Cliquer(f.btnCorrection);
      ASSERT_GE(IndexVerbeTire, 0);
      EXPECT_EQ(f.PnlItem[1].get_text(), ListeVerbes.Infinitif(IndexVerbeTire));
      EXPECT_EQ(ModeleDuTirage(ListeVerbes.Infinitif(IndexVerbeTire),
                               static_cast<int>(ListeVerbes.Record(IndexVerbeTire).Modele())),
                210);
      EXPECT_EQ(f.PnlItem[2].get_text(), "Indicatif");
      EXPECT_EQ(f.PnlItem[3].get_text(), "Futur simple");
    }
  });
}

// A frequency list required on the first page narrows the counts and the models offered.
TEST_F(Exercices, LaFrequenceRestreintLesModeles) {
  DansLIdentifier([&](TFrmTestId& f) {
    DansLesOptions(f, [&](TFrmOptionTest& o) {
      auto lignesAffichees = [&] {
        std::vector<std::pair<std::string, int>> lignes;
        for (const Gtk::TreeRow& l : o.lvOptionGrp.get_model()->children()) {
          Glib::ustring verbe, nombre;
          l.get_value(1, verbe);
          l.get_value(3, nombre);
          lignes.emplace_back(verbe.raw(), std::stoi(nombre.raw()));
        }
        return lignes;
      };
      Touche(o, GDK_g, GDK_MOD1_MASK);
      Touche(o, GDK_3, GDK_MOD1_MASK);
      const auto avant = lignesAffichees();
      Touche(o, GDK_f, GDK_MOD1_MASK);
      Cliquer(o.chkFreq[2]);  // greyed, then checked: Dubois-Buyse required
      Touche(o, GDK_g, GDK_MOD1_MASK);
      EXPECT_TRUE(o.tbcGroupe[0].get_active());  // back on the first tab
      Touche(o, GDK_3, GDK_MOD1_MASK);
      const auto apres = lignesAffichees();
      EXPECT_LT(apres.size(), avant.size());
      for (const auto& [verbe, nombre] : apres) {
        EXPECT_GT(nombre, 0) << verbe;
        const auto ancienne =
            std::find_if(avant.begin(), avant.end(), [&, verbe = verbe](const auto& l) { return l.first == verbe; });
        ASSERT_NE(ancienne, avant.end()) << verbe;
        EXPECT_LE(nombre, ancienne->second) << verbe;
      }
      // This exercise also asks the infinitive and the participle, and one person or all.
      Touche(o, GDK_m, GDK_MOD1_MASK);
      EXPECT_TRUE(o.ChkMod[ModeInf].get_visible() && o.ChkMod[ModePar].get_active());
      Capturer(o, "options-identifier-modes-temps");
      Touche(o, GDK_p, GDK_MOD1_MASK);
      EXPECT_TRUE(o.RdPerAll.get_active());
      EXPECT_FALSE(o.ChkPer[0].get_mapped());
      Capturer(o, "options-identifier-personne");
      Cliquer(o.btnValidate);
    });
    EXPECT_EQ(ParamTestIdentifier.FrequenceRequise, FreqDuboisBuyse);
    EXPECT_TRUE(ParamTestIdentifier.VerbesModifies);
  });
}

// F1 asks for the page of the window, or of the options page shown.
TEST_F(Exercices, F1DemandeLaPageDeLaFenetre) {
  std::vector<int> contextes;
  DefinirGestionnaireAide([&](int contexte, bool& parDefaut) {
    parDefaut = false;
    contextes.push_back(contexte);
    return true;
  });
  DansLIdentifier([&](TFrmTestId& f) { Touche(f, GDK_F1); });
  DansLeConjuguer([&](TFrmTestCn& f) {
    Touche(f, GDK_F1);
    DansLesOptions(f, [&](TFrmOptionTest& o) {
      Touche(o, GDK_F1);
      Touche(o, GDK_g, GDK_MOD1_MASK);
      Touche(o, GDK_F1);
      Touche(o, GDK_m, GDK_MOD1_MASK);
      Touche(o, GDK_F1);
      Touche(o, GDK_p, GDK_MOD1_MASK);
      Touche(o, GDK_F1);
    });
  });
  DefinirGestionnaireAide({});
  EXPECT_EQ(contextes, (std::vector<int>{11, 12, 74, 46, 49, 47}));
}

// The tool button shows the special-character bar, whose letters go into the answer at its
// caret: the infinitive's field in the identify window, wherever the focus is.
TEST_F(Exercices, BarreDesCaracteresSpeciaux) {
  DansLeConjuguer([&](TFrmTestCn& f) {
    ASSERT_FALSE(f.clbSpecialChars->get_visible());
    Cliquer(*static_cast<Gtk::Button*>(f.tlbbtnSpecialChars.get_child()));
    ASSERT_TRUE(f.clbSpecialChars->get_visible());
    Taper(f, "nous plaons");
    for (int i = 0; i < 3; ++i) Touche(f, GDK_Left);
    Cliquer(*static_cast<Gtk::Button*>(f.clbSpecialChars->Bouton(11).get_child()));  // ç
    EXPECT_EQ(f.EdFlechir.get_text(), "nous plaçons");
    Capturer(f, "conjuguer-caracteres");
  });
  DansLIdentifier([&](TFrmTestId& f) {
    Cliquer(*static_cast<Gtk::Button*>(f.tlbbtnSpecialChars.get_child()));
    f.cbTemps.get_entry()->grab_focus();
    Cliquer(*static_cast<Gtk::Button*>(f.clbSpecialChars->Bouton(1).get_child()));  // é
    EXPECT_EQ(f.EdInfinitif.get_text(), "é");
    EXPECT_EQ(f.cbTemps.get_entry()->get_text(), "");
  });
}

// Options that the options window accepts but no verb of the pool satisfies: chaloir alone,
// an impersonal verb, for the identify exercise.
TEST_F(Exercices, OptionsSansVerbe) {
  const std::string question =
      "Il n'y a pas de verbes correspondant aux options choisies.\nVoulez-vous modifier les options\u00A0?";
  auto seulementChaloir = [&](TFrmOptionTest& o) {
    Touche(o, GDK_g, GDK_MOD1_MASK);
    for (guint onglet : {GDK_1, GDK_2, GDK_3}) {
      Touche(o, onglet, GDK_MOD1_MASK);
      Touche(o, GDK_d, GDK_CONTROL_MASK);
    }
    const auto& lignes = o.Etat()->Lignes;
    const auto chaloir = std::find_if(lignes.begin(), lignes.end(),
                                      [](const TLigneListeModeles& l) { return l.Donnees.VerbeType == "chaloir"; });
    ASSERT_NE(chaloir, lignes.end());
    CliquerLigne(o.lvOptionGrp, static_cast<int>(chaloir - lignes.begin()), 1);
    Cliquer(o.btnValidate);
    EXPECT_TRUE(messages_.Liste.empty()) << DernierMessage();
  };
  auto premierGroupe = [&](TFrmOptionTest& o) {
    Touche(o, GDK_g, GDK_MOD1_MASK);
    Touche(o, GDK_1, GDK_MOD1_MASK);
    Touche(o, GDK_c, GDK_CONTROL_MASK);
    Cliquer(o.btnValidate);
  };
  DansLIdentifier([&](TFrmTestId& f) {
    // The item under way stays; the next one finds no verb and the user changes the options.
    DansLesOptions(f, seulementChaloir);
    messages_.Reponse = mrYes;
    bool optionsVues = false;
    QuandOuverte<TFrmOptionTest>(premierGroupe, optionsVues);
    Cliquer(f.btnSolution);
    Cliquer(f.btnCorrection);
    EXPECT_TRUE(optionsVues);
    EXPECT_EQ(DernierMessage(), question);
    EXPECT_TRUE(f.ItemEnCours());
    EXPECT_EQ(f.lbNbTest.get_text(), "2");

    // Now the user keeps options without verbs: no item, nothing to check.
    DansLesOptions(f, seulementChaloir);
    messages_.Reponse = mrNo;
    Cliquer(f.btnSolution);
    Cliquer(f.btnCorrection);
    EXPECT_EQ(DernierMessage(), question);
    EXPECT_FALSE(f.ItemEnCours());
    EXPECT_EQ(f.TexteLigneStatut(), rsmessnoverbeattendu);
    EXPECT_FALSE(f.btnCorrection.is_sensitive());
    EXPECT_FALSE(f.btnSolution.is_sensitive());
    EXPECT_FALSE(f.btnHelp.is_sensitive());
    EXPECT_FALSE(TirageExiste());
    EXPECT_EQ(f.memFlexion.get_buffer()->get_text(), "");
    Capturer(f, "identifier-sans-verbe");
    // Options with verbs bring the items back.
    messages_.Reponse = mrOk;
    DansLesOptions(f, premierGroupe);
    EXPECT_TRUE(f.ItemEnCours());
    EXPECT_TRUE(f.btnCorrection.is_sensitive());
    EXPECT_EQ(f.lbNbTest.get_text(), "3");
  });
}

TEST_F(Exercices, CtrlQDansUnExerciceTermineLeProgramme) {
  const std::string reglages = dossier_.Chemin() + NomFichierParametres;
  std::filesystem::remove(reglages);
  DansLIdentifier([&](TFrmTestId& f) { Touche(f, GDK_q, GDK_CONTROL_MASK); });
  EXPECT_FALSE(principale_->get_visible());
  EXPECT_EQ(principale_->Tag, DemandeQuitter);
  EXPECT_TRUE(std::filesystem::exists(reglages));
}

std::pair<int, int> Position(Gtk::Window& w) {
  std::pair<int, int> p;
  w.get_position(p.first, p.second);
  return p;
}

// The main window stays under the exercise window, which keeps its offset from the options
// window.
TEST_F(Exercices, LesFenetresSuiventLeursDeplacements) {
  principale_->move(100, 80);
  Attendre([&] { return Position(*principale_) == std::pair{100, 80}; });
  DansLeConjuguer([&](TFrmTestCn& f) {
    EXPECT_TRUE(Attendre([&] { return Position(f) == std::pair{100, 80}; }));
    f.move(40, 30);
    EXPECT_TRUE(Attendre([&] { return Position(*principale_) == std::pair{40, 30}; }));
    DansLesOptions(f, [&](TFrmOptionTest& o) {
      ASSERT_TRUE(Attendre([&] { return Position(o).first > 0; }));
      const std::pair<int, int> depart = Position(o);
      o.move(depart.first + 50, depart.second + 20);
      EXPECT_TRUE(Attendre([&] { return Position(f) == std::pair{90, 50}; }));
      EXPECT_TRUE(Attendre([&] { return Position(*principale_) == std::pair{90, 50}; }));
    });
  });
}

// A change of the options is kept in the settings file when its switch says so, and the
// defaults come back otherwise.
TEST_F(Exercices, LeReglageGardeOuRemetLesOptions) {
  for (bool garder : {true, false}) {
    ParamGeneral.EnregistrerTestCn = garder;
    ParamTestConjuguer.PersonnesTest = ToutesLesPersonnes;  // as the former round may have kept it
    DansLeConjuguer([&](TFrmTestCn& f) {
      DansLesOptions(f, [&](TFrmOptionTest& o) {
        Touche(o, GDK_p, GDK_MOD1_MASK);
        Touche(o, GDK_p, GDK_MOD1_MASK);  // the page's check passes on the way
        ASSERT_EQ(o.pgcOption.get_current_page(), poPersonne);
        Cliquer(o.ChkPer[pJe]);
        Cliquer(o.btnValidate);
      });
      EXPECT_EQ(ParamTestConjuguer.PersonnesTest, ToutesLesPersonnes & ~(1u << pJe));
      Touche(f, GDK_q, GDK_CONTROL_MASK);
    });
    ASSERT_FALSE(principale_->get_visible());
    ParamTestConjuguer = ParamTestParDefaut(otId);
    fenetres_.reset();
    fenetres_.emplace(dossier_.Chemin());
    principale_ = fenetres_->Principale.get();
    principale_->show();
    Traiter();
    EXPECT_EQ(ParamTestConjuguer.PersonnesTest, garder ? ToutesLesPersonnes & ~(1u << pJe) : ToutesLesPersonnes)
        << garder;
    EXPECT_EQ(ParamTestConjuguer.TypeTest, otCn);
  }
}

}  // namespace
