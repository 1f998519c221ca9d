// The reverse lookup window TFrmDesToInf.
#include "gui/search/FrmDlgDesToInf.h"

#include <gdk/gdkkeysyms.h>

#include <cmath>

#include "base/Lettres.h"
#include "gui/display/Couleurs.h"
#include "gui/display/FrmVerbeSel.h"
#include "gui/display/OutilCaracteres.h"
#include "gui/platform/BoiteMessage.h"
#include "gui/platform/Placement.h"
#include "gui/platform/SaisieFiltree.h"
#include "lexicon/DescriptionVerbe.h"
#include "search/TextesRecherche.h"

// Labels with a mnemonic underscore, which btnDetail honours through set_use_underline; this one
// shows while the details are hidden.
const char* const rslbdetail = "_Détails >>";
const char* const rslbnodetail = "<< Sans _détails";

// The one instance, set by the constructor and cleared by the destructor only while it still
// points at that window.
TFrmDesToInf* FrmDesToInf = nullptr;

namespace {

constexpr int LongueurSaisie = 45;
constexpr int LargeurListe = 330;
constexpr int HauteurListe = 150;
constexpr int HauteurDetails = 190;

// The letters of a conjugated form: capitals and digits are refused, not changed.
Glib::ustring LettresDeForme(const Glib::ustring& texte) {
  Glib::ustring admises;
  // Each character is tested alone with ToucheAutorisee against ClavierVerbe, and refused ones are
  // dropped while the rest keep their order.
  for (gunichar c : texte)
    if (ToucheAutorisee(Glib::ustring(1, c).raw(), ClavierVerbe)) admises += c;
  return admises;
}

}  // namespace

// The display menu's choice is written straight into ParamGeneral.Affichage.
TFrmDesToInf::TFrmDesToInf()
    : clbSpecialChars(EdDesToSearch, AfficherCaracteres),
      PopupShowDes([](TDisplayConjugation affichage) { ParamGeneral.Affichage = affichage; }) {
  FrmDesToInf = this;
  set_title("Recherche infinitif");
  set_resizable(false);
  set_skip_taskbar_hint(true);
  HelpContext = 45;

  // The entry, in its panel.
  EdDesToSearch.set_max_length(LongueurSaisie);
  EdDesToSearch.set_width_chars(32);
  EdDesToSearch.modify_font(Pango::FontDescription("Sans 11"));
  // The filter applies to typed, pasted and programmatically set text alike.
  FiltrerSaisie(EdDesToSearch, LettresDeForme);
  lbForme.set_mnemonic_widget(EdDesToSearch);
  PreparerOutilCaracteres(*this, tlbToolsSpecialChars, tlbbtnSpecialChars, clbSpecialChars);
  Gtk::HBox& edition = *Gtk::manage(new Gtk::HBox(false, 8));
  edition.set_border_width(6);
  edition.pack_start(lbForme, Gtk::PACK_SHRINK);
  edition.pack_start(EdDesToSearch, Gtk::PACK_EXPAND_WIDGET);
  edition.pack_start(tlbToolsSpecialChars, Gtk::PACK_SHRINK);
  Gtk::Frame& cadreEdition = *Gtk::manage(new Gtk::Frame);
  cadreEdition.set_shadow_type(Gtk::SHADOW_ETCHED_IN);
  cadreEdition.add(edition);
  pnlEdition.add(cadreEdition);

  // The results and the buttons.
  modele_ = Gtk::ListStore::create(colonnes_);
  // One untitled column with type-ahead search turned off.
  LstBInf.append_column("", colonnes_.Infinitif);
  LstBInf.set_headers_visible(false);
  LstBInf.set_enable_search(false);
  LstBInf.set_model(modele_);
  LstBInf.get_selection()->signal_changed().connect([this] {
    const Gtk::TreeModel::iterator ligne = LstBInf.get_selection()->get_selected();
    // Selections made by the program are skipped. The row index is also the index into
    // ListeResultats, since rows are appended in that order.
    if (!selectionParProgramme_ && ligne) AfficherDetails(modele_->get_path(ligne)[0]);
  });
  defilementListe_.set_policy(Gtk::POLICY_AUTOMATIC, Gtk::POLICY_AUTOMATIC);
  defilementListe_.set_shadow_type(Gtk::SHADOW_IN);
  defilementListe_.add(LstBInf);
  defilementListe_.set_size_request(LargeurListe, HauteurListe);
  btnDetail.set_use_underline(true);
  Gtk::VButtonBox& boutons = *Gtk::manage(new Gtk::VButtonBox(Gtk::BUTTONBOX_START, 6));
  for (Gtk::Button* b : {&btnSearch, &btnConjugue, &btnDetail, &btnCancel}) boutons.pack_start(*b);
  btnSearch.set_can_default(true);
  btnSearch.signal_clicked().connect([this] { btnSearchClick(); });
  btnConjugue.signal_clicked().connect([this] { btnConjugueClick(); });
  btnDetail.signal_clicked().connect([this] { btnDetailClick(); });
  btnCancel.signal_clicked().connect([this] { Fermer(); });
  Gtk::HBox& milieu = *Gtk::manage(new Gtk::HBox(false, 10));
  milieu.pack_start(defilementListe_, Gtk::PACK_EXPAND_WIDGET);
  milieu.pack_start(boutons, Gtk::PACK_SHRINK);

  // The details, one line per place of the form.
  redResult.set_editable(false);
  redResult.set_cursor_visible(false);
  redResult.set_left_margin(6);
  redResult.modify_font(Pango::FontDescription("Arial 10"));
  redResult.modify_text(Gtk::STATE_NORMAL, CouleurGdk(Noir));
  defilementResultat_.set_policy(Gtk::POLICY_AUTOMATIC, Gtk::POLICY_AUTOMATIC);
  defilementResultat_.set_shadow_type(Gtk::SHADOW_IN);
  defilementResultat_.add(redResult);
  defilementResultat_.set_size_request(-1, HauteurDetails);

  disposition_.set_border_width(8);
  disposition_.set_spacing(8);
  disposition_.pack_start(pnlEdition, Gtk::PACK_SHRINK);
  disposition_.pack_start(clbSpecialChars, Gtk::PACK_SHRINK);
  disposition_.pack_start(milieu, Gtk::PACK_EXPAND_WIDGET);
  disposition_.pack_start(defilementResultat_, Gtk::PACK_SHRINK);
  pnlScreen.add(disposition_);
  add(pnlScreen);
  for (Gtk::EventBox* panneau : {&pnlScreen, &pnlEdition}) {
    panneau->add_events(Gdk::BUTTON_PRESS_MASK);
    panneau->signal_button_press_event().connect([this](GdkEventButton* e) {
      // Only a single right-click opens the menu; double and triple clicks arrive with another
      // event type and pass on.
      if (e->type != GDK_BUTTON_PRESS || e->button != 3) return false;
      PopupShowDes.Ouvrir(e);
      return true;
    });
  }

  show_all_children();
  // Shown with the rest and then hidden with no_show_all set: the Conjugate button and the details
  // start hidden and a later show_all cannot bring them back.
  for (Gtk::Widget* w : {static_cast<Gtk::Widget*>(&btnConjugue), static_cast<Gtk::Widget*>(&defilementResultat_)}) {
    w->set_no_show_all(true);
    w->hide();
  }
  btnConjugue.set_sensitive(false);
  set_default(btnSearch);
  // The normal state of the "echellenon" option is applied only at a screen resolution that rounds
  // to 96.
  if (std::lround(get_screen()->get_resolution()) == 96) AppliquerSansEchelle(*this);
}

