// What every exercise window shares.
#include "gui/exercises/FenetreExercice.h"

#include <gdk/gdkkeysyms.h>

#include "app/FichierParametres.h"
#include "base/Typographie.h"
#include "exercises/TirageVerbes.h"
#include "gui/display/OutilCaracteres.h"
#include "gui/exercises/FrmTestOption.h"
#include "gui/platform/BoiteMessage.h"
#include "gui/platform/LigneStatut.h"
#include "gui/platform/Placement.h"
#include "lexicon/DescriptionVerbe.h"

// Captions of the counter's two rows, shown through TexteAffiche in Assembler.
const char* const lbtests = "Tests :";
const char* const lbpoints = "Points :";

namespace {

// The underscore marks the mnemonic; PasserA switches the correction button between these two
// captions.
constexpr const char* LegendeCorriger = "_Corriger";
constexpr const char* LegendeAutre = "A_utre";
// Every button in the column gets this width, so they line up.
constexpr int LargeurBouton = 110;

}  // namespace

// Only the buttons are wired here; the layout waits for Assembler. Quitter closes with mrCancel,
// as Escape does in ApercuTouche.
TFenetreExercice::TFenetreExercice(TFrmOptionTest& options, TOptionTest exercice, const std::string& titre,
                                   int contexteAide, bool orthographe)
    : options_(options), exercice_(exercice), titre_(titre), orthographe_(orthographe) {
  set_title(titre);
  set_resizable(false);
  set_skip_taskbar_hint(true);
  HelpContext = contexteAide;
  // Can be the default so that Enter triggers it once Assembler calls set_default.
  btnCorrection.set_can_default(true);
  btnCorrection.signal_clicked().connect([this] { btnCorrectionClick(); });
  btnSolution.signal_clicked().connect([this] { btnSolutionClick(); });
  btnHelp.signal_clicked().connect([this] { btnHelpClick(); });
  btnOptions.signal_clicked().connect([this] { btnOptionsClick(); });
  btnQuit.signal_clicked().connect([this] { Fermer(mrCancel); });
  AppliquerSansEchelle(*this);
}

// Disconnects the pending idle callback so it cannot run on a destroyed window.
TFenetreExercice::~TFenetreExercice() { premierItem_.disconnect(); }

// Called once by the derived constructor after it has built `corps`. The character bar is packed
// only when PreparerCaracteres ran first.
void TFenetreExercice::Assembler(Gtk::Widget& corps) {
  Gtk::VButtonBox& boutons = *Gtk::manage(new Gtk::VButtonBox(Gtk::BUTTONBOX_START, 6));
  for (Gtk::Button* b : {&btnCorrection, &btnSolution, &btnHelp, &btnOptions, &btnQuit}) {
    b->set_size_request(LargeurBouton, -1);
    boutons.pack_start(*b);
  }

  // The clock, then the tests and points, their numbers lined up on the right.
  Gtk::Table& compteur = *Gtk::manage(new Gtk::Table(3, 2));
  compteur.set_border_width(6);
  compteur.set_col_spacings(8);
  compteur.set_row_spacings(4);
  lbHorloge.set_alignment(0.5, 0.5);
  compteur.attach(lbHorloge, 0, 2, 0, 1);
  int ligne = 1;
  // Rows 1 and 2 of the table; row 0 holds the clock across both columns.
  for (auto [legende, nombre] : {std::pair{lbtests, &lbNbTest}, std::pair{lbpoints, &lbNbPoint}}) {
    Gtk::Label& l = *Gtk::manage(new Gtk::Label(TexteAffiche(legende)));
    l.set_alignment(0, 0.5);
    nombre->set_alignment(1, 0.5);
    compteur.attach(l, 0, 1, ligne, ligne + 1);
    compteur.attach(*nombre, 1, 2, ligne, ligne + 1);
    ++ligne;
  }
  Gtk::Frame& pnlInfoTest = *Gtk::manage(new Gtk::Frame);
  pnlInfoTest.set_shadow_type(Gtk::SHADOW_IN);
  pnlInfoTest.add(compteur);

  Gtk::VBox& colonne = *Gtk::manage(new Gtk::VBox(false, 12));
  colonne.pack_start(boutons, Gtk::PACK_SHRINK);
  colonne.pack_end(pnlInfoTest, Gtk::PACK_SHRINK);

  Gtk::HBox& haut = *Gtk::manage(new Gtk::HBox(false, 12));
  haut.set_border_width(10);
  haut.pack_start(corps, Gtk::PACK_EXPAND_WIDGET);
  haut.pack_start(colonne, Gtk::PACK_SHRINK);
  disposition_.pack_start(haut, Gtk::PACK_EXPAND_WIDGET);
  if (clbSpecialChars) disposition_.pack_start(*clbSpecialChars, Gtk::PACK_SHRINK);
  disposition_.pack_start(CadrerLigneStatut(LigneStatut), Gtk::PACK_SHRINK);
  add(disposition_);
  show_all_children();
  // The default is set last, once the button is inside the window.
  set_default(btnCorrection);
}

