// Searching as a user does: the search dialog of the selection window with its boxes,
// refusals, "Effacer" and "Annuler"; the reverse lookup window with its messages, results,
// coloured details, "Conjuguer" and the windows that follow each other.
#include <gdk/gdkkeysyms.h>
#include <gtest/gtest.h>

#include "app/FichierParametres.h"
#include "app/UtilsFrm.h"
#include "base/Orthographe.h"
#include "lexicon/Lexique.h"
#include "search/LibellesCriteres.h"
#include "search/ParamGrep.h"
#include "search/RechercheInfinitif.h"
#include "search/TextesRecherche.h"
#include "tests/gui/support/Gui.h"
#include "tests/gui/support/Programme.h"
#include "tests/support/Insecables.h"

namespace {

using TPosition = std::pair<int, int>;

// Reads the position GTK reports into a pair, so it compares at once with the expected places the
// tests build.
TPosition Position(Gtk::Window& w) {
  TPosition p;
  w.get_position(p.first, p.second);
  return p;
}

// Where the X server has put the window, its configure event handled: a window's own
// position is the one asked for, even before the server has moved it.
TPosition PositionServeur(Gtk::Window& w) {
  TPosition p;
  // Each round flushes requests to the server and then drains the events that came back. A
  // configure event answering a recent move is therefore handled before the corner is read.
  for (int i = 0; i < 3; ++i) {
    gdk_display_sync(gdk_display_get_default());
    Traiter();
  }
  // The corner of the window's frame on the root window, as the server now holds it.
  w.get_window()->get_root_origin(p.first, p.second);
  return p;
}

// Where `fenetre` stands once centred on `reference`.
TPosition Centree(Gtk::Window& fenetre, Gtk::Window& reference) {
  // The reference's rectangle is built from its reported position and size. CentrerSurRectangle
  // then places a window of this size in it, and its top-left corner is what the tests compare
  // with Position or PositionServeur.
  TRectangle r;
  reference.get_position(r.Gauche, r.Haut);
  reference.get_size(r.Largeur, r.Hauteur);
  int largeur = 0, hauteur = 0;
  fenetre.get_size(largeur, hauteur);
  const TRectangle c = CentrerSurRectangle(r, largeur, hauteur);
  return {c.Gauche, c.Haut};
}

// Cliquer sends its events to a Gtk::Button's event window, so the click goes to the button the
// tool item holds as its child.
void CliquerOutil(Gtk::ToolButton& outil) { Cliquer(*dynamic_cast<Gtk::Button*>(outil.get_child())); }

// The base colour of the normal state is the background of the text area, the colour the result
// details take for each voice.
Gdk::Color Fond(Gtk::TextView& memo) { return memo.get_style()->get_base(Gtk::STATE_NORMAL); }

bool EstCouleur(const Gdk::Color& c, int rouge, int vert, int bleu) {
  // GDK colours run from 0 to 65535 per channel, and 257 maps 0..255 onto that range. A test
  // writes 191, and this compares 191 × 257 = 49087.
  return c.get_red() == rouge * 257 && c.get_green() == vert * 257 && c.get_blue() == bleu * 257;
}

// Fixture over TProgrammeGui. Its helpers open each window by the control or shortcut a user would
// use, and Message reads the boxes recorded in messages_.
class Recherche : public TProgrammeGui {
 protected:
  // The search dialog, opened with the selection window's tool button.
  void DansLesOptions(TFrmSelVb& s, const std::function<void(TFrmVbSearchOption&)>& etapes) {
    // The first function opens the dialog with a click on the selection window's tool button; the
    // steps then run on that TFrmVbSearchOption.
    Dans<TFrmVbSearchOption>([&] { CliquerOutil(s.ToolBtSelection); }, etapes);
  }
  // The reverse lookup window, opened with Ctrl+R.
  void DansLaRecherche(const std::function<void(TFrmDesToInf&)>& etapes) {
    // Ctrl+R goes to the main window, which opens the TFrmDesToInf the steps run on.
    Dans<TFrmDesToInf>([&] { Touche(*principale_, GDK_r, GDK_CONTROL_MASK); }, etapes);
  }
  // Types the form and searches it with Enter.
  static void Chercher(TFrmDesToInf& r, const std::string& forme) {
    // The entry is filled with set_text rather than key by key, and Enter sent to the window
    // starts the search.
    r.EdDesToSearch.set_text(forme);
    Touche(r, GDK_Return);
  }
  // The one message shown since the last call, or "" when none or several were.
  std::string Message() {
    // Exactly one message gives its text; with two, both are dropped and "" comes back. The list
    // is emptied either way, so the next call sees only later messages.
    const std::string texte = messages_.Liste.size() == 1 ? messages_.Liste[0].Texte : "";
    messages_.Liste.clear();
    return texte;
  }
};

TEST_F(Recherche, OptionsLibellesEtChargement) {
  // The criteria are set before the dialog opens, and each is checked below against the control
  // that shows it. Clearing bit 2 is what leaves ChkGrp2 alone unchecked.
  CriteresRecherche.GroupesRecherches.reset(2);
  CriteresRecherche.CritereAuxiliaire = gauxEtre;
  CriteresRecherche.AttributsRequis = AttrTransitifDirect;
  CriteresRecherche.AttributsExclus = AttrDefectif;
  CriteresRecherche.FrequenceExclue = FreqEducationNationale;
  CriteresRecherche.CritereAccordPP = gacpVariable;
  CriteresRecherche.FormeRecherchee = "a*";
  DansLaSelection([&](TFrmSelVb& s) {
    // A known place for the selection window, the reference the dialog must centre on.
    s.move(100, 60);
    DansLesOptions(s, [&](TFrmVbSearchOption& d) {
      EXPECT_EQ(d.get_title(), "Options de recherche");
      const std::vector<std::string> textes = Textes(d);
      // Textes collects every label of the dialog's widget tree, so each title is found wherever
      // it sits.
      for (const char* t : {"Groupe", "Auxiliaire", "Emploi", "Particularités", "Fréquence", "Forme du verbe recherché",
                            "Dictionnaire fondamental de la langue française", "Liste Éducation nationale française",
                            "Échelle orthographique Dubois-Buyse", "1er", "Être", "Avoir ou être",
                            "Essentiellement pronominal", "Participe passé invariable"})
        EXPECT_NE(std::find(textes.begin(), textes.end(), t), textes.end()) << t;
      EXPECT_EQ(d.tlbbtnSpecialChars.get_child()->get_tooltip_text(), "Liste des caractères spéciaux");
      EXPECT_EQ(d.TexteLigneStatut(), "Sélectionnez les options de recherche.");
      EXPECT_EQ(d.get_focus(), &d.ChkGrp1);
      // Attendre is used because the dialog's place can settle after it is shown. Centree reads
      // the selection window's current place and size at each try.
      EXPECT_TRUE(Attendre([&] { return Position(d) == Centree(d, s); })) << "centred on the selection window";

      // The controls show the criteria in force.
      EXPECT_TRUE(d.ChkGrp1.get_active() && !d.ChkGrp2.get_active() && d.ChkGrp3.get_active());
      EXPECT_TRUE(d.RdAuxEtre.get_active());
      // Three states from two masks: an attribute in AttributsRequis is checked, one in
      // AttributsExclus is unchecked, and one in neither is grayed and inconsistent, as
      // Intransitif is here.
      EXPECT_EQ(d.ChkTransitifD.Etat(), ecCochee);
      EXPECT_EQ(d.ChkDefectif.Etat(), ecDecochee);
      EXPECT_EQ(d.ChkIntransitif.Etat(), ecGrisee);
      EXPECT_TRUE(d.ChkIntransitif.get_inconsistent());
      // Frequencies follow the same rule. FreqEducationNationale is excluded, so its box is
      // unchecked; the dictionary, neither required nor excluded, is grayed.
      EXPECT_EQ(d.chkFreqENF.Etat(), ecDecochee);
      EXPECT_EQ(d.chkFreqDFG.Etat(), ecGrisee);
      EXPECT_EQ(d.ChkPPInv.Etat(), ecDecochee) << "gacpVariable";
      EXPECT_EQ(d.edPatternGrep.get_text(), "a*");
      // Capturer writes a picture only when the TARNEL_CAPTURES directory is set.
      Capturer(d, "options-recherche");
    });
  });
}

// A click takes a three-state box from grayed to checked, unchecked and grayed again.
TEST_F(Recherche, CasesATroisEtats) {
  DansLaSelection([&](TFrmSelVb& s) {
    DansLesOptions(s, [&](TFrmVbSearchOption& d) {
      // The box starts grayed from the default criteria. Each pair is the state after one more
      // click and what get_active then reports, so three clicks bring it back to grayed.
      const std::pair<TEtatCase, bool> cycle[] = {{ecCochee, true}, {ecDecochee, false}, {ecGrisee, false}};
      for (const auto& [etat, coche] : cycle) {
        Cliquer(d.ChkImpersonnel);
        EXPECT_EQ(d.ChkImpersonnel.Etat(), etat);
        EXPECT_EQ(d.ChkImpersonnel.get_active(), coche);
        EXPECT_EQ(d.ChkImpersonnel.get_inconsistent(), etat == ecGrisee);
      }
      // A fourth click leaves Impersonnel checked. Two clicks take the Dubois-Buyse box from
      // grayed to checked to unchecked, and one click on ChkPPInv gives gacpInvariable.
      Cliquer(d.ChkImpersonnel);
      Cliquer(d.chkFreqEDB);
      Cliquer(d.chkFreqEDB);
      Cliquer(d.ChkPPInv);
      Cliquer(d.btnValider);
    });
  });
  // Only Impersonnel is required, since every other attribute box stayed grayed. The Dubois-Buyse
  // box ended unchecked, so it is excluded and no frequency is required.
  EXPECT_EQ(CriteresRecherche.AttributsRequis, AttrImpersonnel);
  EXPECT_EQ(CriteresRecherche.FrequenceExclue, FreqDuboisBuyse);
  EXPECT_EQ(CriteresRecherche.FrequenceRequise, 0u);
  EXPECT_EQ(CriteresRecherche.CritereAccordPP, gacpInvariable);
}

TEST_F(Recherche, OptionsRefuseesAvecLeurMessage) {
  struct TCas {
    const char* Nom;
    std::function<void(TFrmVbSearchOption&)> Saisir;
    const char* Message;
    // A function rather than a widget, because each case opens a new dialog and the widget to
    // check belongs to that dialog.
    Gtk::Widget* (*Focus)(TFrmVbSearchOption&);
  };
  const TCas cas[] = {
      {"no group",
       [](TFrmVbSearchOption& d) {
         // Each group box is clicked once; from the default criteria this leaves no group chosen.
         for (Gtk::CheckButton* g : {&d.ChkGrp1, &d.ChkGrp2, &d.ChkGrp3}) Cliquer(*g);
       },
       "Vous devez choisir au moins un groupe.", [](TFrmVbSearchOption& d) -> Gtk::Widget* { return &d.ChkGrp1; }},
      {"pronominal with avoir",
       [](TFrmVbSearchOption& d) {
         Cliquer(d.ChkPronominal);
         Cliquer(d.RdAuxAvoir);
       },
       "Un verbe pronominal ou réciproque se conjugue avec être.",
       [](TFrmVbSearchOption& d) -> Gtk::Widget* { return &d.RdAuxAvoir; }},
      {"pronominal with avoir et être",
       [](TFrmVbSearchOption& d) {
         Cliquer(d.ChkPronominal);
         Cliquer(d.RdAuxAvoirEtEtre);
       },
       "Un verbe pronominal ou réciproque se conjugue avec être.",
       [](TFrmVbSearchOption& d) -> Gtk::Widget* { return &d.RdAuxAvoirEtEtre; }},
      {"bad pattern", [](TFrmVbSearchOption& d) { d.edPatternGrep.set_text("  a[b "); }, "Le crochet fermant manque.",
       [](TFrmVbSearchOption& d) -> Gtk::Widget* { return &d.edPatternGrep; }},
  };
  DansLaSelection([&](TFrmSelVb& s) {
    // Every case opens a fresh dialog from the same selection window. A refusal keeps the dialog
    // shown, with focus on the control at fault.
    for (const TCas& c : cas)
      DansLesOptions(s, [&](TFrmVbSearchOption& d) {
        c.Saisir(d);
        Cliquer(d.btnValider);
        // Message empties the recorded list, so each case sees only its own refusal.
        EXPECT_EQ(Message(), c.Message) << c.Nom;
        EXPECT_TRUE(d.get_visible()) << c.Nom;
        EXPECT_EQ(d.get_focus(), c.Focus(d)) << c.Nom;
        // Only the pattern case also checks that the blanks around "  a[b " were trimmed in the
        // entry itself.
        if (c.Focus(d) == &d.edPatternGrep) {
          EXPECT_EQ(d.edPatternGrep.get_text(), "a[b") << "trimmed in the edit";
        }
      });
    // After all refusals nothing was applied: the criteria are still the defaults and the list
    // still holds every verb.
    EXPECT_EQ(CriteresRecherche, CriteresParDefaut);
    EXPECT_EQ(s.NombreElements(), ListeVerbes.Count());
  });
}

TEST_F(Recherche, OptionsAccepteesFiltrentLaListe) {
  DansLaSelection([&](TFrmSelVb& s) {
    // Essentially pronominal with Etre, or with Avoir ou être, is accepted; blanks are no pattern.
    for (bool etre : {true, false}) {
      DansLesOptions(s, [&](TFrmVbSearchOption& d) {
        // Effacer comes first, because the criteria set in the previous round are still in force.
        Cliquer(d.btnEffacer);
        Cliquer(d.ChkPronominal);
        Cliquer(etre ? d.RdAuxEtre : d.RdAuxAvoirOuEtre);
        // A pattern of blanks only, which is stored as an empty form, as checked below.
        d.edPatternGrep.set_text("   ");
        // Enter validates like btnValider, and the dialog closes.
        Touche(d, GDK_Return);
        EXPECT_FALSE(d.get_visible());
      });
      EXPECT_EQ(Message(), "");
      EXPECT_EQ(CriteresRecherche.AttributsRequis, AttrEssentPronominal);
      EXPECT_EQ(CriteresRecherche.CritereAuxiliaire, etre ? gauxEtre : gauxAvoirOuEtre);
      EXPECT_EQ(CriteresRecherche.FormeRecherchee, "");
      ASSERT_GT(s.NombreElements(), 0);
      // Only the first and last entries are checked. Each must end with the ")" of a pronominal
      // mark such as "absenter (s')".
      for (int i : {0, s.NombreElements() - 1}) EXPECT_TRUE(s.Element(i).ends_with(")")) << s.Element(i);
      EXPECT_EQ(s.TexteLigneStatut(), "Sélectionnez un verbe.");
    }
    // Alt+R opens it too. The pattern finds a pronominal verb under its mark.
    Dans<TFrmVbSearchOption>([&] { Touche(s, GDK_r, GDK_MOD1_MASK); },
                             [&](TFrmVbSearchOption& d) {
                               Cliquer(d.btnEffacer);
                               // Unchecking groups 2 and 3 after Effacer leaves group 1, which
                               // gLbGroupe shows below.
                               Cliquer(d.ChkGrp2);
                               Cliquer(d.ChkGrp3);
                               d.edPatternGrep.set_text("abs*");
                               Cliquer(d.btnValider);
                             });
    std::vector<std::string> elements;
    for (int i = 0; i < s.NombreElements(); ++i) elements.push_back(s.Element(i));
    EXPECT_EQ(elements,
              (std::vector<std::string>{"absconder", "absconser", "absenter (s')", "absolutiser", "absorber"}));
    // The count label and the labels for group and form show the filter in force.
    EXPECT_EQ(s.lbNbVerbe.get_text(), "5");
    EXPECT_EQ(s.gLbGroupe.get_text(), AvecInsecables("Groupe~: 1."));
    EXPECT_EQ(s.gLbForme.get_text(), "abs*");
  });
}

TEST_F(Recherche, EffacerPuisAnnulerGardeLesCriteresParDefaut) {
  DansLaSelection([&](TFrmSelVb& s) {
    DansLesOptions(s, [&](TFrmVbSearchOption& d) {
      d.edPatternGrep.set_text("abs*");
      Cliquer(d.btnValider);
    });
    const int filtres = s.NombreElements();
    // The pattern must have shortened the list; otherwise the later comparisons with the full
    // count would prove nothing.
    ASSERT_LT(filtres, 20);
    DansLesOptions(s, [&](TFrmVbSearchOption& d) {
      Cliquer(d.ChkTransitifD);
      Cliquer(d.RdAuxEtre);
      // Effacer resets the shared criteria at once, not only the controls, and brings focus back
      // to the first group box.
      Cliquer(d.btnEffacer);
      EXPECT_EQ(CriteresRecherche, CriteresParDefaut) << "at once";
      EXPECT_EQ(d.edPatternGrep.get_text(), "");
      EXPECT_EQ(d.ChkTransitifD.Etat(), ecGrisee);
      EXPECT_TRUE(d.RdAuxAvoirOuEtre.get_active());
      EXPECT_EQ(d.get_focus(), &d.ChkGrp1);
      Cliquer(d.btnAnnuler);
    });
    // Annuler closes without restoring the criteria from before Effacer, and without refiltering
    // the list.
    EXPECT_EQ(CriteresRecherche, CriteresParDefaut) << "Annuler does not bring the old criteria back";
    EXPECT_EQ(s.NombreElements(), filtres) << "the list changes only at the next filtering";
    // Escape closes the dialog like Annuler, and the list is still the filtered one.
    DansLesOptions(s, [&](TFrmVbSearchOption& d) { Touche(d, GDK_Escape); });
    EXPECT_EQ(s.NombreElements(), filtres);
    // Validating the default criteria refilters: every verb comes back and the form label reads
    // "aucune".
    DansLesOptions(s, [&](TFrmVbSearchOption& d) { Cliquer(d.btnValider); });
    EXPECT_EQ(s.NombreElements(), ListeVerbes.Count());
    EXPECT_EQ(s.gLbForme.get_text(), "aucune");
  });
}

TEST_F(Recherche, MotifEnMinusculesEtCaracteresSpeciaux) {
  DansLaSelection([&](TFrmSelVb& s) {
    // Alt+D shows the special characters bar in the selection window, and the dialog opens with
    // its bar in the same state.
    Touche(s, GDK_d, GDK_MOD1_MASK);
    DansLesOptions(s, [&](TFrmVbSearchOption& d) {
      EXPECT_TRUE(d.clbSpecialChars.get_visible()) << "shown as the selection window's bar";
      d.edPatternGrep.grab_focus();
      // Capitals typed into the pattern come out in lower case and '?' is kept, so C R ? E R gives
      // "cr?er".
      for (guint touche : {GDK_C, GDK_R, GDK_question, GDK_E, GDK_R}) Touche(d, touche);
      EXPECT_EQ(d.edPatternGrep.get_text(), "cr?er");
      // With the cursor after "cr", button 1 of the bar inserts its character there, giving
      // "cré?er", and moves the cursor past it to 3.
      d.edPatternGrep.set_position(2);
      Cliquer(*dynamic_cast<Gtk::Button*>(d.clbSpecialChars.Bouton(1).get_child()));
      EXPECT_EQ(d.edPatternGrep.get_text(), "cré?er");
      EXPECT_EQ(d.edPatternGrep.get_position(), 3);
      // The dialog's own tool button hides its bar.
      CliquerOutil(d.tlbbtnSpecialChars);
      EXPECT_FALSE(d.clbSpecialChars.get_visible());
      // The entry keeps at most 35 characters: 40 are set and 35 remain.
      d.edPatternGrep.set_text(std::string(40, 'a'));
      EXPECT_EQ(d.edPatternGrep.get_text(), std::string(35, 'a'));
    });
    // After a second Alt+D in the selection window, the dialog opens without the bar.
    Touche(s, GDK_d, GDK_MOD1_MASK);
    DansLesOptions(s, [&](TFrmVbSearchOption& d) { EXPECT_FALSE(d.clbSpecialChars.get_visible()); });
  });
}

// A desktop panel as a window manager publishes it: the work area of the screen.
class TZoneDeTravail {
 public:
  // _NET_WORKAREA holds four 32-bit CARDINALs on the root window. GDK takes format-32 data as an
  // array of long, hence the long array. The sync puts the property on the server before any
  // window is placed.
  TZoneDeTravail(long gauche, long haut, long largeur, long hauteur) {
    const long zone[] = {gauche, haut, largeur, hauteur};
    gdk_property_change(Racine(), Nom(), gdk_atom_intern_static_string("CARDINAL"), 32, GDK_PROP_MODE_REPLACE,
                        reinterpret_cast<const guchar*>(zone), 4);
    gdk_display_sync(gdk_display_get_default());
  }
  // Deleting the property when the object goes out of scope keeps this work area from reaching
  // other tests.
  ~TZoneDeTravail() { gdk_property_delete(Racine(), Nom()); }

