// The conjugation by tense window.
#include "gui/display/FrmFlexionTemps.h"

#include <gdk/gdkkeysyms.h>

#include "app/UtilsFrm.h"
#include "base/Libelles.h"
#include "base/Typographie.h"
#include "conjugation/FlechirVerbe.h"
#include "display/AffichageTemps.h"
#include "gui/display/Couleurs.h"
#include "gui/display/FrmFormePhrase.h"
#include "gui/display/Memo.h"
#include "gui/platform/LigneStatut.h"

// Set by the constructor and null before it runs.
TFrmFlechir* FrmFlechir = nullptr;

namespace {

constexpr int LargeurClient = 640;
constexpr int HauteurClient = 480;
constexpr int HauteurBarre = 40;
constexpr const char* PoliceMemo = "Monospace Bold 9";  // the stored padding lines the forms up

// "&Pré" becomes the toolkit's "_Pré".
std::string Mnemonique(std::string_view legende) {
  std::string resultat(legende);
  // Only the first '&' is replaced.
  resultat[resultat.find('&')] = '_';
  return resultat;
}

// Rows of buttons per mood group: the indicative on two rows, the others on one.
constexpr int ColonnesParMode[NbModes] = {4, 4, 3, 2, 2, 2};

}  // namespace

TFrmFlechir::TFrmFlechir() : TFenetreAffichage("Conjugaison par temps", 66, IndicesOptions(true)) {
  FrmFlechir = this;
  // clkForme uses the affirmative button only to reset the form buttons, so the button is kept
  // disabled.
  tlbtAffirmative.set_sensitive(false);

  for (Gtk::HBox* panneau : {&pnlService, &pnlForme, &pnlPronom, &pnlVoix, &pnlAuxiliaire})
    pnlTop.pack_start(*panneau, Gtk::PACK_SHRINK, 2);
  pnlTop.set_size_request(-1, HauteurBarre);

  Gtk::VBox& gbtemps = *Gtk::manage(new Gtk::VBox(false, 4));
  ConstruireGroupes(gbtemps);

  pnlInfoVerbe.add(gbInfoVerbe);
  gbInfoVerbe.set_border_width(2);
  // The frame gets an empty bold label, which AfficherTemps fills with the tense's title.
  gbCnj.set_label_widget(*Gtk::manage(new Gtk::Label));
  Gras(*gbCnj.get_label_widget());
  PreparerMemo(memDesinence, PoliceMemo);
  memDesinence.modify_base(Gtk::STATE_NORMAL, CouleurGdk(CouleurMemo));
  memDesinence.set_pixels_above_lines(2);
  // There is no vertical scrolling, so the scrolled window asks for the memo's full height and
  // every person's line stays in view.
  defilement_.set_policy(Gtk::POLICY_AUTOMATIC, Gtk::POLICY_NEVER);
  defilement_.set_shadow_type(Gtk::SHADOW_IN);
  defilement_.add(memDesinence);
  gbCnj.add(defilement_);
  gbCnj.set_border_width(4);
  // The negative form of the line under the pointer.
  InfobulleColoree(memDesinence, infobulleLignes_, [this](int x, int y) {
    int bx = 0, by = 0;
    // The pointer position is turned from widget into buffer coordinates before the line lookup,
    // so a scrolled memo still maps to the right line. Lines count from 0, one per person, and
    // read InfobullesLignes as AfficherTemps last filled it; line numbers from NbPersonnes on get
    // no hint.
    memDesinence.window_to_buffer_coords(Gtk::TEXT_WINDOW_WIDGET, x, y, bx, by);
    Gtk::TextIter ligne;
    int haut = 0;
    memDesinence.get_line_at_y(ligne, by, haut);
    const int n = ligne.get_line();
    return n < NbPersonnes ? InfobullesLignes[static_cast<std::size_t>(n)] : std::string();
  });
  infobulleLignes_.StyleDuTheme();

  // The tense buttons beside the information box, the conjugation across the window.
  Gtk::HBox& milieu = *Gtk::manage(new Gtk::HBox(false, 6));
  milieu.set_border_width(4);
  milieu.pack_start(gbtemps, Gtk::PACK_SHRINK);
  milieu.pack_start(pnlInfoVerbe, Gtk::PACK_EXPAND_WIDGET);

  disposition_.pack_start(pnlTop, Gtk::PACK_SHRINK);
  disposition_.pack_start(milieu, Gtk::PACK_EXPAND_WIDGET);
  disposition_.pack_start(gbCnj, Gtk::PACK_SHRINK);
  disposition_.pack_start(CadrerLigneStatut(LigneStatut), Gtk::PACK_SHRINK);
  pnlScreen.add(disposition_);
  OuvrirMenuSurClicDroit(pnlScreen);
  add(pnlScreen);
  set_size_request(LargeurClient, HauteurClient);
  show_all_children();
  Enfoncer(tlbtInfoVb, true);
}