void TFenetreExercice::PreparerCaracteres(Gtk::Entry& cible) {
  clbSpecialChars = std::make_unique<TBarreCaracteres>(cible, AfficherCaracteres);
  PreparerOutilCaracteres(*this, tlbSpecialChars, tlbbtnSpecialChars, *clbSpecialChars);
}

void TFenetreExercice::PreparerNouveauDepart(TCompteurExercice& compteur) {
  // Tag goes back to 0, so a DemandeQuitter value left in it no longer makes DemarrerItem or
  // btnOptionsClick stop early.
  Tag = 0;
  compteur_ = &compteur;
  CreerExercice(compteur);
}

void TFenetreExercice::LibererDonnees() {
  // The item first, while the derived window's core still exists.
  LibererItem();
  DetruireExercice();
  compteur_ = nullptr;
}

void TFenetreExercice::MontrerHeure(const std::string& heure) { lbHorloge.set_text(heure); }

void TFenetreExercice::MontrerStatut(const std::string& texte) {
  // Kept so that MontrerIndice can bring the status back after a hint.
  statut_ = TexteAffiche(texte);
  LigneStatut.set_text(statut_);
}

void TFenetreExercice::MontrerIndice(const std::string& indice) {
  // A hint replaces the status for a while; an empty hint restores the status stored by
  // MontrerStatut.
  LigneStatut.set_text(indice.empty() ? statut_ : indice);
}

void TFenetreExercice::MontrerCompteur() {
  // Before PreparerNouveauDepart or after LibererDonnees there is no counter and the numbers stay
  // as they are.
  if (!compteur_) return;
  lbNbTest.set_text(compteur_->TexteTests());
  lbNbPoint.set_text(compteur_->TextePoints());
}

void TFenetreExercice::Message(const std::string& texte) { BoiteMessage(TexteAffiche(texte), mtInformation, mbOK); }

std::string TFenetreExercice::TexteBoutonAide() const { return TexteAide; }

void TFenetreExercice::on_show() {
  // A callback or a tracking left over from an earlier showing is stopped first.
  premierItem_.disconnect();
  suivi_.Arreter();
  set_title(orthographe_ ? TexteNouvelleOrthographe(titre_) : titre_);
  PlacerSurPrincipale(*this);
  TFenetre::on_show();
  // The window stands at the main window's corner even before the window manager says so.
  if (TFenetre* principale = FenetrePrincipale(); principale && principale != this) {
    std::pair<int, int> coin;
    principale->get_position(coin.first, coin.second);
    // Only when a main window exists and is not this window.
    suivi_.Commencer(*this, principale, TRegleSuivi::AuMemeCoin, coin);
  }
  // The first item once the window shows, so that a question about the options stands over it.
  premierItem_ = Glib::signal_idle().connect([this] {
    // Returning false runs the callback once; the window may have been hidden before the idle
    // moment came.
    if (get_visible()) DemarrerItem();
    return false;
  });
}

void TFenetreExercice::on_hide() {
  premierItem_.disconnect();
  suivi_.Arreter();
  // Back to Corriger without passing through EtatAutre, so ItemTermine is not called on closing.
  PasserA(EtatCorriger);
  LibererItem();
  itemEnCours_ = false;
  TFenetre::on_hide();
}

bool TFenetreExercice::on_configure_event(GdkEventConfigure* evenement) {
  const bool resultat = TFenetre::on_configure_event(evenement);
  // Every move or resize of the window goes to suivi_.
  suivi_.Suivre(*this);
  return resultat;
}

