// The verb selection window.
#include "gui/display/FrmVerbeSel.h"

#include <gdk/gdkkeysyms.h>

#include "app/FichierParametres.h"
#include "base/Typographie.h"
#include "conjugation/FlechirVerbe.h"
#include "conjugation/SaisieVerbe.h"
#include "display/AffichageModes.h"
#include "display/InfoVerbe.h"
#include "display/SelectionVerbe.h"
#include "gui/display/Couleurs.h"
#include "gui/display/FrmFlexionGlobale.h"
#include "gui/display/FrmFlexionMode.h"
#include "gui/display/FrmFlexionTemps.h"
#include "gui/display/FrmVbSelMorph.h"
#include "gui/display/ImagesOutils.h"
#include "gui/platform/BoiteMessage.h"
#include "gui/platform/LigneStatut.h"
#include "gui/platform/Placement.h"
#include "gui/search/FrmVbSearchOpt.h"
#include "lexicon/DescriptionVerbe.h"
#include "lexicon/Lexique.h"
#include "search/FiltreVerbes.h"
#include "search/LibellesCriteres.h"

// The status text shown when no hint is under the pointer, and again after a search returns.
const char* const rsmesslignestatutselverb = "Sélectionnez un verbe.";
const char* const rshintsearchverbcriteria = "Critères de recherche des verbes";
const char* const rshintsearchselectionverb = "Recherche et sélection";
const char* const rshintcompleteverblist = "Liste complète";

// Set by the constructor. Other code reaches the selection window through this pointer.
TFrmSelVb* FrmSelVb = nullptr;

namespace {

constexpr int LargeurClient = 640;
constexpr int HauteurClient = 480;
constexpr int LargeurListe = 185;
constexpr int HauteurListe = 300;
constexpr int LargeurDroite = 410;
constexpr int HauteurDroite = 350;
// The most characters the entry accepts.
constexpr int LongueurSaisie = 25;
// The letters a verb is typed with, besides a to z.
constexpr std::string_view LettresAdmises = "çâàéèêëüûîïôöÿñ' -";

// Letters a to z pass at once. Any other character is looked up among LettresAdmises as a whole
// character, so 'é' matches even though it takes two bytes. Upper case never passes, because
// edUTF8KeyPress lowercases first.
bool CaractereAdmis(gunichar c) {
  if (c >= 'a' && c <= 'z') return true;
  // Built once, on the first call.
  static const Glib::ustring admises(std::string{LettresAdmises});
  return admises.find(c) != Glib::ustring::npos;
}

std::string Infinitif(const Gtk::TreeRow& ligne, const Gtk::TreeModelColumn<Glib::ustring>& colonne) {
  // Returns the row's infinitive as a byte string.
  return Glib::ustring(ligne[colonne]).raw();
}

}  // namespace

