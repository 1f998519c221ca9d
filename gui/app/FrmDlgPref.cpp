// The preferences dialog TFrmPref.
#include "gui/app/FrmDlgPref.h"

#include <gdk/gdkkeysyms.h>
#include <sys/stat.h>

#include <array>

#include "base/Orthographe.h"
#include "gui/platform/Placement.h"

// Labels of the display-mode buttons. Each names the screen size it needs, which EcranMinimal
// matches below.
const char* const rsmessdisplaybytense = "par temps (résolution minimum de 640x480)";
const char* const rsmessdisplaybymode = "par mode (résolution minimum de 800x600)";
const char* const rsmessdisplaybyglobal = "globale (résolution minimum de 1024x768)";

// Set by the constructor; the main window reaches the dialog through it.
TFrmPref* FrmPref = nullptr;

namespace {

// The dialog's fixed size, used both as default size and as size request, with resizing turned
// off.
constexpr int Largeur = 540;
constexpr int Hauteur = 470;

// A framed group of controls, one per line or side by side.
Gtk::Frame& Groupe(const char* titre, std::initializer_list<Gtk::Widget*> controles, bool colonnes = false) {
  Gtk::Frame& cadre = *Gtk::manage(new Gtk::Frame(titre));
  // Side by side uses an evenly spaced HBox, one per line uses a VBox. Either box is owned by the
  // frame once added.
  Gtk::Box& boite = colonnes ? static_cast<Gtk::Box&>(*Gtk::manage(new Gtk::HBox(true, 12)))
                             : static_cast<Gtk::Box&>(*Gtk::manage(new Gtk::VBox(false, 4)));
  boite.set_border_width(8);
  for (Gtk::Widget* c : controles) boite.pack_start(*c, Gtk::PACK_SHRINK);
  cadre.add(boite);
  return cadre;
}

Gtk::VBox& Page(std::initializer_list<Gtk::Frame*> groupes) {
  Gtk::VBox& page = *Gtk::manage(new Gtk::VBox(false, 10));
  page.set_border_width(12);
  for (Gtk::Frame* g : groupes) page.pack_start(*g, Gtk::PACK_SHRINK);
  return page;
}

// True only for an existing regular file. A missing path, a directory or a failed stat gives
// false.
bool EstFichier(const std::string& chemin) {
  struct stat s {};
  return ::stat(chemin.c_str(), &s) == 0 && S_ISREG(s.st_mode);
}

}  // namespace