bool TFenetreExercice::ApercuTouche(GdkEventKey* touche) {
  // ToucheQuitter comes first; Escape closes like Quitter; any other key returns false and goes
  // on.
  if (ToucheQuitter(touche)) return true;
  if (touche->keyval == GDK_Escape) {
    Fermer(mrCancel);
    return true;
  }
  return false;
}

void TFenetreExercice::DemarrerItem() {
  itemEnCours_ = false;
  // As long as no item can be drawn, the user is asked whether to change the options. No: the item
  // data goes and the window shows no item. Yes: the options window opens and the draw is tried
  // again, unless a quit was requested or the window was hidden meanwhile.
  while (TirerItem() != TirageReussi) {
    if (BoiteMessage(TexteAffiche(rsmessoption), mtConfirmation, mbYes | mbNo) != mrYes) {
      LibererItem();
      MontrerSansItem();
      return;
    }
    OuvrirOptions();
    if (Tag == DemandeQuitter || !get_visible()) return;
  }
  // Set only after a successful draw; the three buttons come back after MontrerSansItem disabled
  // them.
  itemEnCours_ = true;
  PasserA(EtatCorriger);
  for (Gtk::Button* b : {&btnCorrection, &btnSolution, &btnHelp}) b->set_sensitive(true);
  MontrerItem();
  MontrerCompteur();
  FocaliserReponse();
}

// Without an item, Corriger, Solution and Aide wait for options that give verbs.
void TFenetreExercice::MontrerSansItem() {
  PasserA(EtatCorriger);
  for (Gtk::Button* b : {&btnCorrection, &btnSolution, &btnHelp}) b->set_sensitive(false);
  EffacerItem();
  MontrerStatut(rsmessnoverbe);
  btnOptions.grab_focus();
}

void TFenetreExercice::PasserA(int etat) {
  etatCorrection_ = etat;
  // In EtatAutre Solution is off and the focus moves to the button, now reading Autre, so Enter
  // goes to the next item; the derived window hears of it through ItemTermine.
  btnCorrection.set_label(etat == EtatAutre ? LegendeAutre : LegendeCorriger);
  if (etat == EtatAutre) {
    btnSolution.set_sensitive(false);
    btnCorrection.grab_focus();
    ItemTermine();
  }
}

bool TFenetreExercice::OuvrirOptions() {
  options_.Appelant = this;
  options_.TestOptions = exercice_;
  const TModalResult resultat = options_.MontrerModal();
  // After a quit request the result counts as not validated. Otherwise the stored options are read
  // again, and the pool is drawn again only when the verbs changed.
  if (AppliquerDemandeQuitter(options_)) return false;
  const TParamTest& stocke = ParamTestDe(exercice_);
  if (stocke.VerbesModifies) PreparerTirage(stocke);
  return resultat == mrOk;
}

void TFenetreExercice::btnCorrectionClick() {
  // Derived windows can click this button from code, so without an item the click does nothing.
  if (!itemEnCours_) return;
  if (etatCorrection_ == EtatAutre) {
    DemarrerItem();
    return;
  }
  if (CorrigerItem()) {
    MontrerCompteur();
    PasserA(EtatAutre);
  } else {
    // A wrong answer stays in Corriger and the focus returns to the answer.
    FocaliserReponse();
  }
}

void TFenetreExercice::btnSolutionClick() {
  // The solution is given once per item; after it, only Autre is left.
  if (!itemEnCours_ || etatCorrection_ == EtatAutre) return;
  MontrerSolution();
  MontrerCompteur();
  PasserA(EtatAutre);
}

void TFenetreExercice::btnHelpClick() {
  Message(TexteBoutonAide());
  FocaliserReponse();
}

void TFenetreExercice::btnOptionsClick() {
  const bool valides = OuvrirOptions();
  if (Tag == DemandeQuitter) return;
  // After the user declined new options there is no pool and no item: validated options
  // bring both back.
  if (!itemEnCours_ && valides) {
    // Declining new options released the pool with the item, so it is prepared again before the
    // draw when missing.
    if (!TirageExiste()) PreparerTirage(ParamTestDe(exercice_));
    DemarrerItem();
    return;
  }
  FocaliserReponse();
}