TFrmSelVb::TFrmSelVb()
    : clbSpecialChars(EdSelVerb, AfficherCaracteres),
      PopUpShowDes([](TDisplayConjugation affichage) { ParamGeneral.Affichage = affichage; }) {
  FrmSelVb = this;
  set_title("Consulter et conjuguer");
  set_resizable(false);
  set_skip_taskbar_hint(true);
  HelpContext = 4;

  // The entry bar.
  Gras(lbChoix);
  lbChoix.set_mnemonic_widget(EdSelVerb);
  EdSelVerb.set_max_length(LongueurSaisie);
  EdSelVerb.set_activates_default(true);
  EdSelVerb.modify_font(Pango::FontDescription("Sans 11"));
  // Connected before the default handler, so the filter can stop the insertion and put in its own
  // text.
  EdSelVerb.signal_insert_text().connect([this](const Glib::ustring& t, int* p) { edUTF8KeyPress(t, p); }, false);
  EdSelVerb.signal_changed().connect([this] { edOnChange(); });
  struct TOutil {
    Gtk::ToolButton* Bouton;
    TImageOutil Image;
    const char* Indice;
    bool Separateur;  // a separator before the button
  };
  // Listed in toolbar order. Separateur puts a separator before the verb-info and
  // special-characters buttons.
  const TOutil outils[] = {{&ToolBtSelection, imgSelection, rshintsearchselectionverb, false},
                           {&ToolBtListe, imgListe, rshintcompleteverblist, false},
                           {&ToolBtInfoVerbe, imgInfoVerbe, rshintinfovb, true},
                           {&ToolBtGrep, imgCriteres, rshintsearchverbcriteria, false},
                           {&ToolBtSpecialChars, imgCaracteres, rshintspecialchars, true}};
  for (const TOutil& o : outils) {
    if (o.Separateur) tlbSelVerbe.append(*Gtk::manage(new Gtk::SeparatorToolItem));
    o.Bouton->set_icon_widget(ImageOutil(o.Image));
    o.Bouton->set_label(o.Indice);
    o.Bouton->set_tooltip_text(o.Indice);
    DefinirIndice(*o.Bouton->get_child(), o.Indice);
    tlbSelVerbe.append(*o.Bouton);
  }
  tlbSelVerbe.set_toolbar_style(Gtk::TOOLBAR_ICONS);
  tlbSelVerbe.set_show_arrow(false);
  ToolBtSelection.signal_clicked().connect([this] { SbtSearchClick(); });
  ToolBtListe.signal_clicked().connect([this] { WholeListBoxVerb(); });
  ToolBtInfoVerbe.signal_clicked().connect([this] { ClickToolBtInfoVerbe(); });
  ToolBtGrep.signal_clicked().connect([this] { ClickToolBtGrep(); });
  ToolBtSpecialChars.signal_clicked().connect([this] { clbSpecialChars.Basculer(); });
  pnlHaut.set_border_width(4);
  pnlHaut.set_spacing(6);
  pnlHaut.pack_start(lbChoix, Gtk::PACK_SHRINK);
  pnlHaut.pack_start(EdSelVerb, Gtk::PACK_SHRINK);
  pnlHaut.pack_start(tlbSelVerbe, Gtk::PACK_EXPAND_WIDGET);
  pnlHaut.set_size_request(-1, 42);

  // The list and its buttons.
  modele_ = Gtk::ListStore::create(colonnes_);
  Gtk::TreeViewColumn& colonne = *Gtk::manage(new Gtk::TreeViewColumn("", colonnes_.Infinitif));
  colonne.set_sizing(Gtk::TREE_VIEW_COLUMN_FIXED);
  lstbVerbe.append_column(colonne);
  lstbVerbe.set_fixed_height_mode(true);  // the list stays fast with thousands of items
  lstbVerbe.set_headers_visible(false);
  lstbVerbe.set_enable_search(false);
  lstbVerbe.set_model(modele_);
  // Selections made by the code itself are not handled as clicks.
  lstbVerbe.get_selection()->signal_changed().connect([this] {
    if (!selectionParProgramme_) LstBVerbeClick();
  });
  // A double click or Enter on a row takes that row into the entry and validates it.
  lstbVerbe.signal_row_activated().connect([this](const Gtk::TreePath&, Gtk::TreeViewColumn*) {
    LstBVerbeClick();
    BtnValidateClick();
  });
  // This handler runs before the default one and returns true, so a right press leaves the
  // selection where it is. It shows the summary of the selected row, but only when that row is on
  // screen.
  lstbVerbe.signal_button_press_event().connect(
      [this](GdkEventButton* e) {
        if (e->button != 3) return false;
        MontrerResume(true);
        return true;
      },
      false);
  lstbVerbe.signal_button_release_event().connect(
      [this](GdkEventButton* e) {
        // Releasing the right button hides the summary again, so it stays up only while the button
        // is held. Left releases leave it alone.
        if (e->button != 1) CacherResume();
        return false;
      },
      false);
  // The vertical scroll bar is always shown, and there is never a horizontal one.
  defilementListe_.set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_ALWAYS);
  defilementListe_.set_shadow_type(Gtk::SHADOW_IN);
  defilementListe_.add(lstbVerbe);
  defilementListe_.set_size_request(LargeurListe, HauteurListe);
  Gras(Label1);
  Label1.set_mnemonic_widget(lstbVerbe);
  Gtk::HBox& titreListe = *Gtk::manage(new Gtk::HBox(false, 6));
  titreListe.pack_start(Label1, Gtk::PACK_SHRINK);
  titreListe.pack_start(lbNbVerbe, Gtk::PACK_SHRINK);
  Gtk::HButtonBox& boutons = *Gtk::manage(new Gtk::HButtonBox(Gtk::BUTTONBOX_SPREAD, 6));
  boutons.pack_start(btnValidate);
  boutons.pack_start(btnQuit);
  btnValidate.set_can_default(true);
  btnValidate.signal_clicked().connect([this] { BtnValidateClick(); });
  btnQuit.signal_clicked().connect([this] { Fermer(); });
  Gtk::VBox& gauche = *Gtk::manage(new Gtk::VBox(false, 4));
  gauche.pack_start(titreListe, Gtk::PACK_SHRINK);
  gauche.pack_start(defilementListe_, Gtk::PACK_SHRINK);
  gauche.pack_start(boutons, Gtk::PACK_SHRINK);

  // The criteria panel, and the summary above it.
  Gtk::VBox& criteres = *Gtk::manage(new Gtk::VBox(false, 3));
  criteres.set_border_width(10);
  Gtk::Label& titreCriteres = *Gtk::manage(new Gtk::Label("Critères de recherche"));
  Gras(titreCriteres);
  criteres.pack_start(titreCriteres, Gtk::PACK_SHRINK, 4);
  // Adds one row to the criteria panel: an optional caption, then the left-aligned value label.
  auto ligne = [&criteres](Gtk::Label& valeur, const char* libelle) {
    Gtk::HBox& l = *Gtk::manage(new Gtk::HBox(false, 0));
    if (libelle) l.pack_start(*Gtk::manage(new Gtk::Label(TexteAffiche(libelle) + " ")), Gtk::PACK_SHRINK);
    valeur.set_alignment(0, 0.5);
    l.pack_start(valeur, Gtk::PACK_SHRINK);
    criteres.pack_start(l, Gtk::PACK_SHRINK);
  };
  ligne(gLbGroupe, nullptr);
  ligne(gLbAux, nullptr);
  ligne(gLbPpInvariable, nullptr);
  for (Gtk::Label& attribut : gLbAttributs) ligne(attribut, nullptr);
  // These labels are shown or hidden only by AfficherCriteres, so show_all_children does not show
  // them while empty.
  gLbPpInvariable.set_no_show_all(true);
  for (Gtk::Label& attribut : gLbAttributs) attribut.set_no_show_all(true);
  ligne(gLbFrequence, "Critère fréquence : ");
  ligne(gLbForme, "Forme des verbes à rechercher :");
  gLbForme.set_padding(4, 0);
  Gtk::Frame& cadreCriteres = *Gtk::manage(new Gtk::Frame);
  cadreCriteres.add(criteres);
  pnlGrep.add(cadreCriteres);
  pnlGrep.set_size_request(LargeurDroite, HauteurDroite);
  pnlGrep.add_events(Gdk::BUTTON_PRESS_MASK);

  Gtk::Table& resume = *Gtk::manage(new Gtk::Table(3, 2));
  resume.set_border_width(8);
  resume.set_col_spacings(8);
  resume.set_row_spacings(3);
  Gtk::Label* libelles[] = {&Label2, &Label3, &Label4};
  Gtk::Label* valeurs[] = {&ZnGroupe, &ZnAux, &ZnNotes};
  for (guint i = 0; i < 3; ++i) {
    Gras(*libelles[i]);
    libelles[i]->set_alignment(0, 0);
    valeurs[i]->set_alignment(0, 0);
    // Each label goes in column 0 and its value in column 1, which takes the spare width.
    resume.attach(*libelles[i], 0, 1, i, i + 1, Gtk::FILL, Gtk::FILL);
    resume.attach(*valeurs[i], 1, 2, i, i + 1, Gtk::FILL | Gtk::EXPAND, Gtk::FILL);
  }
  pnlVerbe.add(resume);
  RichEdit1.set_editable(false);
  RichEdit1.set_cursor_visible(false);
  RichEdit1.modify_font(Pango::FontDescription("Sans 10"));
  defilementRection_.set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
  defilementRection_.add(RichEdit1);
  pnlVerbeRection.add(defilementRection_);
  Gtk::VBox& pile = *Gtk::manage(new Gtk::VBox(false, 4));
  pile.pack_start(pnlVerbe, Gtk::PACK_SHRINK);
  pile.pack_start(pnlVerbeRection, Gtk::PACK_EXPAND_WIDGET);
  resume_.add(pile);
  resume_.set_size_request(LargeurDroite, HauteurDroite);
  zoneDroite_.put(pnlGrep, 0, 0);
  zoneDroite_.put(resume_, 0, 0);  // put last: drawn over the criteria panel

  Gtk::HBox& corps = *Gtk::manage(new Gtk::HBox(false, 12));
  corps.set_border_width(6);
  corps.pack_start(gauche, Gtk::PACK_SHRINK);
  corps.pack_start(zoneDroite_, Gtk::PACK_EXPAND_WIDGET);
  disposition_.pack_start(pnlHaut, Gtk::PACK_SHRINK);
  disposition_.pack_start(clbSpecialChars, Gtk::PACK_SHRINK);
  disposition_.pack_start(corps, Gtk::PACK_EXPAND_WIDGET);
  disposition_.pack_start(CadrerLigneStatut(LigneStatut), Gtk::PACK_SHRINK);
  pnlScreen.add(disposition_);
  add(pnlScreen);

  // A press on the background: the display menu with the right button, the criteria panel
  // with the left; releasing another button than the left hides the summary.
  for (Gtk::EventBox* fond : {&pnlScreen, &pnlGrep}) {
    fond->add_events(Gdk::BUTTON_PRESS_MASK | Gdk::BUTTON_RELEASE_MASK);
    fond->signal_button_press_event().connect([this](GdkEventButton* e) {
      // Double and triple clicks arrive as other event types and are passed on.
      if (e->type != GDK_BUTTON_PRESS) return false;
      if (e->button == 3)
        PopUpShowDes.Ouvrir(e);
      else if (e->button == 1)
        ClickToolBtGrep();
      return true;
    });
  }
  pnlScreen.signal_button_release_event().connect([this](GdkEventButton* e) {
    if (e->button != 1) CacherResume();
    return false;
  });

  set_size_request(LargeurClient, HauteurClient);
  show_all_children();
  // Both panels start hidden. With no_show_all set, they stay hidden through later show_all calls
  // until code shows them.
  for (Gtk::Widget* cache : {static_cast<Gtk::Widget*>(&pnlGrep), static_cast<Gtk::Widget*>(&resume_)}) {
    cache->set_no_show_all(true);
    cache->hide();
  }
  set_default(btnValidate);
  AppliquerSansEchelle(*this);
  // The list is filled once at construction, using the current criteria.
  FiltrerListeVerbes();
}