 private:
  static GdkWindow* Racine() { return gdk_get_default_root_window(); }
  static GdkAtom Nom() { return gdk_atom_intern_static_string("_NET_WORKAREA"); }
};

// The selection window (and the main window under it) follows the dialog while the dialog
// keeps its left and bottom edges in the work area.
TEST_F(Recherche, LaSelectionSuitLesOptions) {
  // A work area from x 40 to 1280 and from y 0 to 924: the left 40 pixels and anything below 924
  // lie outside it.
  const TZoneDeTravail zone(40, 0, 1240, 924);
  DansLaSelection([&](TFrmSelVb& s) {
    s.move(100, 60);
    ASSERT_TRUE(Attendre([&] { return Position(s) == TPosition{100, 60}; }));
    DansLesOptions(s, [&](TFrmVbSearchOption& d) {
      ASSERT_TRUE(Attendre([&] { return PositionServeur(d) == Centree(d, s); }));
      EXPECT_EQ(Position(s), (TPosition{100, 60})) << "showing the dialog moves nothing";
      int largeur = 0, hauteur = 0;
      d.get_size(largeur, hauteur);
      // Each move and whether the selection window follows it. x 39 puts the left edge one pixel
      // outside the work area, and x 40 puts it right on the edge. y 924 − height + 1 puts the
      // bottom edge at 925, one past the area, and y 924 − height puts it exactly at the bottom.
      const std::pair<TPosition, bool> deplacements[] = {
          {{200, 150}, true},           {{39, 160}, false}, {{40, 170}, true}, {{210, 924 - hauteur + 1}, false},
          {{220, 924 - hauteur}, true},
      };
      // The place the selection and main windows must hold; a refused move leaves it at the last
      // followed place.
      TPosition suivie = Position(s);
      for (const auto& [place, suit] : deplacements) {
        d.move(place.first, place.second);
        // The init-capture copies the current place into the lambda. The dialog must really be
        // there on the server before following is checked.
        ASSERT_TRUE(Attendre([&, place = place] { return PositionServeur(d) == place; }));
        if (suit) suivie = place;
        // The selection window and the main window must both take the dialog's own top-left
        // corner.
        EXPECT_TRUE(Attendre([&] { return Position(s) == suivie && Position(*principale_) == suivie; }))
            << place.first << ", " << place.second;
      }
    });
  });
}

TEST_F(Recherche, CtrlQDansLesOptionsTermineLeProgramme) {
  DansLaSelection([&](TFrmSelVb& s) {
    // Ctrl+Q in the dialog closes it, the selection window and the main window, and leaves
    // DemandeQuitter in the main window's Tag.
    DansLesOptions(s, [&](TFrmVbSearchOption& d) { Touche(d, GDK_q, GDK_CONTROL_MASK); });
    EXPECT_FALSE(s.get_visible());
  });
  EXPECT_FALSE(principale_->get_visible());
  EXPECT_EQ(principale_->Tag, DemandeQuitter);
}

TEST_F(Recherche, RechercheSansResultatEtSesMessages) {
  // Each input is paired with the code whose message MessageRecherche gives for it, from blanks
  // only to a compound form with the wrong auxiliary.
  const std::pair<const char*, int> cas[] = {
      {"   ", crTexteVide},
      {"il est venu hier", crTropDeMots},
      {"xyz aimé", crAuxiliaireInconnu},
      {"aimz", crIntrouvable},
      {"ai aimée", crConfusionAuxiliaire},
      {"suis été aimé", crPremierMotAvoir},
      {"ai eu aimé", crDeuxiemeMotEte},
  };
  DansLaRecherche([&](TFrmDesToInf& r) {
    for (const auto& [forme, code] : cas) {
      Chercher(r, "aime");  // each failed search empties what the last one found
      ASSERT_FALSE(r.Resultats().empty());
      Chercher(r, forme);
      ASSERT_EQ(messages_.Liste.size(), 1u) << forme;
      // The list is read directly rather than through Message, so it is cleared by hand below.
      EXPECT_EQ(messages_.Liste[0].Texte, MessageRecherche(code)) << forme;
      EXPECT_EQ(messages_.Liste[0].Boutons, mbOK);
      // The longest of these messages, to be looked at whole in its box.
      if (code == crPremierMotAvoir) CapturerMessage(r, messages_.Liste[0].Texte, "recherche-premier-mot", messages_);
      messages_.Liste.clear();
      // A failed search empties the results and the details, and hides and disables Conjuguer.
      EXPECT_TRUE(r.Resultats().empty()) << forme;
      EXPECT_TRUE(r.LignesDetail().empty()) << forme;
      EXPECT_FALSE(r.btnConjugue.get_visible() || r.btnConjugue.is_sensitive()) << forme;
      EXPECT_EQ(r.EdDesToSearch.get_text(), code == crTexteVide ? "" : forme) << "only -1 empties the entry";
    }
  });
}

TEST_F(Recherche, ResultatsEtDetailsColoresParVoix) {
  struct TCas {
    const char* Forme;
    std::vector<std::string> Resultats;
    std::vector<std::string> Lignes;  // of the first result
    // Expected background of redResult for the first result, as red, green and blue from 0 to 255.
    // Here Actif gives 191, 223, 191; Pronominal gives 255, 191, 191; and Passif gives 191, 191,
    // 255.
    std::array<int, 3> Fond;
  };
  const TCas cas[] = {
      {"suis",
       {"suivre", "être"},
       {"Actif~: Impératif Présent à la 2e personne du singulier",
        "Actif~: Indicatif Présent à la 1re personne du singulier",
        "Actif~: Indicatif Présent à la 2e personne du singulier"},
       {191, 223, 191}},
      {"absente",
       {"absenter (s')"},
       {"Pronominal~: Impératif Présent à la 2e personne du singulier",
        "Pronominal~: Indicatif Présent à la 1re personne du singulier",
        "Pronominal~: Indicatif Présent à la 3e personne du singulier",
        "Pronominal~: Subjonctif Présent à la 1re personne du singulier",
        "Pronominal~: Subjonctif Présent à la 3e personne du singulier"},
       {255, 191, 191}},
      {"suis contusionnée",
       {"contusionner"},
       {"Passif~: Indicatif Présent à la 1re personne du singulier"},
       {191, 191, 255}},
      {"été", {"être"}, {"Actif~: Participe Passé au masculin-singulier"}, {191, 223, 191}},
  };
  DansLaRecherche([&](TFrmDesToInf& r) {
    for (const TCas& c : cas) {
      Chercher(r, c.Forme);
      EXPECT_TRUE(messages_.Liste.empty()) << c.Forme;
      EXPECT_EQ(r.Resultats(), c.Resultats) << c.Forme;
      // The first result is selected after each search, and its details are filled.
      EXPECT_EQ(r.ResultatSelectionne(), c.Resultats[0]) << c.Forme;
      std::vector<std::string> lignes;
      // Each line goes through InsecablesVisibles so that it compares with the table's "~:"
      // spellings.
      for (const std::string& l : r.LignesDetail()) lignes.push_back(InsecablesVisibles(l));
      EXPECT_EQ(lignes, c.Lignes) << c.Forme;
      // The details are filled even while the details pane is hidden.
      EXPECT_FALSE(r.DetailsVisibles()) << "filled while hidden";
      EXPECT_TRUE(EstCouleur(Fond(r.redResult), c.Fond[0], c.Fond[1], c.Fond[2])) << c.Forme;
      EXPECT_TRUE(r.btnConjugue.get_visible() && r.btnConjugue.is_sensitive());
      EXPECT_EQ(r.EdDesToSearch.get_text(), c.Forme);
    }
    // A click shows the details of another result.
    Chercher(r, "suis");
    // Row 1 with button 1 selects the second result, whose details replace those of the first.
    CliquerLigne(r.LstBInf, 1, 1);
    EXPECT_EQ(r.ResultatSelectionne(), "être");
    EXPECT_EQ(r.LignesDetail(),
              (std::vector<std::string>{AvecInsecables("Actif~: Indicatif Présent à la 1re personne du singulier")}));
    // Pictures of the window without and with details, then of the passive case.
    Capturer(r, "recherche-infinitif-sans-details");
    Cliquer(r.btnDetail);
    Capturer(r, "recherche-infinitif");
    Chercher(r, "suis contusionnée");
    Capturer(r, "recherche-infinitif-passif");
  });
}

TEST_F(Recherche, DetailsRepliesEtRecentres) {
  // The main window is put at a known place, so the centring and the later check that it stays put
  // have a reference.
  principale_->move(200, 150);
  DansLaRecherche([&](TFrmDesToInf& r) {
    EXPECT_EQ(r.btnDetail.get_label(), "_Détails >>");
    EXPECT_FALSE(r.DetailsVisibles());
    ASSERT_TRUE(Attendre([&] { return Position(r) == Centree(r, *principale_); })) << "centred on the main window";
    int largeur = 0, hauteur = 0;
    r.get_size(largeur, hauteur);
    const TPosition principale = Position(*principale_);
    // Reads the current height, since the window resizes when details are shown or hidden.
    auto hauteurActuelle = [&r] {
      int l = 0, h = 0;
      r.get_size(l, h);
      return h;
    };
    // Showing the details makes the window taller and recentres it on the main window. Hiding them
    // brings back the first height and the centred place.
    Cliquer(r.btnDetail);
    EXPECT_EQ(r.btnDetail.get_label(), "<< Sans _détails");
    EXPECT_TRUE(r.DetailsVisibles());
    EXPECT_TRUE(Attendre([&] { return hauteurActuelle() > hauteur && Position(r) == Centree(r, *principale_); }));
    Cliquer(r.btnDetail);
    EXPECT_EQ(r.btnDetail.get_label(), "_Détails >>");
    EXPECT_FALSE(r.DetailsVisibles());
    EXPECT_TRUE(Attendre([&] { return hauteurActuelle() == hauteur && Position(r) == Centree(r, *principale_); }));
    // Compared on the server, so a move requested but not yet made would show.
    EXPECT_EQ(PositionServeur(*principale_), principale) << "the main window stays where it was";
  });
}

// The main window follows the lookup window; a display it asked for carries it along.
TEST_F(Recherche, LesFenetresSuiventLaRecherche) {
  principale_->move(300, 300);
  DansLaRecherche([&](TFrmDesToInf& r) {
    ASSERT_TRUE(Attendre([&] { return Position(r) == Centree(r, *principale_); }));
    const TPosition p = Position(r), m = Position(*principale_);
    // Moving the lookup window by +40, −20 moves the main window by the same amount.
    r.move(p.first + 40, p.second - 20);
    EXPECT_TRUE(Attendre([&] { return Position(*principale_) == TPosition{m.first + 40, m.second - 20}; }));
    r.move(0, 0);  // the main window stops at the edges of the screen
    EXPECT_TRUE(Attendre([&] {
      // The main window goes to its old place minus the lookup window's, with each coordinate
      // clamped at 0. With m at (300, 300) and p at (250, 320), that gives (50, 0).
      return Position(*principale_) == TPosition{std::max(0, m.first - p.first), std::max(0, m.second - p.second)};
    }));
    // A search comes first, so Conjuguer is shown and enabled.
    Chercher(r, "aime");
    Dans<TFrmFlechir>([&] { Cliquer(r.btnConjugue); },
                      [&](TFrmFlechir& f) {
                        // The conjugation window is attached to the main window, and moving it
                        // recentres the lookup window on it.
                        EXPECT_EQ(f.FenetreRattachee, principale_);
                        f.move(200, 100);
                        EXPECT_TRUE(Attendre([&] { return Position(f) == TPosition{200, 100}; }));
                        EXPECT_TRUE(Attendre([&] { return Position(r) == Centree(r, f); }));
                      });
  });
}

TEST_F(Recherche, ConjuguerLeResultatChoisi) {
  DansLaRecherche([&](TFrmDesToInf& r) {
    Chercher(r, "absente");
    Dans<TFrmFlechir>([&] { Cliquer(r.btnConjugue); },
                      [&](TFrmFlechir& f) {
                        // The pronominal result is conjugated under its full infinitive and with
                        // the pronominal voice.
                        EXPECT_EQ(f.gbInfoVerbe.Legende(), "s'absenter");
                        EXPECT_EQ(VoixCourante, vPronominale);
                      });
    // Back from the conjugation window, the lookup window is still shown with its results, and the
    // selection window was never shown.
    EXPECT_TRUE(r.get_visible());
    EXPECT_EQ(r.Resultats(), (std::vector<std::string>{"absenter (s')"})) << "the results stay";
    EXPECT_FALSE(selection_->get_visible());
    EXPECT_EQ(selection_->Tag, 0);

    // The display menu chooses the window "Conjuguer" opens.
    Touche(r, GDK_m, GDK_CONTROL_MASK);
    ASSERT_TRUE(r.PopupShowDes.get_visible());
    EXPECT_TRUE(r.PopupShowDes.mniTemps.get_active());
    r.PopupShowDes.mniMode.activate();
    r.PopupShowDes.popdown();
    EXPECT_EQ(ParamGeneral.Affichage, dcMode);
    Chercher(r, "suis");
    // The second row for "suis" is "être", the verb TFrmFlexMode must receive.
    CliquerLigne(r.LstBInf, 1, 1);
    Dans<TFrmFlexMode>([&] { Cliquer(r.btnConjugue); },
                       [&](TFrmFlexMode& m) {
                         EXPECT_EQ(VerbeCourant.Infinitif, "être");
                         // Ctrl+Q there ends the program from two windows deep.
                         Touche(m, GDK_q, GDK_CONTROL_MASK);
                       });
    EXPECT_FALSE(r.get_visible()) << "the quit request closes the lookup window";
  });
  EXPECT_FALSE(principale_->get_visible());
  EXPECT_EQ(principale_->Tag, DemandeQuitter);
}

TEST_F(Recherche, SaisieDeLaForme) {
  // The new spelling, set before the window opens, shows in its title.
  NouvelleOrthographe = true;
  DansLaRecherche([&](TFrmDesToInf& r) {
    EXPECT_EQ(r.get_title(), "Recherche infinitif (Nouvelle orthographe)");
    EXPECT_EQ(r.get_focus(), &r.EdDesToSearch);
    EXPECT_FALSE(r.btnConjugue.get_visible());
    // Capitals and digits cannot be typed; à, ÿ and ñ can, although the bar has none of them.
    for (guint touche : {GDK_A, GDK_a, GDK_1, GDK_agrave, GDK_ydiaeresis, GDK_ntilde, GDK_apostrophe, GDK_space,
                         GDK_minus, GDK_exclam, GDK_Eacute})
      Touche(r, touche);
    // Of the eleven keys, A, 1, ! and É are refused, and the other seven are kept in order.
    EXPECT_EQ(r.EdDesToSearch.get_text(), "aàÿñ' -");
    // The entry keeps at most 45 characters here.
    r.EdDesToSearch.set_text(std::string(50, 'a'));
    EXPECT_EQ(r.EdDesToSearch.get_text(), std::string(45, 'a'));
    EXPECT_FALSE(r.clbSpecialChars.get_visible());
    EXPECT_EQ(r.tlbbtnSpecialChars.get_child()->get_tooltip_text(), "Liste des caractères spéciaux");
    // The bar is hidden when the window opens. The tool button shows it, and button 1 inserts at
    // the cursor as in the search dialog.
    CliquerOutil(r.tlbbtnSpecialChars);
    ASSERT_TRUE(r.clbSpecialChars.get_visible());
    r.EdDesToSearch.set_text("crer");
    r.EdDesToSearch.set_position(2);
    Cliquer(*dynamic_cast<Gtk::Button*>(r.clbSpecialChars.Bouton(1).get_child()));
    EXPECT_EQ(r.EdDesToSearch.get_text(), "créer");
    EXPECT_EQ(r.EdDesToSearch.get_position(), 3);
  });
}

// Every closing empties the window and releases the search lists.
TEST_F(Recherche, FermerVideLaFenetre) {
  // Escape and Annuler must both empty the window and release the results.
  const std::function<void(TFrmDesToInf&)> fermetures[] = {
      [](TFrmDesToInf& r) { Touche(r, GDK_Escape); },
      [](TFrmDesToInf& r) { Cliquer(r.btnCancel); },
  };
  for (const auto& fermer : fermetures) {
    // Each round opens a new lookup window, which must start empty whatever the previous round
    // found.
    DansLaRecherche([&](TFrmDesToInf& r) {
      EXPECT_EQ(r.EdDesToSearch.get_text(), "");
      EXPECT_TRUE(r.Resultats().empty());
      EXPECT_TRUE(r.LignesDetail().empty());
      Chercher(r, "vis");
      // "vis" gives two results, so there is something to release.
      ASSERT_EQ(r.Resultats().size(), 2u);
      fermer(r);
      EXPECT_FALSE(r.get_visible());
    });
    // After closing, the shared result list is empty and the main window is still visible.
    EXPECT_TRUE(ListeResultats.EstVide());
    EXPECT_TRUE(principale_->get_visible());
  }
}

}  // namespace