TFrmPref::TFrmPref() {
  FrmPref = this;
  set_title("Préférences");
  set_resizable(false);
  set_default_size(Largeur, Hauteur);
  set_size_request(Largeur, Hauteur);
  set_type_hint(Gdk::WINDOW_TYPE_HINT_DIALOG);
  set_skip_taskbar_hint(true);
  // Help context 59, the number the Préférences menu item uses.
  HelpContext = 59;

  // Both theme buttons join one group, so only one can be on.
  Gtk::RadioButtonGroup theme = rdgThemeClair.get_group();
  rdgThemeSombre.set_group(theme);
  Gtk::Frame& gpThemeApp = Groupe("Thème de l'application", {&rdgThemeClair, &rdgThemeSombre}, true);
  // The user sees the theme group but cannot change it here. ChargerPreferences sets it from
  // ThemeSombre, and btnValidateClick reads it back.
  gpThemeApp.set_sensitive(false);
  Gtk::RadioButtonGroup lecteur = rdgChmLHelp.get_group();
  rdgChmKchmviewer.set_group(lecteur);
  pgcPreference.append_page(
      Page({&Groupe("Fenêtre", {&ChkOptWindowPos}), &Groupe("Options de recherche", {&ChkOptGrep}), &gpThemeApp,
            &Groupe("Caractères spéciaux", {&chkOptSpecialChars}),
            &Groupe("Lecteur fichier aide", {&rdgChmLHelp, &rdgChmKchmviewer}, true)}),
      "_Général", true);
  pgcPreference.append_page(
      Page({&Groupe("Sauvegarde des options", {&ChkOptClasser, &ChkOptIdentifier, &ChkOptConjuguer, &ChkOptAccorder})}),
      "_Tests", true);

  // The display modes the screen can hold.
  const TScreenSize ecran = ClasseEcran(get_screen()->get_width());
  struct TMode {
    const char* Legende;
    TDisplayConjugation Tag;
    TScreenSize EcranMinimal;
  };
  // Ordered by growing screen need, so rdgDisplayCnj keeps the order tense, mode, global and
  // ChargerPreferences can pick a button by index.
  const std::array<TMode, 3> modes = {{{rsmessdisplaybytense, dcTense, ss640},
                                       {rsmessdisplaybymode, dcMode, ss800},
                                       {rsmessdisplaybyglobal, dcGlobal, ss1024}}};
  Gtk::VBox& affichages = *Gtk::manage(new Gtk::VBox(false, 4));
  affichages.set_border_width(8);
  for (const TMode& m : modes) {
    // A mode whose minimum class is above the screen's class gets no button. For example, on a
    // screen classed ss800 only tense and mode appear.
    if (ecran < m.EcranMinimal) continue;
    // Every button joins groupeAffichage_, so only one display choice can be active.
    Gtk::RadioButton& bouton = *Gtk::manage(new Gtk::RadioButton(groupeAffichage_, m.Legende));
    affichages.pack_start(bouton, Gtk::PACK_SHRINK);
    // The tag is kept with the button so that validation can map the active button back to a
    // display mode.
    rdgDisplayCnj.push_back({&bouton, m.Tag});
  }
  Gtk::Frame& gbDisplayCnj = *Gtk::manage(new Gtk::Frame("Affichage des conjugaisons"));
  gbDisplayCnj.add(affichages);
  pgcPreference.append_page(Page({&Groupe("Orthographe", {&ChkOptNewOrtho}), &gbDisplayCnj}), "_Divers", true);

  btnValidate.set_can_default(true);
  btnValidate.signal_clicked().connect([this] { btnValidateClick(); });
  // Cancel closes with mrCancel without running btnValidateClick.
  btnCancel.signal_clicked().connect([this] { Fermer(mrCancel); });
  pnlDown.set_layout(Gtk::BUTTONBOX_END);
  pnlDown.set_spacing(8);
  pnlDown.set_border_width(10);
  pnlDown.pack_start(btnValidate);
  pnlDown.pack_start(btnCancel);
  disposition_.pack_start(pgcPreference, Gtk::PACK_EXPAND_WIDGET);
  disposition_.pack_start(pnlDown, Gtk::PACK_SHRINK);
  add(disposition_);
  show_all_children();
  set_default(btnValidate);

  // Toggled fires on the button turning off as well as on the one turning on. Only the newly
  // active button calls rdgChmReaderClick.
  for (auto [bouton, choix] : {std::pair{&rdgChmLHelp, hvLHelpViewer}, {&rdgChmKchmviewer, hvKCHMViewer}})
    bouton->signal_toggled().connect([this, bouton = bouton, choix = choix] {
      if (bouton->get_active()) rdgChmReaderClick(choix);
    });
  // Shows the current viewer choice. MontrerLecteur keeps this from opening the file chooser.
  MontrerLecteur(LecteurAideChoisi);
}

void TFrmPref::MontrerLecteur(THelpViewer lecteur) {
  // While this flag is set, rdgChmReaderClick returns at once. Setting a button here therefore
  // never clears the path or opens the file chooser.
  lecteurEnChargement_ = true;
  (lecteur == hvKCHMViewer ? rdgChmKchmviewer : rdgChmLHelp).set_active(true);
  lecteurEnChargement_ = false;
}

void TFrmPref::ChargerPreferences() {
  const std::size_t n = rdgDisplayCnj.size();
  std::size_t choisi = 0;
  // Picks the button by index. Global needs all three buttons and mode needs at least two.
  // Anything else selects the first button, tense; this includes a saved global choice when only
  // two buttons exist.
  if (ParamGeneral.Affichage == dcGlobal && n == 3) choisi = 2;
  if (ParamGeneral.Affichage == dcMode && n >= 2) choisi = 1;
  rdgDisplayCnj[choisi].Bouton->set_active(true);
  const TParamGeneral& g = ParamGeneral;
  for (auto [case_, valeur] : {std::pair{&ChkOptWindowPos, g.EnregistrerPosition},
                               {&ChkOptGrep, g.EnregistrerRecherche},
                               {&ChkOptClasser, g.EnregistrerTestCl},
                               {&ChkOptIdentifier, g.EnregistrerTestId},
                               {&ChkOptConjuguer, g.EnregistrerTestCn},
                               {&ChkOptAccorder, g.EnregistrerTestAc},
                               {&ChkOptNewOrtho, g.RectifOrtho},
                               {&chkOptSpecialChars, ParamDivers.CaracteresSpeciaux}})
    case_->set_active(valeur);
  // The dialog always reopens on its first page.
  pgcPreference.set_current_page(0);
  (ThemeSombre ? rdgThemeSombre : rdgThemeClair).set_active(true);
  // Any stored value other than hvKCHMViewer, hvNoViewer included, shows the LHelp button.
  MontrerLecteur(ParamDivers.LecteurAide == hvKCHMViewer ? hvKCHMViewer : hvLHelpViewer);
}