// Lower case, and only the letters of a verb.
void TFrmSelVb::edUTF8KeyPress(const Glib::ustring& texte, int* position) {
  // The filtered insertion below emits insert_text again, and this flag lets that second emission
  // through unchanged.
  if (saisieFiltree_) return;
  Glib::ustring filtre;
  // For example, typing "A1É" yields "aé". Text that is already lowercase and fully admitted goes
  // to the default handler untouched.
  for (gunichar c : texte.lowercase())
    if (CaractereAdmis(c)) filtre += c;
  if (filtre == texte) return;
  // The original insertion is stopped, and the filtered text is inserted at the same position. An
  // empty result inserts nothing.
  g_signal_stop_emission_by_name(EdSelVerb.gobj(), "insert_text");
  saisieFiltree_ = true;
  EdSelVerb.insert_text(filtre, static_cast<int>(filtre.bytes()), *position);
  saisieFiltree_ = false;
}

void TFrmSelVb::on_show() {
  set_title(TexteNouvelleOrthographe(get_title().raw()));
  PlacerSurPrincipale(*this);
  TFenetre::on_show();
  // From here on the window follows the main window, keeping to the same corner.
  // on_configure_event feeds the tracker.
  suivi_.Commencer(*this, FenetrePrincipale(), TRegleSuivi::AuMemeCoin);
  FrmActivate();
}

