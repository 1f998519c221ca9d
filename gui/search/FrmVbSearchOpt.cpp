// The search dialog TFrmVbSearchOption.
#include "gui/search/FrmVbSearchOpt.h"

#include <gdk/gdkkeysyms.h>

#include "base/Typographie.h"
#include "gui/display/OutilCaracteres.h"
#include "gui/platform/BoiteMessage.h"
#include "gui/platform/LigneStatut.h"
#include "gui/platform/Placement.h"
#include "gui/platform/SaisieFiltree.h"
#include "search/LibellesCriteres.h"
#include "search/ParamGrep.h"

// Default status-line text, shown each time the controls are loaded and whenever MontrerIndice
// receives an empty hint.
const char* const rsmesslignestatutopt = "Sélectionnez les options de recherche.";

// Set by the constructor, and cleared by the destructor only while it still points at the instance
// being destroyed.
TFrmVbSearchOption* FrmVbSearchOption = nullptr;

namespace {

// Both the most characters the pattern entry accepts and its visible width in characters.
constexpr int LongueurMotif = 35;

// A framed group of controls laid out in a table of the given number of columns.
Gtk::Frame& Groupe(const char* titre, std::initializer_list<Gtk::Widget*> controles, guint colonnes = 1) {
  Gtk::Frame& cadre = *Gtk::manage(new Gtk::Frame(titre));
  // Rows come from ceiling division, so a short last row is allowed: 4 controls in 2 columns give
  // (4 + 1) / 2 = 2 rows, and 3 controls in 1 column give 3.
  const guint lignes = (static_cast<guint>(controles.size()) + colonnes - 1) / colonnes;
  Gtk::Table& table = *Gtk::manage(new Gtk::Table(lignes, colonnes));
  table.set_border_width(6);
  table.set_col_spacings(12);
  table.set_row_spacings(2);
  guint i = 0;
  for (Gtk::Widget* c : controles) {
    // Controls fill the table row by row: control i goes to column i % colonnes and row i /
    // colonnes, so with 2 columns Avoir and Être share the first row and the two combined choices
    // the second.
    table.attach(*c, i % colonnes, i % colonnes + 1, i / colonnes, i / colonnes + 1, Gtk::FILL, Gtk::FILL);
    ++i;
  }
  cadre.add(table);
  return cadre;
}

}  // namespace