void TFrmPref::on_show() {
  // Any following left from an earlier showing is stopped before the dialog is centred on the main
  // window. It is started again once the dialog is shown.
  suivi_.Arreter();
  CentrerSur(*this, Appelant);
  TFenetre::on_show();
  suivi_.Commencer(*this, Appelant, TRegleSuivi::ADistance);
}

bool TFrmPref::on_configure_event(GdkEventConfigure* evenement) {
  // The base handler runs first, then each move or resize of the dialog is passed to suivi_.
  const bool resultat = TFenetre::on_configure_event(evenement);
  suivi_.Suivre(*this);
  return resultat;
}

void TFrmPref::rdgChmReaderClick(THelpViewer choix) {
  // Ignores the toggles caused by MontrerLecteur.
  if (lecteurEnChargement_) return;
  // This viewer needs no path, so the stored path is cleared. The choice takes effect in
  // LecteurAideChoisi at once but reaches the settings only when Valider copies it.
  if (choix == hvLHelpViewer) {
    CheminKchmviewer.clear();
    LecteurAideChoisi = hvLHelpViewer;
    return;
  }
  Gtk::FileChooserDialog OpenDialog1(*this, "Choisir le programme kchmviewer", Gtk::FILE_CHOOSER_ACTION_OPEN);
  OpenDialog1.add_button("_Annuler", Gtk::RESPONSE_CANCEL);
  OpenDialog1.add_button("_Ouvrir", Gtk::RESPONSE_OK);
  OpenDialog1.set_default_response(Gtk::RESPONSE_OK);
  const int reponse = OpenDialog1.run();
  // Read before hiding. With no file chosen the name is empty, and EstFichier rejects it.
  const std::string chemin = OpenDialog1.get_filename();
  OpenDialog1.hide();
  // Only an OK answer on an existing regular file switches to this viewer. A cancelled dialog or a
  // chosen directory keeps the previous choice.
  if (reponse == Gtk::RESPONSE_OK && EstFichier(chemin)) {
    CheminKchmviewer = chemin;
    LecteurAideChoisi = hvKCHMViewer;
  }
  // The buttons show the choice in force, which a cancelled dialog did not change.
  MontrerLecteur(LecteurAideChoisi);
}

void TFrmPref::btnValidateClick() {
  TParamGeneral& g = ParamGeneral;
  g.EnregistrerPosition = ChkOptWindowPos.get_active();
  g.EnregistrerRecherche = ChkOptGrep.get_active();
  g.EnregistrerTestCl = ChkOptClasser.get_active();
  g.EnregistrerTestId = ChkOptIdentifier.get_active();
  g.EnregistrerTestCn = ChkOptConjuguer.get_active();
  g.EnregistrerTestAc = ChkOptAccorder.get_active();
  g.RectifOrtho = ChkOptNewOrtho.get_active();
  // The spelling choice is applied to the global flag and to the accent inversion right away, not
  // only stored.
  NouvelleOrthographe = g.RectifOrtho;
  ChoisirAccentInversion(g.RectifOrtho);
  // The radio group leaves one button active, and its tag becomes the display mode.
  for (const TChoixAffichage& c : rdgDisplayCnj)
    if (c.Bouton->get_active()) g.Affichage = c.Tag;
  // Sets both the stored setting and the flag in use.
  ParamDivers.CaracteresSpeciaux = AfficherCaracteres = chkOptSpecialChars.get_active();
  ThemeSombre = rdgThemeSombre.get_active();
  ParamDivers.Theme = ThemeSombre ? tmaDark : tmaLight;
  // The viewer chosen through rdgChmReaderClick reaches the settings only here.
  ParamDivers.LecteurAide = LecteurAideChoisi;
  Fermer(mrOk);
}

bool TFrmPref::ApercuTouche(GdkEventKey* touche) {
  // Keys that ToucheQuitter accepts are consumed before any other test.
  if (ToucheQuitter(touche)) return true;
  if (touche->keyval == GDK_Escape) {
    Fermer(mrCancel);
    return true;
  }
  // Enter validates, unless a push button has the focus: that button takes it.
  if (touche->keyval == GDK_Return || touche->keyval == GDK_KP_Enter) {
    Gtk::Widget* focus = get_focus();
    // Check and radio buttons derive from ToggleButton, so with the focus on one of them Enter
    // still validates. With the focus on Annuler, Enter cancels instead.
    if (dynamic_cast<Gtk::Button*>(focus) && !dynamic_cast<Gtk::ToggleButton*>(focus)) return false;
    btnValidateClick();
    return true;
  }
  return false;
}