void TFrmSelVb::FrmActivate() {
  // Clears any pending click key, so the next edOnChange searches by the typed text.
  ElementClique.clear();
  EdSelVerb.set_text("");
  EdSelVerb.grab_focus();
  LigneStatut.set_text(TexteAffiche(rsmesslignestatutselverb));
}

void TFrmSelVb::MontrerIndice(const std::string& indice) {
  LigneStatut.set_text(TexteAffiche(indice.empty() ? rsmesslignestatutselverb : indice));
}

bool TFrmSelVb::on_configure_event(GdkEventConfigure* evenement) {
  // The base handler runs first, then each move or resize is passed to the tracker.
  const bool resultat = TFenetre::on_configure_event(evenement);
  suivi_.Suivre(*this);
  return resultat;
}

std::string TFrmSelVb::Element(int position) const {
  // The position in the displayed list maps through affiches_ to an index in ListeVerbes. at()
  // throws for a position outside the list.
  return ListeVerbes.Infinitif(affiches_.at(static_cast<std::size_t>(position)));
}

std::string TFrmSelVb::ElementSelectionne() {
  const Gtk::TreeModel::iterator ligne = lstbVerbe.get_selection()->get_selected();
  // Returns an empty string when no row is selected.
  return ligne ? Infinitif(*ligne, colonnes_.Infinitif) : std::string();
}