// The pointer arrays fix the index order that FrmActivate and Controles use to map criteria to
// controls. The auxiliary array follows TGrepAuxiliaire, which differs from the order the radios
// are laid out in, so neither order may change alone.
TFrmVbSearchOption::TFrmVbSearchOption()
    : clbSpecialChars(edPatternGrep, false),
      casesGroupes_{&ChkGrp1, &ChkGrp2, &ChkGrp3},
      radiosAuxiliaire_{&RdAuxAvoir, &RdAuxAvoirEtEtre, &RdAuxEtre, &RdAuxAvoirOuEtre},
      casesAttributs_{&ChkTransitifD, &ChkTransitifI, &ChkIntransitif, &ChkPronominal, &ChkDefectif, &ChkImpersonnel},
      casesFrequences_{&chkFreqDFG, &chkFreqENF, &chkFreqEDB} {
  FrmVbSearchOption = this;
  set_title("Options de recherche");
  set_resizable(false);
  set_type_hint(Gdk::WINDOW_TYPE_HINT_DIALOG);
  set_skip_taskbar_hint(true);
  HelpContext = 43;

  Gtk::RadioButtonGroup auxiliaires = RdAuxAvoir.get_group();
  // Joining the other three radios to the first one's group makes the four auxiliary choices
  // exclusive.
  for (Gtk::RadioButton* r : {&RdAuxEtre, &RdAuxAvoirOuEtre, &RdAuxAvoirEtEtre}) r->set_group(auxiliaires);
  // Label k comes from LibellesFrequences[k], so that table must list the frequencies in the order
  // of casesFrequences_.
  for (std::size_t k = 0; k < casesFrequences_.size(); ++k)
    casesFrequences_[k]->set_label(std::string(LibellesFrequences[k]));

  // The pattern: lower case only, 35 characters at most, and the special letters.
  edPatternGrep.set_max_length(LongueurMotif);
  edPatternGrep.set_width_chars(LongueurMotif);
  edPatternGrep.set_activates_default(true);
  FiltrerSaisie(edPatternGrep, [](const Glib::ustring& texte) { return texte.lowercase(); });
  PreparerOutilCaracteres(*this, tlbSpecialChars, tlbbtnSpecialChars, clbSpecialChars);
  Gtk::HBox& forme = *Gtk::manage(new Gtk::HBox(false, 6));
  forme.set_border_width(6);
  forme.pack_start(edPatternGrep, Gtk::PACK_EXPAND_WIDGET);
  forme.pack_start(tlbSpecialChars, Gtk::PACK_SHRINK);
  Gtk::Frame& gbForme = *Gtk::manage(new Gtk::Frame("Forme du verbe recherché"));
  gbForme.add(forme);

  // Four rows by two columns. Group and auxiliary sit on row 0, usage and particularities on row
  // 1, and frequency and the pattern each span both columns on rows 2 and 3.
  Gtk::Table& page = *Gtk::manage(new Gtk::Table(4, 2));
  page.set_col_spacings(8);
  page.set_row_spacings(8);
  auto placer = [&page](Gtk::Widget& groupe, guint colonne, guint ligne, guint largeur = 1) {
    page.attach(groupe, colonne, colonne + largeur, ligne, ligne + 1, Gtk::FILL, Gtk::FILL);
  };
  placer(Groupe("Groupe", {&ChkGrp1, &ChkGrp2, &ChkGrp3}, 3), 0, 0);
  placer(Groupe("Auxiliaire", {&RdAuxAvoir, &RdAuxEtre, &RdAuxAvoirOuEtre, &RdAuxAvoirEtEtre}, 2), 1, 0);
  placer(Groupe("Emploi", {&ChkTransitifD, &ChkTransitifI, &ChkIntransitif, &ChkPronominal}), 0, 1);
  placer(Groupe("Particularités", {&ChkPPInv, &ChkImpersonnel, &ChkDefectif}), 1, 1);
  placer(Groupe("Fréquence", {&chkFreqDFG, &chkFreqENF, &chkFreqEDB}), 0, 2, 2);
  placer(gbForme, 0, 3, 2);

  Gtk::VButtonBox& boutons = *Gtk::manage(new Gtk::VButtonBox(Gtk::BUTTONBOX_START, 6));
  for (Gtk::Button* b : {&btnValider, &btnEffacer, &btnAnnuler}) boutons.pack_start(*b);
  // Valider must be allowed to be the default, so that Enter in the pattern entry, which activates
  // the default, runs the validation.
  btnValider.set_can_default(true);
  btnValider.signal_clicked().connect([this] { btnValiderClick(); });
  btnEffacer.signal_clicked().connect([this] { btnEffacerClick(); });
  btnAnnuler.signal_clicked().connect([this] { Fermer(mrCancel); });

  Gtk::HBox& corps = *Gtk::manage(new Gtk::HBox(false, 12));
  corps.set_border_width(10);
  corps.pack_start(page, Gtk::PACK_EXPAND_WIDGET);
  corps.pack_start(boutons, Gtk::PACK_SHRINK);
  disposition_.pack_start(corps, Gtk::PACK_EXPAND_WIDGET);
  disposition_.pack_start(clbSpecialChars, Gtk::PACK_SHRINK);
  disposition_.pack_start(CadrerLigneStatut(LigneStatut), Gtk::PACK_SHRINK);
  add(disposition_);
  show_all_children();
  set_default(btnValider);
  AppliquerSansEchelle(*this);
}

TFrmVbSearchOption::~TFrmVbSearchOption() {
  if (FrmVbSearchOption == this) FrmVbSearchOption = nullptr;
}

// Following is stopped while the dialog is placed on its caller and shown, then started again with
// the caller as the window moved along. The controls are then reloaded, so edits from a visit
// closed with Annuler are not kept.
void TFrmVbSearchOption::on_show() {
  suivi_.Arreter();
  clbSpecialChars.set_visible(CaracteresAppelant);
  CentrerSur(*this, FenetreAppelante);
  TFenetre::on_show();
  suivi_.Commencer(*this, FenetreAppelante, TRegleSuivi::AuMemeCoinDansLaZone);
  FrmActivate();
}

void TFrmVbSearchOption::on_hide() {
  suivi_.Arreter();
  TFenetre::on_hide();
}

