// Consulting a verb as a user does: the selection window with its entries, messages,
// list, summary and criteria panel; the variant window; the three displays with their
// keys, options and display switching; the sentence-form window.
#include <gdk/gdkkeysyms.h>
#include <gtest/gtest.h>

#include <memory>

#include "app/FichierParametres.h"
#include "base/Orthographe.h"
#include "base/Texte.h"
#include "conjugation/FlechirVerbe.h"
#include "display/AffichageModes.h"
#include "display/Constructions.h"
#include "display/InfoVerbe.h"
#include "display/SelectionVerbe.h"
#include "gui/app/FrmTarnel.h"
#include "gui/display/FrmFlexionGlobale.h"
#include "gui/display/FrmFlexionMode.h"
#include "gui/display/FrmFlexionTemps.h"
#include "gui/display/FrmFormePhrase.h"
#include "gui/display/FrmVbSelMorph.h"
#include "gui/display/FrmVerbeSel.h"
#include "gui/display/Memo.h"
#include "lexicon/DescriptionVerbe.h"
#include "lexicon/Lexique.h"
#include "search/LibellesCriteres.h"
#include "search/ParamGrep.h"
#include "tests/gui/support/Gui.h"
#include "tests/gui/support/Programme.h"
#include "tests/support/Insecables.h"