void TFrmSelVb::RemplirListe(std::vector<int> indices) {
  CurseurAttente(true);
  // Clearing the model changes the selection, and the flag keeps that change from acting as a
  // click.
  selectionParProgramme_ = true;
  lstbVerbe.unset_model();  // no redrawing while the items go in
  modele_->clear();
  for (int i : indices) (*modele_->append())[colonnes_.Infinitif] = ListeVerbes.Infinitif(i);
  lstbVerbe.set_model(modele_);
  selectionParProgramme_ = false;
  // The rows and affiches_ come from the same indices, so row i holds ListeVerbes entry
  // affiches_[i].
  affiches_ = std::move(indices);
  CurseurAttente(false);
  // The verb count and the criteria panel are refreshed after every fill.
  lbNbVerbe.set_text(TexteNombreVerbes(affiches_.size()));
  AfficherCriteres();
}

void TFrmSelVb::FiltrerListeVerbes() {
  // When no list comes back, the displayed list stays as it is.
  std::optional<std::vector<int>> indices = FiltrerVerbes(NombreElements());
  if (indices) RemplirListe(std::move(*indices));
}

void TFrmSelVb::AfficherCriteres() {
  const TLibellesCriteres l = LibellesCriteres(CriteresRecherche);
  gLbGroupe.set_text(TexteAffiche(l.gLbGroupe));
  gLbAux.set_text(TexteAffiche(l.gLbAux));
  // Criteria not in force leave no blank line.
  auto montrer = [](Gtk::Label& libelle, const std::string& texte) {
    libelle.set_text(texte);
    libelle.set_visible(!texte.empty());
  };
  montrer(gLbPpInvariable, l.gLbPpInvariable);
  for (std::size_t i = 0; i < gLbAttributs.size(); ++i) montrer(gLbAttributs[i], l.gLbAttributs[i]);
  gLbFrequence.set_text(l.gLbFrequence);
  gLbForme.set_text(l.gLbForme);
}

void TFrmSelVb::WholeListBoxVerb() {
  CacherResume();
  std::optional<std::vector<int>> indices = ListeComplete(NombreElements());
  // As in FiltrerListeVerbes, an empty result keeps the current list.
  if (indices) RemplirListe(std::move(*indices));
}

void TFrmSelVb::SbtSearchClick() {
  CacherResume();
  LigneStatut.set_text("");
  // The search window is told its caller and whether the special-characters bar is open.
  FrmVbSearchOption->FenetreAppelante = this;
  FrmVbSearchOption->CaracteresAppelant = clbSpecialChars.get_visible();
  // Only an Ok filters the list again. A quit request returns before the status line is reset.
  if (FrmVbSearchOption->MontrerModal() == mrOk) FiltrerListeVerbes();
  if (AppliquerDemandeQuitter(*FrmVbSearchOption)) return;
  LigneStatut.set_text(TexteAffiche(rsmesslignestatutselverb));
}