// The base handling runs first, then the dialog's new position is passed to the follower.
bool TFrmVbSearchOption::on_configure_event(GdkEventConfigure* evenement) {
  const bool resultat = TFenetre::on_configure_event(evenement);
  suivi_.Suivre(*this);
  return resultat;
}

// When ControlesDesCriteres throws ECritereInconnu, the error is shown and no control is changed;
// focus and the status line are set in both cases.
void TFrmVbSearchOption::FrmActivate() {
  try {
    const TControlesCriteres c = ControlesDesCriteres(CriteresRecherche);
    for (std::size_t g = 0; g < c.Groupes.size(); ++g) casesGroupes_[g]->set_active(c.Groupes[g]);
    radiosAuxiliaire_[c.Auxiliaire]->set_active(true);
    ChkPPInv.DefinirEtat(c.AccordPP);
    for (std::size_t k = 0; k < casesAttributs_.size(); ++k) casesAttributs_[k]->DefinirEtat(c.Attributs[k]);
    for (std::size_t k = 0; k < casesFrequences_.size(); ++k) casesFrequences_[k]->DefinirEtat(c.Frequences[k]);
    edPatternGrep.set_text(c.Motif);
  } catch (const ECritereInconnu& e) {
    BoiteMessage(e.what(), mtError, mbOK);
  }
  ChkGrp1.grab_focus();
  LigneStatut.set_text(TexteAffiche(rsmesslignestatutopt));
}

void TFrmVbSearchOption::btnEffacerClick() {
  // The shared criteria are reset at once, before any validation, so a later Annuler does not
  // bring back the previous ones.
  CriteresRecherche = CriteresParDefaut;
  FrmActivate();
}

TControlesCriteres TFrmVbSearchOption::Controles() const {
  TControlesCriteres c;
  for (std::size_t g = 0; g < c.Groupes.size(); ++g) c.Groupes[g] = casesGroupes_[g]->get_active();
  for (std::size_t a = 0; a < radiosAuxiliaire_.size(); ++a)
    if (radiosAuxiliaire_[a]->get_active()) c.Auxiliaire = static_cast<TGrepAuxiliaire>(a);
  c.AccordPP = ChkPPInv.Etat();
  for (std::size_t k = 0; k < casesAttributs_.size(); ++k) c.Attributs[k] = casesAttributs_[k]->Etat();
  for (std::size_t k = 0; k < casesFrequences_.size(); ++k) c.Frequences[k] = casesFrequences_[k]->Etat();
  c.Motif = edPatternGrep.get_text();
  return c;
}

void TFrmVbSearchOption::btnValiderClick() {
  // The criteria are converted and checked on a copy; CriteresRecherche changes only when the
  // check returns no refusal.
  TParamGrep copie = CriteresDesControles(Controles());
  const std::optional<TRefusCriteres> refus = VerifierCriteres(copie);
  // The pattern as the conversion left it is written back even when the criteria are refused, so
  // the user corrects the text that was actually checked.
  if (edPatternGrep.get_text() != copie.FormeRecherchee) edPatternGrep.set_text(copie.FormeRecherchee);
  if (!refus) {
    CriteresRecherche = copie;
    Fermer(mrOk);
    return;
  }
  BoiteMessage(refus->Message, mtWarning, mbOK);
  // Focus goes to the control the refusal names; any other value leaves focus where it is.
  switch (refus->Controle) {
    case cfChkGrp1:
      ChkGrp1.grab_focus();
      break;
    case cfRadioAuxiliaire:
      (RdAuxAvoir.get_active() ? RdAuxAvoir : RdAuxAvoirEtEtre).grab_focus();
      break;
    case cfEdPatternGrep:
      edPatternGrep.grab_focus();
      break;
  }
}

bool TFrmVbSearchOption::ApercuTouche(GdkEventKey* touche) {
  // ToucheQuitter is tried first; Escape then closes as Annuler does, and returning true consumes
  // the key.
  if (ToucheQuitter(touche)) return true;
  if (touche->keyval == GDK_Escape) {
    Fermer(mrCancel);
    return true;
  }
  return false;
}

void TFrmVbSearchOption::MontrerIndice(const std::string& indice) {
  LigneStatut.set_text(TexteAffiche(indice.empty() ? rsmesslignestatutopt : indice));
}