namespace {

using TLignes = std::array<std::string, 6>;

// A drag on the control, by (dx, dy) pixels.
void Glisser(Gtk::Widget& controle, int dx, int dy) {
  // The drag is three synthetic events sent straight to the control's GDK window: a left-button
  // press, one motion and a release. Only root coordinates are filled in, so a handler that
  // measures the drag by the difference in root positions sees exactly (dx, dy). For example,
  // Glisser(c, -30, 20) presses at (100, 100) and moves and releases at (70, 120). FenetreParMode
  // relies on this when it expects the panel's x to shift by -30.
  GdkWindow* fenetre = controle.get_window()->gobj();
  // GdkEvent is a union, so each kind of event must be filled through its own member: motion for
  // GDK_MOTION_NOTIFY, button for the press and the release.
  auto envoyer = [fenetre](GdkEventType type, double x, double y) {
    GdkEvent* e = gdk_event_new(type);
    if (type == GDK_MOTION_NOTIFY) {
      // gdk_event_free releases the event's reference on its window. The reference is taken here
      // so that freeing the event does not drop the widget's own reference on that window.
      e->motion.window = GDK_WINDOW(g_object_ref(fenetre));
      e->motion.send_event = TRUE;
      e->motion.x_root = x;
      e->motion.y_root = y;
      // A device is attached, as on a real pointer event; handlers that query the event's device
      // would otherwise get none.
      e->motion.device = gdk_device_get_core_pointer();
    } else {
      e->button.window = GDK_WINDOW(g_object_ref(fenetre));
      e->button.send_event = TRUE;
      // Button 1 is the primary (left) button, the one a drag handler normally listens for.
      e->button.button = 1;
      e->button.x_root = x;
      e->button.y_root = y;
      e->button.device = gdk_device_get_core_pointer();
    }
    // gtk_main_do_event dispatches the event at once, without going through the event queue. The
    // event can then be freed on the next line.
    gtk_main_do_event(e);
    gdk_event_free(e);
  };
  // The start point (100, 100) only serves as a reference; what the test checks is the move of dx,
  // dy relative to it.
  envoyer(GDK_BUTTON_PRESS, 100, 100);
  envoyer(GDK_MOTION_NOTIFY, 100 + dx, 100 + dy);
  envoyer(GDK_BUTTON_RELEASE, 100 + dx, 100 + dy);
  Traiter();
}

// The window gets the keyboard focus, as a window manager would give it: some controls
// move their cursor only then.
void DonnerFocus(Gtk::Window& fenetre) {
  // The focus-in event is built like the drag events: it holds its own reference on the window,
  // because gdk_event_free releases it. in = TRUE means the window gains the focus rather than
  // loses it.
  GdkEvent* e = gdk_event_new(GDK_FOCUS_CHANGE);
  e->focus_change.window = GDK_WINDOW(g_object_ref(fenetre.get_window()->gobj()));
  e->focus_change.send_event = TRUE;
  e->focus_change.in = TRUE;
  gtk_main_do_event(e);
  gdk_event_free(e);
  Traiter();
}

// The hint of a tool button, which its inner button carries.
std::string Indice(Gtk::ToolItem& outil) { return outil.get_child()->get_tooltip_text(); }

// GDK colours have 16-bit channels, so pure blue is (0, 0, 65535). The foreground of the normal
// state is the one read, as the tests look at a control that is not hovered or selected.
bool EstBleu(Gtk::Widget& controle) {
  const Gdk::Color c = controle.get_style()->get_fg(Gtk::STATE_NORMAL);
  return c.get_red() == 0 && c.get_green() == 0 && c.get_blue() == 65535;
}

// Every character of the memo lies within its visible width and, once scrolled to, its
// visible height: a long line wraps and the box scrolls rather than cutting it.
void VerifierRienNestCoupe(Gtk::TextView& memo, const std::string& quoi) {
  // Each character's rectangle from get_iter_location is in buffer coordinates. Its right edge
  // must not pass the right edge of the visible rectangle, so a line that overflows horizontally
  // fails.
  const Glib::RefPtr<Gtk::TextBuffer> tampon = memo.get_buffer();
  Gdk::Rectangle visible;
  memo.get_visible_rect(visible);
  auto* defilement = dynamic_cast<Gtk::ScrolledWindow*>(memo.get_parent());
  // Inside a scrolled window, the upper bound of the vertical adjustment is the full scrollable
  // height, so text below the view still passes when it can be scrolled to. Without a scrolled
  // parent, the dynamic_cast yields null and the bottom of the visible rectangle is the limit.
  const double bas = defilement ? defilement->get_vadjustment()->get_upper() : visible.get_y() + visible.get_height();
  for (Gtk::TextIter i = tampon->begin(); !i.is_end(); i.forward_char()) {
    Gdk::Rectangle r;
    memo.get_iter_location(i, r);
    // ASSERT returns from this helper at the first character that is cut. The message names the
    // case and the whole raw memo line, so one failure shows where it happened.
    ASSERT_LE(r.get_x() + r.get_width(), visible.get_x() + visible.get_width())
        << quoi << " : « " << LigneMemo(memo, i.get_line()) << " »";
    ASSERT_LE(r.get_y() + r.get_height(), bas) << quoi << " : « " << LigneMemo(memo, i.get_line()) << " »";
  }
}

class Consulter : public TProgrammeGui {
 protected:
  // Reads the first six memo lines, one per person, into a fixed array. Missing lines come back as
  // whatever LigneMemo gives for them, and the expected values compare them to "".
  static TLignes Lignes(Gtk::TextView& memo) {
    TLignes lignes;
    for (int k = 0; k < 6; ++k) lignes[static_cast<std::size_t>(k)] = LigneMemo(memo, k);
    return lignes;
  }
  // The position of the item in the selection window's list.
  static int Position(TFrmSelVb& s, const std::string& element) {
    // A linear scan over the list's items in display order. It returns -1 when the text is not
    // found, so a missing verb makes the later row lookups fail rather than hit another row.
    for (int i = 0; i < s.NombreElements(); ++i)
      if (s.Element(i) == element) return i;
    return -1;
  }
  // The line as a user reads it, without the column padding.
  static std::string Ligne(Gtk::TextView& memo, int ligne) { return CompacterForme(LigneMemo(memo, ligne)); }
  // The caption of the gbCnj frame is used as the tense display's title. The static_cast requires
  // that caption widget to be a Gtk::Label.
  static std::string Titre(TFrmFlechir& f) { return static_cast<Gtk::Label*>(f.gbCnj.get_label_widget())->get_text(); }
};

TEST_F(Consulter, Captures) {
  // Alt+V and Alt+S are each pressed twice: once to show the summary or the criteria panel for its
  // capture, and once more to hide it before the next state.
  DansLaSelection([&](TFrmSelVb& s) {
    s.EdSelVerb.set_text("aimer");
    Touche(s, GDK_v, GDK_MOD1_MASK);
    Capturer(s, "selection");
    Touche(s, GDK_v, GDK_MOD1_MASK);
    Touche(s, GDK_s, GDK_MOD1_MASK);
    Capturer(s, "selection-criteres");
    Touche(s, GDK_s, GDK_MOD1_MASK);
    Valider<TFrmFlechir>(s, "aimer", [&](TFrmFlechir& f) {
      Capturer(f, "temps-aimer");
      // F8 opens the sentence-form window from the tense display. Dans runs the key, then the
      // check on the window that it opens.
      Dans<TFrmFormeDes>([&] { Touche(f, GDK_F8); }, [&](TFrmFormeDes& d) { Capturer(d, "forme-interrogative"); });
    });
    Valider<TFrmFlechir>(s, "pleuvoir", [&](TFrmFlechir& f) { Capturer(f, "temps-pleuvoir"); });
    // The display kind is chosen from ParamGeneral.Affichage at validation time. Switching it to
    // dcMode here, and to dcGlobal below, is why the next Valider calls expect TFrmFlexMode, then
    // TFrmFlexGlobale.
    ParamGeneral.Affichage = dcMode;
    Valider<TFrmFlexMode>(s, "se laver", [&](TFrmFlexMode& m) {
      Touche(m, GDK_F7);
      Capturer(m, "mode-se-laver-negative");
      Touche(m, GDK_v, GDK_MOD1_MASK);
      Capturer(m, "mode-se-laver-information");
    });
    Valider<TFrmFlexMode>(s, "pleuvoir", [&](TFrmFlexMode& m) { Capturer(m, "mode-pleuvoir"); });
    ParamGeneral.Affichage = dcGlobal;
    Valider<TFrmFlexGlobale>(s, "aller", [&](TFrmFlexGlobale& g) {
      Touche(g, GDK_F11);
      Capturer(g, "globale-aller-feminin");
    });
    Valider<TFrmFlexGlobale>(s, "pleuvoir", [&](TFrmFlexGlobale& g) { Capturer(g, "globale-pleuvoir"); });
  });
}

TEST_F(Consulter, SaisiesRefuseesAvecLeurMessage) {
  struct TCas {
    const char* Saisie;
    const char* Message;
  };
  // Each refused entry is paired with the one message it must raise. Blank input, bad hyphens or
  // apostrophes, a non-verb, a wrong ending, an unlisted type and a forbidden pronominal use each
  // have their own case.
  const TCas cas[] = {
      {"", "Vous devez choisir un verbe."},
      {"   ", "Vous devez choisir un verbe."},
      {"aujourd'hui", "Ce verbe n'est pas correctement saisi."},
      {"porte monnaie", "Ce verbe n'est pas correctement saisi."},
      {"-aimer", "Ce verbe n'est pas correctement saisi."},
      {"sur--aimer", "Ce verbe n'est pas correctement saisi."},
      {"ami", "Ce n'est probablement pas un verbe."},
      {"amical", "Un verbe à l'infinitif se termine par~:\n er\n ir\n ïr\n re."},
      {"tweetir", "Ce type de verbe doit appartenir à la liste."},
      {"se périr", "Ce verbe ne se conjugue pas\nà la voix pronominale."},
  };
  DansLaSelection([&](TFrmSelVb& s) {
    for (const TCas& c : cas) {
      // The message list is cleared for each case, so the size check counts only the message that
      // this entry raised.
      messages_.Liste.clear();
      s.EdSelVerb.set_text(c.Saisie);
      Touche(s, GDK_Return);
      // For every refusal, exactly one OK-only message appears, the focus goes back to the entry,
      // and the tense display stays hidden.
      ASSERT_EQ(messages_.Liste.size(), 1u) << c.Saisie;
      EXPECT_EQ(messages_.Liste[0].Texte, AvecInsecables(c.Message));
      EXPECT_EQ(messages_.Liste[0].Boutons, mbOK);
      EXPECT_TRUE(s.EdSelVerb.has_focus()) << c.Saisie;
      EXPECT_FALSE(temps_->get_visible());
    }
  });
}

// The entry takes lower-case letters of verbs only, 25 at most, and the special letters.
TEST_F(Consulter, SaisieFiltreeEtCaracteresSpeciaux) {
  DansLaSelection([&](TFrmSelVb& s) {
    // The filter lowers capitals and drops what no verb holds. In S e space L 5 a ! v e r, the
    // letters S and L become s and l, while 5 and ! are dropped, leaving "se laver".
    for (guint touche : {GDK_S, GDK_e, GDK_space, GDK_L, GDK_5, GDK_a, GDK_exclam, GDK_v, GDK_e, GDK_r})
      Touche(s, touche);
    EXPECT_EQ(s.EdSelVerb.get_text(), "se laver");
    // 30 letters are set but only the first 25 are kept, the entry's limit.
    s.EdSelVerb.set_text(std::string(30, 'a'));
    EXPECT_EQ(s.EdSelVerb.get_text(), std::string(25, 'a'));
    s.EdSelVerb.set_text("crer");
    EXPECT_FALSE(s.clbSpecialChars.get_visible());
    Touche(s, GDK_d, GDK_MOD1_MASK);
    ASSERT_TRUE(s.clbSpecialChars.get_visible());
    // The cursor stands after "cr". The special character of button 1 is inserted there, giving
    // "créer", and the cursor moves past it to position 3.
    s.EdSelVerb.set_position(2);
    Cliquer(*dynamic_cast<Gtk::Button*>(s.clbSpecialChars.Bouton(1).get_child()));
    EXPECT_EQ(s.EdSelVerb.get_text(), "créer");
    EXPECT_EQ(s.EdSelVerb.get_position(), 3);
  });
}

TEST_F(Consulter, SaisiesAffichees) {
  struct TCas {
    const char* Saisie;
    const char* Verbe;  // the information box's caption
    TVoix Voix;
    int Ligne;
    const char* Forme;
  };
  // Line is the memo row checked: 0 for the first person singular, 3 for the first person plural.
  // A missing "se" or "s'" in the entry is added back, as with "absenter", and surrounding spaces
  // are trimmed.
  const TCas cas[] = {
      {"  aimer ", "aimer", vActive, 0, "j' aime"},
      {"se laver", "laver", vPronominale, 0, "je me lave"},
      {"s'absenter", "s'absenter", vPronominale, 0, "je m' absente"},
      {"se absenter", "s'absenter", vPronominale, 0, "je m' absente"},
      {"absenter", "s'absenter", vPronominale, 0, "je m' absente"},
      {"s'en aller", "aller", vPronominale, 3, "nous nous en allons"},
      {"s'entr'appeler", "s'entr'appeler", vPronominale, 3, "nous nous entr'appelons"},
      {"entr'appeler", "s'entr'appeler", vPronominale, 3, "nous nous entr'appelons"},
      {"tarner", "tarner", vActive, 0, "je tarne"},
  };
  DansLaSelection([&](TFrmSelVb& s) {
    for (const TCas& c : cas)
      Valider<TFrmFlechir>(s, c.Saisie, [&](TFrmFlechir& f) {
        EXPECT_EQ(f.gbInfoVerbe.Legende(), c.Verbe) << c.Saisie;
        EXPECT_EQ(VoixCourante, c.Voix) << c.Saisie;
        EXPECT_EQ(Titre(f),
                  std::string("Présent de l'Indicatif à la voix ") + (c.Voix == vActive ? "active" : "pronominale"));
        EXPECT_EQ(Ligne(f.memDesinence, c.Ligne), c.Forme) << c.Saisie;
        EXPECT_TRUE(TableConjugaisonCopie.has_value());
        // Only the unknown verb "tarner" has an expected usage text. For a known verb the expected
        // value is the field's own text, so that check constrains nothing, and the blue colour
        // must then be absent.
        const bool inconnu = c.Saisie == std::string("tarner");
        EXPECT_EQ(f.gbInfoVerbe.ZnEmploi1.get_text(),
                  inconnu ? "INCONNU (verbe non référencé)" : f.gbInfoVerbe.ZnEmploi1.get_text());
        EXPECT_EQ(EstBleu(f.gbInfoVerbe.ZnEmploi1), inconnu) << c.Saisie;
        if (inconnu) {
          EXPECT_EQ(f.gbInfoVerbe.ZnParticularite1.get_text(), "Aucune");
        }
      });
    // Once each display has closed, the copy of the conjugation table is gone again. The entry has
    // also been emptied and no message was raised.
    EXPECT_FALSE(TableConjugaisonCopie.has_value()) << "the copy lives as long as the display";
    EXPECT_EQ(s.EdSelVerb.get_text(), "");
    EXPECT_TRUE(messages_.Liste.empty());
  });
}

TEST_F(Consulter, ChoixMorphologique) {
  DansLaSelection([&](TFrmSelVb& s) {
    // "payer" has two spellings, so validating it opens the morphological choice before any
    // display.
    Dans<TFrmSelMorph>(
        [&] {
          s.EdSelVerb.set_text("payer");
          Touche(s, GDK_Return);
        },
        [&](TFrmSelMorph& m) {
          EXPECT_EQ(m.get_title(), "Choix morphologique");
          EXPECT_EQ(m.LigneStatut.get_text(), "Choisissez la forme qui vous convient.");
          EXPECT_EQ(m.cbVerbe.get_active_text(), "1- forme en ..ai..");
          m.cbVerbe.set_active(1);
          EXPECT_EQ(m.cbVerbe.get_active_text(), "2- forme en ..ay..");
          Capturer(m, "choix-morphologique");
          // Cancelling the choice ends the validation: no display opens and no message is raised.
          Cliquer(m.btnCancel);
        });
    EXPECT_FALSE(temps_->get_visible()) << "cancelled: nothing is displayed";
    EXPECT_TRUE(messages_.Liste.empty());
    // For each spelling, a handler waits for the choice window, picks the variant and presses the
    // validate button. The tense display that follows must show the matching first person: variant
    // 0 gives "je paie", variant 1 gives "je paye".
    for (int variante : {0, 1}) {
      bool choisi = false, affiche = false;
      QuandOuverte<TFrmSelMorph>(
          [&](TFrmSelMorph& m) {
            m.cbVerbe.set_active(variante);
            m.btnValidate.clicked();
          },
          choisi);
      Valider<TFrmFlechir>(s, "payer", [&](TFrmFlechir& f) {
        affiche = true;
        EXPECT_EQ(Ligne(f.memDesinence, 0), variante == 0 ? "je paie" : "je paye");
      });
      EXPECT_TRUE(choisi && affiche) << variante;
    }
  });
}

TEST_F(Consulter, ListeRechercheIncrementaleEtResume) {
  DansLaSelection([&](TFrmSelVb& s) {
    EXPECT_EQ(s.NombreElements(), ListeVerbes.Count());
    EXPECT_EQ(s.lbNbVerbe.get_text(), TexteNombreVerbes(static_cast<std::size_t>(s.NombreElements())));
    EXPECT_EQ(s.TexteLigneStatut(), "Sélectionnez un verbe.");
    // Typing "abse" one key at a time moves the selection to the first item that begins with those
    // letters, "absenter (s')".
    for (guint touche : {GDK_a, GDK_b, GDK_s, GDK_e}) Touche(s, touche);
    const int absenter = Position(s, "absenter (s')");
    EXPECT_EQ(s.ElementSelectionne(), "absenter (s')");
    Gdk::Rectangle cellule;
    s.lstbVerbe.get_cell_area(Gtk::TreePath(std::to_string(absenter)), *s.lstbVerbe.get_column(0), cellule);
    // The selected row's cell lies less than one row height from the top of the view, so the list
    // has scrolled the hit to the top.
    EXPECT_LT(std::abs(cellule.get_y()), cellule.get_height()) << "the hit is the top item";

    // Alt+V: the summary stays, and follows the selection.
    Touche(s, GDK_v, GDK_MOD1_MASK);
    ASSERT_TRUE(s.ResumeVisible());
    EXPECT_EQ(s.ZnGroupe.get_text(), "1");
    EXPECT_EQ(s.ZnAux.get_text(), "être");
    EXPECT_EQ(s.ZnNotes.get_text(), "essentiellement pronominal");
    TInfoVerbe absente;
    ChercherVerbe(absente, "absenter (s')");
    // The constructions shown in the summary come from the verb's Complement field. A zero there
    // would make the comparison with LignesConstructions meaningless, so the test stops first.
    ASSERT_NE(absente.Param.Complement, 0) << "s'absenter has its constructions";
    EXPECT_EQ(s.RichEdit1.get_buffer()->get_text(), LignesConstructions(absente.Param.Complement));
    // The window is given the focus before the list takes it, because the list moves its cursor on
    // Down only once its window has the focus.
    DonnerFocus(s);
    s.lstbVerbe.grab_focus();
    Touche(s, GDK_Down);
    const std::string suivant = s.Element(absenter + 1);
    EXPECT_EQ(s.ElementSelectionne(), suivant);
    // Moving down one row acts as a click: the entry takes the infinitive form of the new item,
    // and the summary's notes follow it.
    EXPECT_EQ(s.EdSelVerb.get_text(), InfinitifPronominal(suivant)) << "a new selection is a click";
    TInfoVerbe verbe;
    ChercherVerbe(verbe, suivant);
    EXPECT_EQ(s.ZnNotes.get_text(), ResumeVerbe(verbe).Notes);
    s.EdSelVerb.set_text("zzz");
    EXPECT_FALSE(s.ResumeVisible()) << "a text that begins no item hides the summary";

    // The right button held on the selected item shows its summary, released hides it.
    s.EdSelVerb.set_text("hurler");
    // Button 3 is the right button. It is pressed on the "hurler" row and then released over row
    // 0, which hides the summary wherever the release happens.
    CliquerLigne(s.lstbVerbe, Position(s, "hurler"), 3, Appui);
    ASSERT_TRUE(s.ResumeVisible());
    EXPECT_EQ(s.ZnNotes.get_text(), "transitif direct\nintransitif\nH aspiré");
    CliquerLigne(s.lstbVerbe, 0, 3, Relache);
    EXPECT_FALSE(s.ResumeVisible());

    // A click puts the item in the entry, a double click validates it.
    s.EdSelVerb.set_text("ab");
    // A single click writes the infinitive "s'absenter" into the entry. The double click on the
    // same row then validates it and opens the tense display.
    CliquerLigne(s.lstbVerbe, absenter, 1);
    EXPECT_EQ(s.EdSelVerb.get_text(), "s'absenter");
    Dans<TFrmFlechir>([&] { CliquerLigne(s.lstbVerbe, absenter, 1, DoubleClic); },
                      [&](TFrmFlechir& f) { EXPECT_EQ(f.gbInfoVerbe.Legende(), "s'absenter"); });
  });
}

TEST_F(Consulter, PanneauDesCriteresEtMenuDesAffichages) {
  DansLaSelection([&](TFrmSelVb& s) {
    EXPECT_FALSE(s.pnlGrep.get_visible());
    // With the panel shown, the labels give the default criteria: every group, both auxiliaries,
    // frequency inactive and no form.
    Touche(s, GDK_s, GDK_MOD1_MASK);
    ASSERT_TRUE(s.pnlGrep.get_visible());
    EXPECT_EQ(s.gLbGroupe.get_text(), AvecInsecables("Groupe~: 1, 2, 3."));
    EXPECT_EQ(s.gLbAux.get_text(), AvecInsecables("Auxiliaire~: avoir ou être"));
    EXPECT_EQ(s.gLbFrequence.get_text(), "non actif");
    EXPECT_EQ(s.gLbForme.get_text(), "aucune");
    Cliquer(*dynamic_cast<Gtk::Button*>(s.ToolBtGrep.get_child()));
    EXPECT_FALSE(s.pnlGrep.get_visible());

    // Ctrl+M opens the display menu. The tense display is checked by default, and all three
    // entries can be chosen on this screen size.
    Touche(s, GDK_m, GDK_CONTROL_MASK);
    ASSERT_TRUE(s.PopUpShowDes.get_visible());
    EXPECT_TRUE(s.PopUpShowDes.mniTemps.get_active());
    for (Gtk::CheckMenuItem* article : {&s.PopUpShowDes.mniTemps, &s.PopUpShowDes.mniMode, &s.PopUpShowDes.mniGlobal})
      EXPECT_TRUE(article->is_sensitive()) << "a 1280-pixel screen admits every display";
    // Choosing the global display from the menu stores dcGlobal in the settings, which rules the
    // next validation.
    s.PopUpShowDes.mniGlobal.activate();
    s.PopUpShowDes.popdown();
    EXPECT_EQ(ParamGeneral.Affichage, dcGlobal);
  });
}

// Switching the display inside a display reopens the other one on the same table.
TEST_F(Consulter, BasculeDesAffichagesSansNouvelleConjugaison) {
  // Each flag is set once the nested handler sees its window: the global display, then the mode
  // display, then the tense display again. The final check proves the whole round trip happened.
  bool globale = false, mode = false, retour = false;
  DansLaSelection([&](TFrmSelVb& s) {
    Valider<TFrmFlechir>(s, "aimer", [&](TFrmFlechir& f) {
      // Changing a cell of the table in place is the marker here. Any display that still shows
      // "adore" reused this table instead of conjugating the verb again.
      TableConjugaison[TpIndPre][pJe] = "j'    adore";  // a new conjugation would undo this
      QuandOuverte<TFrmFlexGlobale>(
          [&](TFrmFlexGlobale& g) {
            EXPECT_EQ(LigneMemo(g.Memo(TpIndPre), 0), "j'adore");
            // A display opened from another display stays attached to the selection window, not to
            // the tense display it replaced.
            EXPECT_EQ(g.FenetreRattachee, &s);
            QuandOuverte<TFrmFlexMode>(
                [&](TFrmFlexMode& m) {
                  EXPECT_EQ(LigneMemo(m.memTemps[0], 0), "j'adore");
                  // Choosing the display that is already shown does nothing, so the mode window
                  // stays open.
                  m.PopupShowDes.mniMode.activate();
                  EXPECT_TRUE(m.get_visible()) << "the display already shown stays";
                  // The handler for the tense display is registered before mniTemps is activated,
                  // because the activation opens that display at once.
                  QuandOuverte<TFrmFlechir>([&](TFrmFlechir& t) { EXPECT_EQ(Ligne(t.memDesinence, 0), "j' adore"); },
                                            retour);
                  m.PopupShowDes.mniTemps.activate();
                },
                mode);
            g.PopupShowDes.mniMode.activate();
          },
          globale);
      // Switching away hides the tense display. The global display then opens on the same table.
      f.PopupShowDes.mniGlobal.activate();
      EXPECT_FALSE(f.get_visible());
    });
  });
  EXPECT_TRUE(globale && mode && retour);
  // The last switch chose the tense display, so that choice is what remains in the settings.
  EXPECT_EQ(ParamGeneral.Affichage, dcTense);
}

TEST_F(Consulter, TempsTouchesEtOptions) {
  DansLaSelection([&](TFrmSelVb& s) {
    Valider<TFrmFlechir>(s, "aimer", [&](TFrmFlechir& f) {
      EXPECT_EQ(f.TexteLigneStatut(), "Choisissez le temps en cliquant dessus.");
      EXPECT_EQ(Indice(f.tlbtNegative), "forme négative (F7)");
      EXPECT_EQ(Indice(f.tlbtPassif), "passive (F5)");
      EXPECT_EQ(Indice(f.tlbtQuitter), "Quitter (Alt+Q)");
      // The tense buttons carry only the tense name in their hint, while the toolbar hints name
      // their key.
      EXPECT_EQ(f.sbTemps[TpCndPf2]->get_tooltip_text(), "Passé 2e forme");
      EXPECT_FALSE(f.pnlAuxiliaire.get_visible()) << "aimer takes avoir only";
      Touche(f, GDK_s);
      EXPECT_EQ(Titre(f), "Passé simple de l'Indicatif à la voix active");
      // The key "1" selects the first-form past, which the indicative does not have, so the tense
      // shown stays the passé simple. In the conditional, the same key selects it.
      Touche(f, GDK_1);
      EXPECT_EQ(f.TempsAffiche(), TpIndPsi) << "no such button in the indicative";
      Cliquer(*f.sbTemps[TpCndPre]);
      EXPECT_EQ(f.BoiteModeActive(), ModeCnd);
      Touche(f, GDK_1);
      EXPECT_EQ(Titre(f), "Passé 1re forme du Conditionnel à la voix active");
      Cliquer(*f.sbTemps[TpIndPre]);

      // F12 toggles the order of the pronouns. The third line then holds the third person plural:
      // the raw memo line is "ils   aiment", with its column padding.
      Touche(f, GDK_F12);
      EXPECT_EQ(Lignes(f.memDesinence)[3], "ils   aiment");
      EXPECT_TRUE(f.tlbtOrdrePronom.get_active());
      Cliquer(*f.sbTemps[TpImpPre]);
      EXPECT_EQ(Ligne(f.memDesinence, 3), "aimons") << "the imperative keeps its order";
      // F12 and then F11 are pressed twice in all, so order and gender end up as they began.
      Touche(f, GDK_F12);
      Cliquer(*f.sbTemps[TpIndPre]);
      Touche(f, GDK_F11);
      EXPECT_EQ(Ligne(f.memDesinence, 2), "elle aime");
      EXPECT_EQ(Ligne(f.memDesinence, 5), "elles aiment");
      EXPECT_TRUE(f.tlbtGenrePronom.get_active());
      Touche(f, GDK_F11);
      EXPECT_EQ(Ligne(f.memDesinence, 2), "il aime");

      // F5 switches to the passive and F4 back to the active. The avoir button is hidden in the
      // passive, as the passive is built with être.
      Touche(f, GDK_F5);
      EXPECT_EQ(Titre(f), "Présent de l'Indicatif à la voix passive");
      EXPECT_EQ(Ligne(f.memDesinence, 0), "je suis aimé");
      EXPECT_TRUE(f.tlbtPassif.get_active());
      EXPECT_FALSE(f.tlbtAvoir.get_visible());
      Touche(f, GDK_F4);
      EXPECT_EQ(Ligne(f.memDesinence, 0), "j' aime");
      // The hint of a line is its negative form.
      EXPECT_EQ(LigneMemo(f.memDesinence, 0), "j'    aime");
    });
    Valider<TFrmFlechir>(s, "aller", [&](TFrmFlechir& f) {
      // An intransitive verb has no voice bar, and F5 and F6 then leave the voice active.
      EXPECT_FALSE(f.pnlVoix.get_visible()) << "an intransitive verb has no voice bar";
      Touche(f, GDK_F5);
      Touche(f, GDK_F6);
      EXPECT_EQ(VoixCourante, vActive);
    });
    Valider<TFrmFlechir>(s, "pouvoir", [&](TFrmFlechir& f) {
      // With no passive button, F5 is ignored and the voice stays active. The first line shows
      // both present forms, "peux/puis".
      EXPECT_FALSE(f.tlbtPassif.get_visible()) << "pu has no passive";
      Touche(f, GDK_F5);
      EXPECT_EQ(VoixCourante, vActive);
      EXPECT_EQ(Ligne(f.memDesinence, 0), "je peux/puis");
    });
    Valider<TFrmFlechir>(s, "monter", [&](TFrmFlechir& f) {
      ASSERT_TRUE(f.pnlAuxiliaire.get_visible());
      Cliquer(*f.sbTemps[TpIndPco]);
      EXPECT_EQ(Ligne(f.memDesinence, 0), "j' ai monté");
      // With "monter", F3 builds the compound tenses with être and F2 with avoir. In the passive,
      // F2 no longer brings back avoir, so the form stays "j' ai été monté".
      Touche(f, GDK_F3);
      EXPECT_EQ(Ligne(f.memDesinence, 0), "je suis monté");
      EXPECT_TRUE(f.tlbtEtre.get_active());
      Touche(f, GDK_F2);
      EXPECT_EQ(Ligne(f.memDesinence, 0), "j' ai monté");
      Touche(f, GDK_F5);
      Touche(f, GDK_F2);
      EXPECT_EQ(Ligne(f.memDesinence, 0), "j' ai été monté") << "the passive takes être for good";
      EXPECT_FALSE(f.tlbtAvoir.get_visible());
      Touche(f, GDK_F4);
    });
  });
  // F11 is pressed an even number of times, so the pronoun gender ends at 0.
  EXPECT_EQ(GenrePronom, 0);
}

TEST_F(Consulter, FenetreDesFormesDePhrase) {
  DansLaSelection([&](TFrmSelVb& s) {
    Valider<TFrmFlechir>(s, "aimer", [&](TFrmFlechir& f) {
      // The present subjunctive has no interrogative form, so the F8 window shows only the
      // "unusable" line.
      Cliquer(*f.sbTemps[TpSubPre]);
      Dans<TFrmFormeDes>(
          [&] { Touche(f, GDK_F8); },
          [&](TFrmFormeDes& d) {
            EXPECT_EQ(d.get_title(), "Forme interrogative");
            EXPECT_EQ(Lignes(d.memFormeVb), (TLignes{"Inusitée pour ce mode et ce temps.", "", "", "", "", ""}));
            EXPECT_TRUE(f.tlbtInterrogative.get_active());
            // While the form window is open, its button stays down and the tense display's quit
            // button is disabled. Both come back once the window is closed.
            EXPECT_FALSE(f.tlbtQuitter.is_sensitive());
            Touche(d, GDK_F8);
            EXPECT_FALSE(d.get_visible()) << "its own key closes it";
          });
      // Closing the form window puts the tense display back on the present indicative, even though
      // the subjunctive was selected before.
      EXPECT_EQ(f.TempsAffiche(), TpIndPre) << "back on the present of the indicative";
      EXPECT_FALSE(f.tlbtInterrogative.get_active());
      EXPECT_TRUE(f.tlbtQuitter.is_sensitive());
      Cliquer(*f.sbTemps[TpSubPre]);
      Dans<TFrmFormeDes>([&] { Touche(f, GDK_F7); },
                         [&](TFrmFormeDes& d) {
                           EXPECT_EQ(d.get_title(), "Forme négative");
                           EXPECT_EQ(Lignes(d.memFormeVb)[0], "que je n'aime pas");
                           // F8 opens another form, so in the negative window it does not close
                           // it; only that window's own key or Escape does.
                           Touche(d, GDK_F8);
                           EXPECT_TRUE(d.get_visible()) << "another form's key does not close it";
                           Touche(d, GDK_Escape);
                           EXPECT_FALSE(d.get_visible());
                         });
      Dans<TFrmFormeDes>([&] { Touche(f, GDK_F9); },
                         [&](TFrmFormeDes& d) {
                           EXPECT_EQ(d.get_title(), "Forme interronégative");
                           EXPECT_EQ(Lignes(d.memFormeVb)[0], AvecInsecables("n'aimé-je pas~?"));
                           // Ctrl+Q in the form window ends the whole program, not only that
                           // window, as the checks after the run show.
                           Touche(d, GDK_q, GDK_CONTROL_MASK);
                         });
    });
  });
  EXPECT_FALSE(principale_->get_visible()) << "Ctrl+Q in the form window ends the program";
  EXPECT_EQ(principale_->Tag, DemandeQuitter);
}

TEST_F(Consulter, FenetreParMode) {
  ParamGeneral.Affichage = dcMode;
  int place = 0;
  DansLaSelection([&](TFrmSelVb& s) {
    Valider<TFrmFlexMode>(s, "aimer", [&](TFrmFlexMode& m) {
      // The status bar has four parts, for voice, mood, form and gender, each text starting with a
      // space.
      EXPECT_EQ(m.TexteStatut(0), " Voix active");
      EXPECT_EQ(m.TexteStatut(1), " Mode indicatif");
      EXPECT_EQ(m.TexteStatut(2), " Forme affirmative");
      EXPECT_EQ(m.TexteStatut(3), " Genre masculin");
      EXPECT_EQ(Indice(m.tlbtNegative), "forme négative") << "no key in the hints";
      EXPECT_EQ(Indice(m.tlbtPassif), "voix passive");
      EXPECT_EQ(Indice(m.tlbtEtre), "auxiliaire être");
      // Lists the captions of the tense boxes that are visible, in order. A mood with fewer tenses
      // hides the extra boxes instead of removing them.
      auto visibles = [&m] {
        std::vector<std::string> legendes;
        for (int b : {0, 1, 2, 3, 4, 5, 6, 7})
          if (m.gpTemps[static_cast<std::size_t>(b)].get_visible())
            legendes.push_back(m.gpTemps[static_cast<std::size_t>(b)].get_label());
        return legendes;
      };
      EXPECT_EQ(visibles().size(), 8u);
      // The size requested in the indicative, with all eight boxes, is the reference that every
      // other mood must match.
      const Gtk::Requisition taille = m.size_request();
      auto memeTaille = [&] {
        const Gtk::Requisition r = m.size_request();
        return r.width == taille.width && r.height == taille.height;
      };
      Touche(m, GDK_s, GDK_MOD1_MASK);
      EXPECT_TRUE(Attendre(memeTaille)) << "the display keeps one size whatever the mood";
      EXPECT_EQ(visibles(), (std::vector<std::string>{"Présent", "Imparfait", "Passé", "Plus-que-parfait"}));
      EXPECT_EQ(m.TexteStatut(1), " Mode subjonctif");
      Touche(m, GDK_F8);
      // In the subjunctive, the interrogative form does not exist, so the boxes that show it
      // contain only the "unusable" line.
      EXPECT_EQ(Lignes(m.memTemps[0]), (TLignes{"Inusitée pour ce mode et ce temps.", "", "", "", "", ""}));
      EXPECT_EQ(Lignes(m.memTemps[3])[0], "Inusitée pour ce mode et ce temps.");
      Touche(m, GDK_F7);
      EXPECT_EQ(LigneMemo(m.memTemps[0], 0), "que je n'aime pas");
      EXPECT_TRUE(m.tlbtNegative.get_active());
      Touche(m, GDK_c, GDK_MOD1_MASK);
      EXPECT_EQ(visibles(), (std::vector<std::string>{"Présent", "Passé 1re forme", "Passé 2e forme"}));
      Touche(m, GDK_m, GDK_MOD1_MASK);
      EXPECT_EQ(visibles(), (std::vector<std::string>{"Présent", "Passé"}));
      EXPECT_TRUE(Attendre(memeTaille));
      Touche(m, GDK_F9);
      EXPECT_EQ(m.TexteStatut(2), " Forme interronégative");
      // The width given to the form part of the status bar must reach its requested width, so the
      // long text "Forme interronégative" is not cut.
      EXPECT_TRUE(Attendre([&] {
        return m.StatusBar1[2].get_allocation().get_width() >= m.StatusBar1[2].size_request().width;
      })) << "the status text is not cut";
      Touche(m, GDK_F7);
      Touche(m, GDK_i, GDK_MOD1_MASK);
      Touche(m, GDK_F11);
      EXPECT_EQ(m.TexteStatut(3), " Genre féminin");
      EXPECT_EQ(LigneMemo(m.memTemps[0], 5), "elles n'aiment pas") << "the form stays";
      Touche(m, GDK_F12);
      EXPECT_EQ(LigneMemo(m.memTemps[0], 3), "elles n'aiment pas");
      Touche(m, GDK_F12);
      Touche(m, GDK_F11);
      // F5 in the negative form shows the passive of that same form, and F4 returns to the active
      // before the panel checks.
      Touche(m, GDK_F5);
      EXPECT_EQ(LigneMemo(m.memTemps[0], 0), "je ne suis pas aimé") << "the new voice in the form shown";
      EXPECT_EQ(m.TexteStatut(0), " Voix passive");
      Touche(m, GDK_F4);

      // The information panel: shown with Alt+V, folded, moved, and so again next time.
      EXPECT_FALSE(m.InfoVerbe().get_visible());
      Touche(m, GDK_v, GDK_MOD1_MASK);
      ASSERT_TRUE(m.InfoVerbe().get_visible());
      EXPECT_EQ(m.InfoVerbe().gbInfoVerbe.Legende(), "aimer");
      // Alt+Up folds the information panel, and its toggle button then shows the down arrow.
      Touche(m, GDK_Up, GDK_MOD1_MASK);
      EXPECT_FALSE(m.InfoVerbe().Deplie());
      EXPECT_EQ(m.InfoVerbe().tlbtnInfoVerbeUpDown.get_label(), "⇩");
      const int x = m.InfoVerbe().get_allocation().get_x();
      // Dragging the panel's top bar moves it by the drag. The new x is kept in place so that the
      // next verb can check that the panel comes back there.
      Glisser(m.InfoVerbe().pnlTopInfoVerbe, -30, 20);
      EXPECT_TRUE(Attendre([&] { return m.InfoVerbe().get_allocation().get_x() == x - 30; }));
      place = x - 30;
    });
    Valider<TFrmFlexMode>(s, "pouvoir", [&](TFrmFlexMode& m) {
      // A new display of the mode window starts in the affirmative, and with the information panel
      // hidden. When the panel is shown, it keeps its folded state and its place from the last
      // display.
      EXPECT_EQ(m.TexteStatut(2), " Forme affirmative") << "each showing begins affirmative";
      EXPECT_EQ(LigneMemo(m.memTemps[0], 0), "je peux /je puis");
      EXPECT_FALSE(m.InfoVerbe().get_visible());
      Touche(m, GDK_v, GDK_MOD1_MASK);
      EXPECT_EQ(m.InfoVerbe().gbInfoVerbe.Legende(), "pouvoir") << "filled for the new verb";
      EXPECT_FALSE(m.InfoVerbe().Deplie()) << "the panel keeps its folded state";
      EXPECT_TRUE(Attendre([&] { return m.InfoVerbe().get_allocation().get_x() == place; })) << "and its place";
      Touche(m, GDK_F7);
      EXPECT_EQ(LigneMemo(m.memTemps[0], 0), "je ne peux pas /je ne puis pas");
      Touche(m, GDK_F8);
      // With "pouvoir", the interrogative present is "puis-je" alone, not "peux-je".
      EXPECT_EQ(LigneMemo(m.memTemps[0], 0), AvecInsecables("puis-je~?"));
    });
  });
}

TEST_F(Consulter, FenetreGlobale) {
  ParamGeneral.Affichage = dcGlobal;
  // The main window is moved low and to the right, so the display, placed from it, would pass the
  // screen's edge if it were not kept on the screen.
  principale_->move(700, 500);
  DansLaSelection([&](TFrmSelVb& s) {
    Valider<TFrmFlexGlobale>(s, "aimer", [&](TFrmFlexGlobale& g) {
      int x = 0, y = 0, largeur = 0, hauteur = 0;
      g.get_position(x, y);
      g.get_size(largeur, hauteur);
      const Glib::RefPtr<Gdk::Screen> ecran = g.get_screen();
      EXPECT_LE(x + largeur, ecran->get_width()) << "the display stays on the screen";
      EXPECT_LE(y + hauteur, ecran->get_height());
      EXPECT_EQ(Lignes(g.Memo(TpImpPre)), (TLignes{"aime", "aimons", "aimez", "", "", ""}));
      EXPECT_EQ(Lignes(g.Memo(TpParPas)), (TLignes{"aimé", "aimée", "aimés", "aimées", "ayant aimé", ""}));
      // The hint of the infinitive memo is empty in the active. In the passive it lists the four
      // gender and number forms, one per line.
      EXPECT_EQ(g.IndiceMemo(TpInfPre), "");
      Touche(g, GDK_F5);
      EXPECT_EQ(g.IndiceMemo(TpInfPre), "être aimé\nêtre aimée\nêtre aimés\nêtre aimées");
      EXPECT_EQ(g.IndiceMemo(TpInfPas), "avoir été aimé\navoir été aimée\navoir été aimés\navoir été aimées");
      Touche(g, GDK_F4);
      Touche(g, GDK_F9);
      EXPECT_EQ(LigneMemo(g.Memo(TpCndPf1), 0), AvecInsecables("n'aurais-je pas aimé~?"));
      // A memo too narrow for its lines shows them in its hint.
      EXPECT_EQ(g.IndiceMemo(TpImpPre), "Inusitée pour ce mode et ce temps.\n");
      // Each key in a memo moves the infinitive memos down a line, then back to the top.
      EXPECT_TRUE(g.Memo(TpIndPre).has_focus() || g.get_focus() == &g.Memo(TpIndPre));
      Gtk::Adjustment& passe = *dynamic_cast<Gtk::ScrolledWindow*>(g.Memo(TpInfPas).get_parent())->get_vadjustment();
      ASSERT_EQ(passe.get_value(), 0);
      // Pressing modifier keys alone must not scroll the infinitive memos.
      for (guint modificateur : {GDK_Alt_L, GDK_Shift_L, GDK_Control_R}) Touche(g, modificateur);
      EXPECT_EQ(passe.get_value(), 0) << "a modifier alone scrolls nothing";
      Touche(g, GDK_a);
      EXPECT_GT(passe.get_value(), 0);
      // Each further key moves the memos one line down, until they come back to the top. The loop
      // stops as soon as the value is 0 again, after at most six more keys.
      for (int i = 0; i < 6 && passe.get_value() > 0; ++i) Touche(g, GDK_a);
      EXPECT_EQ(passe.get_value(), 0);
    });
    Valider<TFrmFlexGlobale>(s, "aller", [&](TFrmFlexGlobale& g) {
      EXPECT_FALSE(g.pnlVoix.get_visible());
      // "aller" has no voice bar, so F6 leaves the voice active. F11 switches to the feminine and
      // the second F11 switches back.
      Touche(g, GDK_F6);
      EXPECT_EQ(VoixCourante, vActive) << "no voice bar, no voice key";
      Touche(g, GDK_F11);
      EXPECT_EQ(LigneMemo(g.Memo(TpIndPco), 2), "elle est allée");
      Touche(g, GDK_F11);
    });
  });
}

// The longest forms of the lexicon (passive, interro-negative, conditional) in the two
// displays of fixed boxes.
TEST_F(Consulter, RienNestCoupe) {
  DansLaSelection([&](TFrmSelVb& s) {
    // The tense display's title stands whole below the tense groups, even the longest one.
    Valider<TFrmFlechir>(s, "se désinstitutionnaliser", [&](TFrmFlechir& f) {
      // The passé 2e forme of the conditional in the pronominal voice gives the longest title of
      // this display.
      Cliquer(*f.sbTemps[TpCndPf2]);
      ASSERT_EQ(Titre(f), "Passé 2e forme du Conditionnel à la voix pronominale");
      Gtk::Widget& titre = *f.gbCnj.get_label_widget();
      int x = 0, y = 0;
      ASSERT_TRUE(titre.translate_coordinates(f, 0, 0, x, y));
      // The title's top must lie at or below the bottom of every mood group, so the title never
      // covers a group.
      for (Gtk::EventBox& groupe : f.gbModes) {
        int gx = 0, gy = 0;
        ASSERT_TRUE(groupe.translate_coordinates(f, 0, 0, gx, gy));
        EXPECT_GE(y, gy + groupe.get_allocation().get_height()) << groupe.get_name();
      }
      EXPECT_GE(titre.get_allocation().get_width(), titre.size_request().width);
      EXPECT_LE(x + titre.get_allocation().get_width(), f.get_allocation().get_width());
      Touche(f, GDK_v, GDK_MOD1_MASK);  // the information box hidden changes nothing
      ASSERT_TRUE(titre.translate_coordinates(f, 0, 0, x, y));
      EXPECT_GE(y, f.gbModes[ModePar].get_allocation().get_y() + f.gbModes[ModePar].get_allocation().get_height());
      Capturer(f, "temps-titre-long");
    });
    ParamGeneral.Affichage = dcGlobal;
    Valider<TFrmFlexGlobale>(s, "désinstitutionnaliser", [&](TFrmFlexGlobale& g) {
      // F5 and then F9 give the passive interro-negative, the longest forms. Every tense memo of
      // the global display is then checked.
      for (guint touche : {GDK_F5, GDK_F9}) Touche(g, touche);
      EXPECT_EQ(LigneMemo(g.Memo(TpCndPf2), 3), AvecInsecables("n'eussions-nous pas été désinstitutionnalisés~?"));
      for (int t = 0; t < NbTemps; ++t)
        VerifierRienNestCoupe(g.Memo(static_cast<TTemps>(t)), "globale, temps " + std::to_string(t));
      Capturer(g, "globale-formes-longues");
    });
    ParamGeneral.Affichage = dcMode;
    Valider<TFrmFlexMode>(s, "désinstitutionnaliser", [&](TFrmFlexMode& m) {
      for (guint touche : {GDK_F5, GDK_F9}) Touche(m, touche);
      // Alt+C selects the conditional, whose boxes hold the longest forms checked in the mode
      // display.
      Touche(m, GDK_c, GDK_MOD1_MASK);
      for (std::size_t k = 0; k < m.memTemps.size(); ++k)
        VerifierRienNestCoupe(m.memTemps[k], "par mode, boîte " + std::to_string(k + 1));
      Capturer(m, "mode-formes-longues");
    });
  });
}

TEST_F(Consulter, ValidationPourUneAutreFenetre) {
  bool affiche = false;
  // The callback runs while the display opened by ValiderPourAutreFenetre is modal. It checks that
  // the display is attached to the main window for "se souvenir", then closes it so the call
  // returns.
  EnsuitePendantModal([&] {
    TFrmFlechir* f = FenetreOuverte<TFrmFlechir>();
    ASSERT_NE(f, nullptr);
    affiche = true;
    EXPECT_EQ(f->FenetreRattachee, principale_);
    EXPECT_EQ(f->gbInfoVerbe.Legende(), "se souvenir");
    f->Fermer();
  });
  // The call returns false even though the display was shown, and it leaves the selection hidden
  // with Tag 0.
  EXPECT_FALSE(selection_->ValiderPourAutreFenetre(*principale_, "souvenir (se)"));
  EXPECT_TRUE(affiche);
  EXPECT_FALSE(selection_->get_visible());
  EXPECT_EQ(selection_->Tag, 0);
}

// The windows stay stacked: the main window under the selection, the selection under the display.
TEST_F(Consulter, LesFenetresSeSuivent) {
  // Reads a window's position as an (x, y) pair, so that positions can be compared in one check.
  auto position = [](Gtk::Window& w) {
    int x = 0, y = 0;
    w.get_position(x, y);
    return std::pair{x, y};
  };
  DansLaSelection([&](TFrmSelVb& s) {
    s.move(120, 90);
    // Moving the selection window moves the main window to the same place.
    EXPECT_TRUE(Attendre([&] { return position(*principale_) == std::pair{120, 90}; }));
    Valider<TFrmFlechir>(s, "aimer", [&](TFrmFlechir& f) {
      // The display opens where the selection window stands. Moving the display then moves both
      // the selection window and the main window with it.
      EXPECT_EQ(position(f), (std::pair{120, 90}));
      f.move(60, 40);
      EXPECT_TRUE(Attendre([&] {
        return position(s) == std::pair{60, 40} && position(*principale_) == std::pair{60, 40};
      }));
    });
  });
}

TEST_F(Consulter, CtrlQDansLaSelectionTermineLeProgramme) {
  // Ctrl+Q in the selection window hides the main window, and the main window's Tag records the
  // request to quit.
  DansLaSelection([&](TFrmSelVb& s) { Touche(s, GDK_q, GDK_CONTROL_MASK); });
  EXPECT_FALSE(principale_->get_visible());
  EXPECT_EQ(principale_->Tag, DemandeQuitter);
}

}  // namespace