void TFrmSelVb::Selectionner(int position) {
  // Tree paths are row positions, matching the indices into affiches_.
  const Gtk::TreePath chemin(std::to_string(position));
  selectionParProgramme_ = true;
  lstbVerbe.set_cursor(chemin);
  selectionParProgramme_ = false;
  lstbVerbe.scroll_to_row(chemin, 0.0);  // the hit becomes the top item
}

void TFrmSelVb::edOnChange() {
  // After a click, LstBVerbeClick sets the entry text, which brings control here. The clicked
  // infinitive is then the search key, rather than the entry text, which InfinitifPronominal may
  // have changed.
  const std::string cle = ElementClique.empty() ? EdSelVerb.get_text().raw() : ElementClique;
  const int trouve = PremierCommencantPar(affiches_, cle);
  // If no displayed verb starts with the key, the summary is hidden. A hit is selected, and an
  // open summary follows it.
  if (trouve < 0) {
    CacherResume();
  } else {
    Selectionner(trouve);
    if (resume_.get_visible()) MontrerResume(false);
  }
  // A click key serves one change only.
  ElementClique.clear();
}

void TFrmSelVb::LstBVerbeClick() {
  ElementClique = ElementSelectionne();
  // With no selection, the entry keeps what was typed.
  if (ElementClique.empty()) return;
  EdSelVerb.set_text(InfinitifPronominal(ElementClique));
}

void TFrmSelVb::MontrerResume(bool visible) {
  const Gtk::TreeModel::iterator ligne = lstbVerbe.get_selection()->get_selected();
  if (!ligne) return;
  if (visible) {
    Gtk::TreePath premier, dernier;
    const Gtk::TreePath chemin = modele_->get_path(ligne);
    // For a right press, the summary is shown only when the selected row lies in the visible
    // range. Paths compare by row position.
    if (!lstbVerbe.get_visible_range(premier, dernier) || chemin < premier || dernier < chemin) return;
  }
  TInfoVerbe verbe;
  ChercherVerbe(verbe, Infinitif(*ligne, colonnes_.Infinitif));
  const TResumeVerbe r = ResumeVerbe(verbe);
  ZnGroupe.set_text(r.Groupe);
  ZnAux.set_text(r.Auxiliaire);
  ZnNotes.set_text(r.Notes);
  RichEdit1.get_buffer()->set_text(r.Constructions);
  // The colour from the verb's summary is applied to both panels and to the constructions text.
  const Gdk::Color couleur = CouleurGdk(CouleurBvr(r.Couleur));
  pnlVerbe.modify_bg(Gtk::STATE_NORMAL, couleur);
  pnlVerbeRection.modify_bg(Gtk::STATE_NORMAL, couleur);
  RichEdit1.modify_base(Gtk::STATE_NORMAL, couleur);
  resume_.show();
}

void TFrmSelVb::CacherResume() { resume_.hide(); }

void TFrmSelVb::ClickToolBtInfoVerbe() {
  if (resume_.get_visible())
    CacherResume();
  else
    MontrerResume(false);
}

// By the time a key is released, the cursor has already moved, so an open summary is redrawn for
// the new row.
bool TFrmSelVb::on_key_release_event(GdkEventKey* touche) {
  switch (touche->keyval) {
    case GDK_Page_Up:
    case GDK_Page_Down:
    case GDK_Up:
    case GDK_Down:
    case GDK_End:
    case GDK_Home:
      if (resume_.get_visible()) MontrerResume(false);
      break;
    default:
      break;
  }
  return TFenetre::on_key_release_event(touche);
}

bool TFrmSelVb::ApercuTouche(GdkEventKey* touche) {
  if (ToucheQuitter(touche)) return true;
  // Ctrl+M opens the display menu over the window.
  if (EstControle(touche, GDK_m)) {
    PopUpShowDes.OuvrirSur(pnlScreen);
    return true;
  }
  if (touche->keyval == GDK_Escape) {
    Fermer();
    return true;
  }
  if (!(touche->state & GDK_MOD1_MASK)) return false;
  // The key is lowercased, so Alt with Shift acts the same as Alt alone.
  switch (gdk_keyval_to_lower(touche->keyval)) {
    case GDK_d:
      clbSpecialChars.Basculer();
      return true;
    case GDK_l:
      WholeListBoxVerb();
      return true;
    case GDK_r:
      SbtSearchClick();
      return true;
    case GDK_s:
      ClickToolBtGrep();
      return true;
    case GDK_v:
      ClickToolBtInfoVerbe();
      return true;
    default:
      return false;
  }
}