TFrmDesToInf::~TFrmDesToInf() {
  if (FrmDesToInf == this) FrmDesToInf = nullptr;
}

void TFrmDesToInf::on_show() {
  // Following stops before the centring below, so the window's own placement does not drag the
  // main window. Centrer starts it again afterwards.
  suivi_.Arreter();
  set_title(TexteNouvelleOrthographe(get_title().raw()));
  defilementResultat_.hide();
  btnDetail.set_label(rslbdetail);
  // After the emptying in on_hide the list has no rows, so this hides the Conjugate button.
  SelectionnerPremier();
  EdDesToSearch.grab_focus();
  // Centred on FenetreAppelante when it is set, else on the main window. The main window is the
  // one that then follows.
  Centrer(FenetreAppelante ? *FenetreAppelante : *FenetrePrincipale());
  TFenetre::on_show();
}

void TFrmDesToInf::on_hide() {
  // Following stops before the hide; the base on_hide then ends the modal loop, and the emptying
  // leaves the next showing blank.
  suivi_.Arreter();
  TFenetre::on_hide();
  Vider();
}

void TFrmDesToInf::Vider() {
  EdDesToSearch.set_text("");
  ViderResultats();
  LibererRecherche();
}

void TFrmDesToInf::ViderResultats() {
  // Clearing the model can change the selection; the flag keeps AfficherDetails away from rows
  // being removed.
  selectionParProgramme_ = true;
  modele_->clear();
  selectionParProgramme_ = false;
  redResult.get_buffer()->set_text("");
}

void TFrmDesToInf::Centrer(Gtk::Window& reference) {
  // The size the window takes now, its details shown or not.
  const Gtk::Requisition taille = size_request();
  // size_request gives the size wanted now, which a window that has just shown or hidden its
  // details does not report through get_size yet.
  const std::pair<int, int> place = PlaceCentree(reference, taille.width, taille.height);
  move(place.first, place.second);
  // The computed place is passed on because get_position would still report the old one. The main
  // window then keeps its offset from this window.
  suivi_.Commencer(*this, FenetrePrincipale(), TRegleSuivi::ADistance, place);
}

bool TFrmDesToInf::on_configure_event(GdkEventConfigure* evenement) {
  const bool resultat = TFenetre::on_configure_event(evenement);
  // Runs on every configure event, after the base handler.
  suivi_.Suivre(*this);
  return resultat;
}