// A hint reset to the theme's style is drawn in the tooltip colours, not in the cream of the
// memos it covers.
TEST(Infobulle, StyleDuTheme) {
  TInfobulle infobulle;
  // A popup window named "gtk-tooltip" takes the theme's tooltip style. Its event box gives the
  // background colour to compare with.
  Gtk::Window reference(Gtk::WINDOW_POPUP);
  reference.set_name("gtk-tooltip");
  Gtk::EventBox boite;
  reference.add(boite);
  // The hint is first coloured in the memos' cream, (255, 255, 225). StyleDuTheme must then
  // replace that background with the theme's tooltip background.
  infobulle.Colorer({255, 255, 225}, Noir);
  infobulle.StyleDuTheme();
  infobulle.show();
  reference.show_all();
  Traiter();
  const Gdk::Color fond = infobulle.get_child()->get_style()->get_bg(Gtk::STATE_NORMAL);
  EXPECT_EQ(fond.to_string(), boite.get_style()->get_bg(Gtk::STATE_NORMAL).to_string());
  // The background must also differ from the cream, which rules out a theme whose tooltip colour
  // happens to be that same cream.
  EXPECT_NE(fond.to_string(), CouleurGdk({255, 255, 225}).to_string());
  infobulle.hide();
  reference.hide();
}