void TFrmSelVb::BtnValidateClick() {
  // ResoudreVerbeSaisi returns either a refusal message or null. A refusal is shown with a final
  // period added.
  if (const char* refus = ResoudreVerbeSaisi(EdSelVerb.get_text().raw())) {
    BoiteMessage(std::string(refus) + ".", mtWarning, mbOK);
    EdSelVerb.grab_focus();
  } else {
    // The model 210..255 became 7 in the resolution.
    bool choisi = true;
    if (ADeuxConjugaisons(VerbeCourant)) {
      TFrmSelMorph FrmSelMorph;
      // Cancelling the variant choice leaves the verb unconjugated.
      choisi = FrmSelMorph.MontrerModal() == mrOk;
      // Only the quit request passes: a validation for another window stays one.
      if (FrmSelMorph.Tag == DemandeQuitter) Tag = DemandeQuitter;
    }
    // A quit request from the variant window skips the display.
    if (choisi && Tag != DemandeQuitter) {
      // In the pronominal voice, the pronominal mark is stripped from the infinitive before
      // conjugating.
      if (VoixCourante == vPronominale) VerbeCourant.Infinitif = SansMarquePronominale(VerbeCourant.Infinitif);
      FlechirVerbe(VerbeCourant);
      // A Tag of 1, set by ValiderPourAutreFenetre, attaches the display to the window that asked
      // for it. Otherwise the display is attached to this window.
      AfficherConjugaison(Tag == 1 && FenetreAppelante ? *FenetreAppelante : static_cast<TFenetre&>(*this));
      EdSelVerb.set_text("");
      if (get_visible()) EdSelVerb.grab_focus();
    }
  }
  // Any quit request closes this window, including after a refusal.
  if (Tag == DemandeQuitter) Fermer();
  ElementClique.clear();
}

void TFrmSelVb::AfficherConjugaison(TFenetre& appelant) {
  // The copy the displays read lives as long as the loop, also when a display fails.
  struct TCopie {
    TCopie() { TableConjugaisonCopie.emplace(TableConjugaison); }
    ~TCopie() { TableConjugaisonCopie.reset(); }
  } copie;
  // Set to true each time, before the display windows open.
  OrdrePronoms = true;
  // A display window can change ParamGeneral.Affichage. When it returns with another mode, the
  // loop opens that mode's window. For example, if the tense window returns with dcMode set, the
  // next pass opens FrmFlexMode. The loop stops on a quit request, an unchanged mode, or the
  // application's end.
  for (;;) {
    const TDisplayConjugation mode = ParamGeneral.Affichage;
    TFenetreAffichage* fenetre = mode == dcMode     ? static_cast<TFenetreAffichage*>(FrmFlexMode)
                                 : mode == dcGlobal ? static_cast<TFenetreAffichage*>(FrmFlexGlobale)
                                                    : static_cast<TFenetreAffichage*>(FrmFlechir);
    // The mood and global windows have InfoVerbeRemplie and their Tag reset on each pass. The
    // tense window keeps its Tag.
    if (mode != dcTense) {
      InfoVerbeRemplie = false;
      fenetre->Tag = 0;
    }
    fenetre->FenetreRattachee = &appelant;
    fenetre->MontrerModal();
    if (fenetre->Tag == DemandeQuitter) Tag = DemandeQuitter;
    if (Tag == DemandeQuitter || ParamGeneral.Affichage == mode || ApplicationTerminee()) break;
  }
}

bool TFrmSelVb::ValiderPourAutreFenetre(TFenetre& appelante, const std::string& infinitif) {
  // A Tag of 1 marks the validation as done on behalf of appelante. Tag goes back to 0 before
  // returning.
  Tag = 1;
  FenetreAppelante = &appelante;
  EdSelVerb.set_text(InfinitifPronominal(infinitif));
  BtnValidateClick();
  // The result is true when a quit was requested during the validation.
  const bool quitter = Tag == DemandeQuitter;
  Tag = 0;
  return quitter;
}