void TFrmDesToInf::btnSearchClick() {
  // Cleared first, so a failed search leaves an empty list and no details.
  ViderResultats();
  // The search runs synchronously, under the busy cursor.
  CurseurAttente(true);
  const int code = RechercherInfinitif(EdDesToSearch.get_text().raw());
  CurseurAttente(false);
  if (code == crTrouve) {
    // Rows are added in the order of ListeResultats, which keeps row index and result index equal.
    for (const auto& resultat : ListeResultats) (*modele_->append())[colonnes_.Infinitif] = resultat.Texte;
  } else {
    BoiteMessage(MessageRecherche(code), mtInformation, mbOK);
    // On an empty-text result the entry is emptied as well.
    if (code == crTexteVide) EdDesToSearch.set_text("");
  }
  SelectionnerPremier();
}

void TFrmDesToInf::SelectionnerPremier() {
  const bool resultats = !modele_->children().empty();
  // Without results the Conjugate button is both hidden and disabled.
  btnConjugue.set_visible(resultats);
  btnConjugue.set_sensitive(resultats);
  if (!resultats) return;
  // The program's selection of row 0 is kept from the handler, and its details are shown once,
  // explicitly, below.
  selectionParProgramme_ = true;
  LstBInf.get_selection()->select(Gtk::TreePath("0"));
  selectionParProgramme_ = false;
  LstBInf.scroll_to_row(Gtk::TreePath("0"));
  AfficherDetails(0);
}

void TFrmDesToInf::AfficherDetails(int resultat) {
  // `resultat` must be a valid index into ListeResultats, as row indices of the list are.
  const TArrayDesinence& entrees = ListeResultats[resultat].Objet.Desinences;
  std::string lignes;
  for (const TInfoDesinence& entree : entrees) {
    // Entries are joined without a trailing newline: three entries give two newlines.
    if (!lignes.empty()) lignes += '\n';
    lignes += LigneDetail(entree);
  }
  // With no entries the area keeps its previous background colour.
  redResult.get_buffer()->set_text(lignes);
  // The area takes the colour of the last line's voice.
  if (!entrees.empty()) redResult.modify_base(Gtk::STATE_NORMAL, CouleurGdk(CouleursVoix[entrees.back().Voix]));
}

void TFrmDesToInf::btnDetailClick() {
  const bool montrer = !defilementResultat_.get_visible();
  defilementResultat_.set_visible(montrer);
  btnDetail.set_label(montrer ? rslbnodetail : rslbdetail);
  // The window is re-centred on the main window at its new size, whichever window called it.
  Centrer(*FenetrePrincipale());
}

void TFrmDesToInf::btnConjugueClick() {
  const std::string infinitif = ResultatSelectionne();
  // With nothing selected the button does nothing.
  if (infinitif.empty()) return;
  if (FrmSelVb->ValiderPourAutreFenetre(FenetreAppelante ? *FenetreAppelante : *FenetrePrincipale(), infinitif)) {
    // On success the tag is set before closing, for the caller's AppliquerDemandeQuitter to act
    // on.
    Tag = DemandeQuitter;
    Fermer();
  }
}

bool TFrmDesToInf::ApercuTouche(GdkEventKey* touche) {
  // Enter runs the search wherever the focus is, a button or the list included, before that
  // control sees the key.
  if (touche->keyval == GDK_Return || touche->keyval == GDK_KP_Enter) {
    btnSearchClick();
    return true;
  }
  if (ToucheQuitter(touche)) return true;
  // Ctrl+M opens the display menu on the entry panel, as a right-click does.
  if (EstControle(touche, GDK_m)) {
    PopupShowDes.OuvrirSur(pnlEdition);
    return true;
  }
  if (touche->keyval == GDK_Escape) {
    // Escape closes with the default mrCancel.
    Fermer();
    return true;
  }
  return false;
}

std::vector<std::string> TFrmDesToInf::Resultats() const {
  std::vector<std::string> resultats;
  for (const Gtk::TreeRow& ligne : modele_->children()) resultats.push_back(Glib::ustring(ligne[colonnes_.Infinitif]));
  return resultats;
}

std::string TFrmDesToInf::ResultatSelectionne() {
  const Gtk::TreeModel::iterator ligne = LstBInf.get_selection()->get_selected();
  return ligne ? Glib::ustring((*ligne)[colonnes_.Infinitif]).raw() : std::string();
}

std::vector<std::string> TFrmDesToInf::LignesDetail() {
  const std::string texte = redResult.get_buffer()->get_text();
  std::vector<std::string> lignes;
  // An empty details area yields no lines at all, rather than one empty line.
  if (texte.empty()) return lignes;
  for (std::size_t debut = 0;;) {
    const std::size_t fin = texte.find('\n', debut);
    // When no newline is left, fin is npos, and substr takes the rest of the text: for example
    // "a\nb" gives "a" then "b".
    lignes.push_back(texte.substr(debut, fin - debut));
    if (fin == std::string::npos) return lignes;
    debut = fin + 1;
  }
}