void TFrmFlechir::ConstruireGroupes(Gtk::Box& colonne) {
  // A single group serves all six moods, so only one tense button in the whole window is pressed
  // at a time.
  Gtk::RadioButtonGroup groupe;
  Gtk::HBox* ligneDuBas = nullptr;  // the imperative, infinitive and participle side by side
  for (int m = 0; m < NbModes; ++m) {
    Gtk::Frame& cadre = *Gtk::manage(new Gtk::Frame(LibellesModes[m]));
    Gras(*cadre.get_label_widget());
    Gtk::Table& boutons = *Gtk::manage(new Gtk::Table(1, 1, true));
    boutons.set_border_width(4);
    boutons.set_spacings(2);
    int n = 0;
    for (const TBoutonTemps& b : BoutonsTemps) {
      if (ModeDuTemps(b.Temps) != m) continue;
      Gtk::RadioButton& bouton = *Gtk::manage(new Gtk::RadioButton(groupe, Mnemonique(b.Legende), true));
      // set_mode(false) draws each radio button as a push button with no indicator.
      bouton.set_mode(false);
      bouton.set_name(std::string(b.Nom));
      Gras(*bouton.get_child());
      bouton.set_size_request(44, 26);
      DefinirIndice(bouton, std::string(b.Indice));
      const TTemps t = b.Temps;
      // The hint is recoloured for its tense each time it opens.
      InfobulleColoree(bouton, infobulleTemps_, [this, b](int, int) {
        infobulleTemps_.Colorer(CouleurIndiceTemps(b.Temps), Blanc);
        return std::string(b.Indice);
      });
      // Toggling fires for the button released as well as for the one pressed. Only the pressed
      // one acts, and not while AfficherTemps presses it itself.
      bouton.signal_toggled().connect([this, t] {
        if (!affichage_ && sbTemps[t]->get_active()) AfficherTemps(t);
      });
      // When focus lands on a button of another mood group (by Tab, for instance), that group's
      // PresentDuMode tense is shown and takes the focus. Returning false lets the focus change go
      // on.
      bouton.signal_focus_in_event().connect([this, t](GdkEventFocus*) {
        if (ModeDuTemps(t) != boiteModeActive_) ModeEnter(ModeDuTemps(t));
        return false;
      });
      const int colonnes = ColonnesParMode[m];
      // Buttons fill the rows left to right. With 4 columns, the fifth button (n = 4) lands in
      // column 0, row 1, and the table grows to fit.
      boutons.attach(bouton, n % colonnes, n % colonnes + 1, n / colonnes, n / colonnes + 1);
      sbTemps[t] = &bouton;
      ++n;
    }
    cadre.add(boutons);
    Gtk::EventBox& boite = gbModes[static_cast<std::size_t>(m)];
    boite.set_name(std::string(NomsGroupesModes[static_cast<std::size_t>(m)]));
    boite.add(cadre);
    boite.add_events(Gdk::BUTTON_PRESS_MASK);
    const auto mode = static_cast<TMode>(m);
    // A left click on a group's background shows that mood's present tense. Other mouse buttons
    // are passed on.
    boite.signal_button_press_event().connect([this, mode](GdkEventButton* e) {
      if (e->button != 1) return false;
      ModeEnter(mode);
      return true;
    });
    // Moods before ModeImp are stacked in the column. From the imperative on, the moods share one
    // row, created for the first of them.
    if (m < ModeImp) {
      colonne.pack_start(boite, Gtk::PACK_SHRINK);
    } else {
      if (!ligneDuBas) {
        ligneDuBas = Gtk::manage(new Gtk::HBox(false, 4));
        colonne.pack_start(*ligneDuBas, Gtk::PACK_SHRINK);
      }
      ligneDuBas->pack_start(boite, Gtk::PACK_SHRINK);
    }
  }
}

void TFrmFlechir::on_show() {
  // The base handler runs first, then the display is rebuilt on each show.
  TFenetreAffichage::on_show();
  FrmActivate();
}

void TFrmFlechir::FrmActivate() {
  ConfigurerOptions();
  AfficherInfoVerbe(gbInfoVerbe, ElisionVerbe);
  // Each activation starts over at the indicative present, whatever tense was shown before.
  AfficherTemps(TpIndPre);
  LigneStatut.set_text(TexteAffiche(rsmesschoixtps));
}

void TFrmFlechir::AfficherTemps(TTemps t) {
  const TMode m = ModeDuTemps(t);
  // The previous group loses its highlight before the new one is coloured, so at most one group is
  // highlighted.
  gbModes[boiteModeActive_].unset_bg(Gtk::STATE_NORMAL);
  boiteModeActive_ = m;
  gbModes[m].modify_bg(Gtk::STATE_NORMAL, CouleurGdk(CouleurMemo));
  sbLastBt = t;
  // affichage_ makes the toggled handler ignore this press, which would otherwise call
  // AfficherTemps again.
  affichage_ = true;
  sbTemps[t]->set_active(true);
  affichage_ = false;
  if (get_visible()) sbTemps[t]->grab_focus();  // the mood group becomes the active control
  static_cast<Gtk::Label*>(gbCnj.get_label_widget())->set_text(TitreTemps(t, VoixCourante));
  EcrireLignes(memDesinence, LignesTemps(t));
  // The :: qualifier reaches the free function of the same name, which the member hides.
  InfobullesLignes = ::InfobullesLignes(t, ElisionVerbe);
}

void TFrmFlechir::ModeEnter(TMode mode) { AfficherTemps(PresentDuMode(mode)); }

void TFrmFlechir::EtatsFormes() {
  Enfoncer(tlbtAffirmative, false);
  Enfoncer(tlbtNegative, formeOuverte_ == fNegative);
  Enfoncer(tlbtInterrogative, formeOuverte_ == fInterrogative);
  Enfoncer(tlbtInterroNegative, formeOuverte_ == fInterronegative);
}

void TFrmFlechir::clkForme(TForme forme) {
  // An affirmative click, or a click while a form window is already open, only resets the buttons
  // to the current state.
  if (forme == fAffirmative || formeOuverte_ != fAffirmative) {
    EtatsFormes();
    return;
  }
  // The lines are computed, for the last tense shown, before any state changes.
  const std::array<std::string, NbPersonnes> ListeFormes = RemplirFormes(forme, sbLastBt, ElisionVerbe);
  // Quit stays disabled while the modal form window is open. formeOuverte_ makes EtatsFormes show
  // that form's button pressed.
  tlbtQuitter.set_sensitive(false);
  formeOuverte_ = forme;
  EtatsFormes();
  TRectangle cadre;
  // This gives the screen position of the conjugation box: the window origin plus the frame's
  // allocation inside the window.
  get_window()->get_origin(cadre.Gauche, cadre.Haut);
  const Gtk::Allocation a = gbCnj.get_allocation();
  cadre.Gauche += a.get_x();
  cadre.Haut += a.get_y();
  cadre.Largeur = a.get_width();
  cadre.Hauteur = a.get_height();
  const TFenetreForme& f = FenetreForme(forme);
  // The closing key is a function key: a ToucheF of 3 gives GDK_F1 + 2, that is, GDK_F3.
  const int tag = MontrerFormes(f.Titre, f.Couleur, GDK_F1 + static_cast<guint>(f.ToucheF - 1), ListeFormes, cadre);
  formeOuverte_ = fAffirmative;
  EtatsFormes();
  tlbtQuitter.set_sensitive(true);
  // A quit request from the form window is passed on and closes this window too.
  if (tag == DemandeQuitter) {
    Tag = DemandeQuitter;
    Fermer();
    return;
  }
  // This also resets the display to the indicative present.
  FrmActivate();  // the window is active again
}

void TFrmFlechir::ExInfoVb() {
  // Toggles the information panel and keeps its tool button in step.
  pnlInfoVerbe.set_visible(!pnlInfoVerbe.get_visible());
  Enfoncer(tlbtInfoVb, pnlInfoVerbe.get_visible());
}

bool TFrmFlechir::ApercuTouche(GdkEventKey* touche) {
  if (TFenetreAffichage::ApercuTouche(touche)) return true;
  // Ctrl and Alt combinations are left unhandled here.
  if (touche->state & (GDK_CONTROL_MASK | GDK_MOD1_MASK)) return false;
  const gunichar c = gdk_keyval_to_unicode(gdk_keyval_to_upper(touche->keyval));
  // Only the keys 1, 2, A, C, F, M, N, P, S and U are taken, in upper or lower case. They are
  // consumed even when the active group has no tense for them.
  if (c == 0 || c > 127 || std::string_view("12ACFMNPSU").find(static_cast<char>(c)) == std::string_view::npos)
    return false;
  if (const auto t = TempsDeLaTouche(boiteModeActive_, static_cast<char>(c))) AfficherTemps(*t);
  return true;
}

void TFrmFlechir::MontrerIndice(const std::string& indice) {
  // An empty hint brings back the default status message.
  LigneStatut.set_text(TexteAffiche(indice.empty() ? rsmesschoixtps : indice));
}
