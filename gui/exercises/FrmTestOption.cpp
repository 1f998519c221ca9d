// The exercise options window TFrmOptionTest.
#include "gui/exercises/FrmTestOption.h"

#include <gdk/gdkkeysyms.h>

#include "base/Typographie.h"
#include "gui/platform/BoiteMessage.h"
#include "gui/platform/Placement.h"
#include "search/LibellesCriteres.h"

// Label and tooltip of the toolbar button that checks every verb of the group.
const char* const rshintcheckallvbopttest = "Cocher tous les verbes du groupe";
const char* const rshintuncheckallvbopttest = "Décocher tous les verbes du groupe";
// Text under the frequency boxes explaining the three states of each box.
const char* const rslbetatsfrequence =
    "Cochée : le verbe doit être dans la liste.\nDécochée : il ne doit pas y être.\nGrisée : indifférent.";

namespace {

// Tab titles with mnemonics. Their order must match pages_ and TPageOptions, because
// pgcOptionChanging casts the notebook page number to TPageOptions.
constexpr const char* TitresPages[] = {"_Fréquence", "_Groupe", "_Mode\\Temps", "_Personne"};
constexpr const char* TitresOnglets[] = {"1er groupe", "2e groupe", "3e groupe"};
constexpr const char* LegendesModes[] = {"Indicatif", "Subjonctif", "Conditionnel",
                                         "Impératif", "Infinitif",  "Participe"};
constexpr const char* LegendesTempsSimples[] = {"Présent", "Imparfait", "Passé simple", "Futur simple"};
constexpr const char* LegendesTempsComposes[] = {
    "Passé composé", "Plus-que-parfait", "Passé antérieur", "Futur antérieur", "Passé 1re forme", "Passé 2e forme",
    "Passé"};
constexpr const char* LegendesPersonnes[] = {"1re personne (je, j')",      "2e personne (tu)",
                                             "3e personne (il, elle, on)", "1re personne (nous)",
                                             "2e personne (vous)",         "3e personne (ils, elles)"};
// Minimum widths of the model, characteristics and count columns, in that order.
constexpr int LargeursColonnes[] = {150, 390, 70};
constexpr int HauteurListe = 300;

// A framed column of controls.
Gtk::Frame& Groupe(Gtk::Frame& cadre, const std::string& titre, std::initializer_list<Gtk::Widget*> controles) {
  Gtk::Label& legende = *Gtk::manage(new Gtk::Label(titre, true));
  cadre.set_label_widget(legende);
  Gtk::VBox& colonne = *Gtk::manage(new Gtk::VBox(false, 2));
  colonne.set_border_width(6);
  for (Gtk::Widget* c : controles) colonne.pack_start(*c, Gtk::PACK_SHRINK);
  cadre.add(colonne);
  // The frame's mnemonic gives the focus to its first control.
  legende.set_mnemonic_widget(**controles.begin());  // every group has controls
  return cadre;
}

}  // namespace

TFrmOptionTest::TFrmOptionTest() {
  set_resizable(false);
  set_skip_taskbar_hint(true);
  set_type_hint(Gdk::WINDOW_TYPE_HINT_DIALOG);

  // Pages are built in tab order; later code reaches pages_ by TPageOptions values such as
  // poModeTemps and poPersonne.
  pages_ = {&ConstruireFrequence(), &ConstruireGroupes(), &ConstruireModesTemps(), &ConstruirePersonnes()};
  for (std::size_t p = 0; p < pages_.size(); ++p) {
    Gtk::Label& onglet = *Gtk::manage(new Gtk::Label(TitresPages[p], true));
    pages_[p]->set_border_width(10);
    pgcOption.append_page(*pages_[p], onglet);
  }
  // A page is left only when its check passes: the switch stops before it happens.
  pgcOption.signal_switch_page().connect([this](GtkNotebookPage*, guint page) { pgcOptionChanging(page); }, false);

  Gtk::HButtonBox& boutons = *Gtk::manage(new Gtk::HButtonBox(Gtk::BUTTONBOX_END, 8));
  boutons.pack_start(btnValidate);
  boutons.pack_start(btnCancel);
  // A button must be able to take the default before set_default at the end of the constructor
  // makes it the default, so Enter validates.
  btnValidate.set_can_default(true);
  btnValidate.signal_clicked().connect([this] { btnValidateClick(); });
  btnCancel.signal_clicked().connect([this] { Fermer(mrCancel); });

  disposition_.set_border_width(10);
  disposition_.set_spacing(10);
  disposition_.pack_start(pgcOption, Gtk::PACK_EXPAND_WIDGET);
  disposition_.pack_start(boutons, Gtk::PACK_SHRINK);
  add(disposition_);
  // Pages are shown here, after the person controls got set_no_show_all, so those stay hidden
  // until on_show picks one.
  show_all_children();
  set_default(btnValidate);
  AppliquerSansEchelle(*this);
}

TFrmOptionTest::~TFrmOptionTest() = default;

Gtk::Container& TFrmOptionTest::ConstruireFrequence() {
  for (std::size_t l = 0; l < chkFreq.size(); ++l) {
    chkFreq[l].set_label(TexteAffiche(LibellesFrequences[l]));
    chkFreq[l].signal_clicked().connect([this, l] {
      // Etats turns a box state into a frequency; Peindre's Cases table maps back the other way.
      // The two must stay inverses, or a click would repaint the box in another state.
      static constexpr TEtatFrequence Etats[] = {efRequise, efExclue, efIndifferente};  // by TEtatCase
      // The click only changes the state; Changer then repaints every control from that state.
      Changer([this, l] { etat_->ChangerFrequence(static_cast<int>(l), Etats[chkFreq[l].Etat()]); });
    });
  }
  Gtk::VBox& page = *Gtk::manage(new Gtk::VBox(false, 8));
  page.pack_start(Groupe(gbListeFrequence, "Listes", {&chkFreq[0], &chkFreq[1], &chkFreq[2]}), Gtk::PACK_SHRINK);
  Gtk::Label& explication = *Gtk::manage(new Gtk::Label(TexteAffiche(rslbetatsfrequence), Gtk::ALIGN_LEFT));
  page.pack_start(explication, Gtk::PACK_SHRINK);
  // The frame itself can take the focus.
  gbListeFrequence.set_can_focus(true);
  return page;
}

Gtk::Container& TFrmOptionTest::ConstruireGroupes() {
  Gtk::HBox& onglets = *Gtk::manage(new Gtk::HBox(false, 4));
  Gtk::RadioButtonGroup groupe = tbcGroupe[0].get_group();
  for (int o = 0; o < 3; ++o) {
    Gtk::RadioButton& onglet = tbcGroupe[static_cast<std::size_t>(o)];
    if (o > 0) onglet.set_group(groupe);
    // set_mode(false) draws each radio as a toggle button, so the three group choices look like
    // tabs.
    onglet.set_mode(false);  // drawn as a flat button
    onglet.set_relief(Gtk::RELIEF_NONE);
    Gtk::HBox& contenu = *Gtk::manage(new Gtk::HBox(false, 4));
    contenu.pack_start(imagesGroupe[static_cast<std::size_t>(o)], Gtk::PACK_SHRINK);
    contenu.pack_start(*Gtk::manage(new Gtk::Label(TitresOnglets[o])), Gtk::PACK_SHRINK);
    onglet.add(contenu);
    onglet.signal_toggled().connect([this, o, &onglet] {
      // toggled fires on the button that turns off as well as on the one that turns on, and also
      // when Peindre sets the active tab. Only a user's activation reaches tbcGroupeChange.
      if (onglet.get_active() && !peinture_) tbcGroupeChange(o);
    });
    onglets.pack_start(onglet, Gtk::PACK_SHRINK);
  }

  modeles_ = Gtk::ListStore::create(colonnes_);
  lvOptionGrp.set_model(modeles_);
  // append_column_editable returns the new column count; minus one gives the index of the check
  // column, here 0.
  const int colonneCase = lvOptionGrp.append_column_editable("", colonnes_.Cochee) - 1;
  auto& caseCochee = *static_cast<Gtk::CellRendererToggle*>(lvOptionGrp.get_column_cell_renderer(colonneCase));
  caseCochee.signal_toggled().connect([this](const Glib::ustring& chemin) {
    // In a flat ListStore the path text is the row number, e.g. "4" is row 4. Rows outside the
    // state's Lignes are ignored.
    const std::size_t ligne = static_cast<std::size_t>(std::stoi(chemin.raw()));
    if (!etat_ || ligne >= etat_->Lignes.size()) return;
    Changer([this, ligne] { etat_->CocherModele(ligne, !etat_->Lignes[ligne].Cochee); });
  });
  const char* titres[] = {"Verbe type", "Caractéristiques", "Nombre"};
  const Gtk::TreeModelColumn<Glib::ustring>* textes[] = {&colonnes_.Verbe, &colonnes_.Caracteristiques,
                                                         &colonnes_.Nombre};
  for (int c = 0; c < 3; ++c) {
    // append_column returns the column count, so n - 1 is the column just added; the text columns
    // land at 1, 2 and 3.
    const int n = lvOptionGrp.append_column(titres[c], *textes[c]);
    Gtk::TreeViewColumn& colonne = *lvOptionGrp.get_column(n - 1);
    colonne.set_sizing(Gtk::TREE_VIEW_COLUMN_AUTOSIZE);
    colonne.set_min_width(LargeursColonnes[c]);
  }
  // The counts line up on the right, as "%6d" meant them to.
  lvOptionGrp.get_column_cell_renderer(3)->property_xalign() = 1.0;
  lvOptionGrp.get_selection()->set_mode(Gtk::SELECTION_MULTIPLE);
  Gtk::ScrolledWindow& defilement = *Gtk::manage(new Gtk::ScrolledWindow);
  defilement.set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);  // every column shows whole
  defilement.set_shadow_type(Gtk::SHADOW_IN);
  defilement.set_size_request(-1, HauteurListe);
  defilement.add(lvOptionGrp);

  toolBarOptGroup.set_toolbar_style(Gtk::TOOLBAR_BOTH_HORIZ);
  toolBarOptGroup.set_show_arrow(false);
  for (auto [bouton, stock, indice, cochee] :
       {std::tuple{&tbtCheckAll, Gtk::Stock::APPLY, rshintcheckallvbopttest, true},
        std::tuple{&tbtUnCheckAll, Gtk::Stock::CLEAR, rshintuncheckallvbopttest, false}}) {
    bouton->set_stock_id(stock);
    bouton->set_label(indice);
    bouton->set_is_important(true);
    bouton->set_tooltip_text(indice);
    // Each button checks or unchecks the whole group, as Ctrl+C and Ctrl+D do in ApercuTouche.
    bouton->signal_clicked().connect([this, c = cochee] { CocherTout(c); });
    toolBarOptGroup.append(*bouton);
  }

  Gtk::VBox& page = *Gtk::manage(new Gtk::VBox(false, 6));
  page.pack_start(onglets, Gtk::PACK_SHRINK);
  page.pack_start(defilement, Gtk::PACK_EXPAND_WIDGET);
  page.pack_start(toolBarOptGroup, Gtk::PACK_SHRINK);
  return page;
}

Gtk::Container& TFrmOptionTest::ConstruireModesTemps() {
  auto legender = [](auto& cases, const auto& legendes) {
    for (std::size_t i = 0; i < cases.size(); ++i) cases[i].set_label(legendes[i]);
  };
  legender(ChkMod, LegendesModes);
  legender(ChkTs, LegendesTempsSimples);
  legender(ChkTc, LegendesTempsComposes);
  for (int m = 0; m < NbModes; ++m)
    ChkMod[static_cast<std::size_t>(m)].signal_toggled().connect([this, m] {
      Changer(
          [this, m] { etat_->CocherMode(static_cast<TMode>(m), ChkMod[static_cast<std::size_t>(m)].get_active()); });
    });
  // The four simple and seven compound tenses match the lengths of their legend arrays.
  for (int b = 0; b < 4; ++b)
    ChkTs[static_cast<std::size_t>(b)].signal_toggled().connect([this, b] {
      Changer([this, b] { etat_->CocherTempsSimple(b, ChkTs[static_cast<std::size_t>(b)].get_active()); });
    });
  for (int b = 0; b < 7; ++b)
    ChkTc[static_cast<std::size_t>(b)].signal_toggled().connect([this, b] {
      Changer([this, b] { etat_->CocherTempsCompose(b, ChkTc[static_cast<std::size_t>(b)].get_active()); });
    });
  Gtk::Frame &gbMode = *Gtk::manage(new Gtk::Frame), &gbTpSimple = *Gtk::manage(new Gtk::Frame),
             &gbTpCompose = *Gtk::manage(new Gtk::Frame);
  Gtk::HBox& page = *Gtk::manage(new Gtk::HBox(true, 10));
  page.pack_start(Groupe(gbMode, "Modes", {&ChkMod[0], &ChkMod[1], &ChkMod[2], &ChkMod[3], &ChkMod[4], &ChkMod[5]}),
                  Gtk::PACK_EXPAND_WIDGET);
  page.pack_start(Groupe(gbTpSimple, "Temps _simples", {&ChkTs[0], &ChkTs[1], &ChkTs[2], &ChkTs[3]}),
                  Gtk::PACK_EXPAND_WIDGET);
  page.pack_start(Groupe(gbTpCompose, "Temps _composés",
                         {&ChkTc[0], &ChkTc[1], &ChkTc[2], &ChkTc[3], &ChkTc[4], &ChkTc[5], &ChkTc[6]}),
                  Gtk::PACK_EXPAND_WIDGET);
  Gtk::VBox& haut = *Gtk::manage(new Gtk::VBox(false, 0));
  haut.pack_start(page, Gtk::PACK_SHRINK);
  return haut;
}

Gtk::Container& TFrmOptionTest::ConstruirePersonnes() {
  RdPerAll.set_label("Toutes");
  RdPerOne.set_label("Une seule");
  // Both radios share one group, so one toggled handler sees each change; the state reads whether
  // "Une seule" is now active.
  Gtk::RadioButtonGroup unes = RdPerAll.get_group();
  RdPerOne.set_group(unes);
  RdPerOne.signal_toggled().connect([this] { Changer([this] { etat_->UneSeulePersonne = RdPerOne.get_active(); }); });
  for (std::size_t p = 0; p < ChkPer.size(); ++p) {
    ChkPer[p].set_label(LegendesPersonnes[p]);
    ChkPer[p].signal_toggled().connect(
        [this, p] { Changer([this, p] { etat_->Personnes[p] = ChkPer[p].get_active(); }); });
  }
  Gtk::RadioButtonGroup pronoms = RdPronom[0].get_group();
  for (std::size_t i = 0; i < RdPronom.size(); ++i) {
    if (i > 0) RdPronom[i].set_group(pronoms);
    RdPronom[i].set_label(TexteAffiche(ItemsPronomDisjoint[i]));
    RdPronom[i].signal_toggled().connect([this, i] {
      // Only the radio that turns on stores its index; the one turning off is ignored.
      if (RdPronom[i].get_active()) Changer([this, i] { etat_->PronomDisjoint = static_cast<int>(i); });
    });
  }
  // The three controls share the page; only the exercise's own shows.
  Gtk::VBox& page = *Gtk::manage(new Gtk::VBox(false, 10));
  page.pack_start(Groupe(gbPersonne, "Personnes", {&RdPerAll, &RdPerOne}), Gtk::PACK_SHRINK);
  casesPersonnes_.set_homogeneous(true);
  casesPersonnes_.set_spacing(10);
  casesPersonnes_.pack_start(Groupe(gbPerSin, "Singulier", {&ChkPer[0], &ChkPer[1], &ChkPer[2]}),
                             Gtk::PACK_EXPAND_WIDGET);
  casesPersonnes_.pack_start(Groupe(gbPerPlu, "Pluriel", {&ChkPer[3], &ChkPer[4], &ChkPer[5]}),
                             Gtk::PACK_EXPAND_WIDGET);
  page.pack_start(casesPersonnes_, Gtk::PACK_SHRINK);
  page.pack_start(
      Groupe(rdgPronomDisjoint, "Choisir une option",
             {&RdPronom[0], &RdPronom[1], &RdPronom[2], &RdPronom[3], &RdPronom[4], &RdPronom[5], &RdPronom[6]}),
      Gtk::PACK_SHRINK);
  // These three containers stay hidden by show_all; on_show shows only the one the exercise uses.
  for (Gtk::Container* c : PersonnesParControle()) c->set_no_show_all(true);
  return page;
}

// The order must follow cpUneOuToutes to cpPronoms, because on_show indexes this array by c -
// cpUneOuToutes.
std::array<Gtk::Container*, 3> TFrmOptionTest::PersonnesParControle() {
  return {&gbPersonne, &casesPersonnes_, &rdgPronomDisjoint};
}

// Signals raised while Peindre sets the controls find peinture_ true and return, so painting never
// feeds back into the state. With the window hidden there is no state, and every action is
// ignored.
void TFrmOptionTest::Changer(const std::function<void()>& action) {
  if (peinture_ || !etat_) return;
  action();
  Peindre();
}

void TFrmOptionTest::Peindre() {
  const TEtatOptions& e = *etat_;
  // peinture_ stays true from here to the end of Peindre, so each set_active below leaves the
  // state untouched.
  peinture_ = true;
  static constexpr TEtatCase Cases[] = {ecGrisee, ecCochee, ecDecochee};  // by TEtatFrequence
  for (std::size_t l = 0; l < chkFreq.size(); ++l) chkFreq[l].DefinirEtat(Cases[e.Frequences[l]]);
  for (int o = 0; o < 3; ++o) tbcGroupe[static_cast<std::size_t>(o)].set_active(o == e.Onglet);
  PeindreOnglets();
  auto peindreCases = [](auto& cases, const auto& etats) {
    for (std::size_t i = 0; i < cases.size(); ++i) {
      cases[i].set_visible(etats[i].Visible);
      cases[i].set_sensitive(etats[i].Active);
      cases[i].set_active(etats[i].Cochee);
    }
  };
  peindreCases(ChkMod, e.Modes);
  peindreCases(ChkTs, e.TempsSimples);
  peindreCases(ChkTc, e.TempsComposes);
  for (std::size_t p = 0; p < ChkPer.size(); ++p) ChkPer[p].set_active(e.Personnes[p]);
  (e.UneSeulePersonne ? RdPerOne : RdPerAll).set_active(true);
  // An index outside the seven radios leaves them as they are.
  if (e.PronomDisjoint >= 0 && e.PronomDisjoint < static_cast<int>(RdPronom.size()))
    RdPronom[static_cast<std::size_t>(e.PronomDisjoint)].set_active(true);
  // The list follows the state's rows: refilled when they are other models (another tab, a
  // new count), else only the check boxes change.
  const auto lignes = modeles_->children();
  // Rows count as the same models when the counts match and each row's Verbe and Nombre match, in
  // order; the check column is not compared. E.g. the same 12 rows with one box changed only get
  // their check column rewritten.
  bool memesModeles = lignes.size() == e.Lignes.size();
  std::size_t i = 0;
  for (auto l = lignes.begin(); memesModeles && l != lignes.end(); ++l, ++i)
    memesModeles = Glib::ustring((*l)[colonnes_.Verbe]).raw() == e.Lignes[i].Verbe &&
                   Glib::ustring((*l)[colonnes_.Nombre]).raw() == e.Lignes[i].Nombre;
  if (!memesModeles) {
    RemplirListeModeles();
  } else {
    i = 0;
    for (const Gtk::TreeRow& ligne : lignes) ligne[colonnes_.Cochee] = e.Lignes[i++].Cochee;
  }
  peinture_ = false;
}

void TFrmOptionTest::RemplirListeModeles() {
  // The flag is saved and restored, not cleared, because Peindre calls this with it already true
  // and must keep its guard until it ends.
  const bool peinture = peinture_;
  peinture_ = true;
  modeles_->clear();
  for (const TLigneListeModeles& l : etat_->Lignes) {
    Gtk::TreeRow ligne = *modeles_->append();
    ligne[colonnes_.Cochee] = l.Cochee;
    ligne[colonnes_.Verbe] = l.Verbe;
    ligne[colonnes_.Caracteristiques] = l.Caracteristiques;
    ligne[colonnes_.Nombre] = l.Nombre;
  }
  peinture_ = peinture;
}

void TFrmOptionTest::PeindreOnglets() {
  // A warning icon marks each group tab whose group is empty; the others show the yes icon.
  for (int o = 0; o < 3; ++o)
    imagesGroupe[static_cast<std::size_t>(o)].set(etat_->GroupeVide(o) ? Gtk::Stock::DIALOG_WARNING : Gtk::Stock::YES,
                                                  Gtk::ICON_SIZE_MENU);
}

void TFrmOptionTest::tbcGroupeChange(int onglet) {
  Changer([this, onglet] { etat_->ChoisirOnglet(onglet); });
}

void TFrmOptionTest::CocherTout(bool cochee) {
  Changer([this, cochee] { etat_->CocherTout(cochee); });
  // The list is redrawn so all the rewritten boxes show at once.
  lvOptionGrp.queue_draw();
}

void TFrmOptionTest::pgcOptionChanging(guint page) {
  // Switches made while painting, to the current page, or with no state, pass unchecked; on_show's
  // set_current_page is one of them.
  if (peinture_ || !etat_ || page == static_cast<guint>(etat_->Page)) return;
  const std::string message = etat_->ChangerPage(static_cast<TPageOptions>(page));
  if (!message.empty()) {
    // The handler is connected before the default one, so stopping the emission keeps the notebook
    // on the old page.
    g_signal_stop_emission_by_name(pgcOption.gobj(), "switch-page");
    // Shown once the click on the tab is over.
    Glib::signal_idle().connect_once([this, message] { BoiteMessage(TexteAffiche(message), mtWarning, mbOK); });
    return;
  }
  Peindre();
  DefinirAide(pgcOption, etat_->ContexteAidePage());
  // The focus goes into the new page once it shows.
  Glib::signal_idle().connect_once([this, page] {
    // The window may have been hidden before this runs; then there is no state and nothing gets
    // the focus.
    if (!etat_) return;
    switch (static_cast<TPageOptions>(page)) {
      case poFrequence:
        chkFreq[0].grab_focus();
        break;
      case poGroupe:
        tbcGroupe[static_cast<std::size_t>(etat_->Onglet)].grab_focus();
        break;
      case poModeTemps:
      case poPersonne:
        pages_[page]->child_focus(Gtk::DIR_TAB_FORWARD);
        break;
    }
  });
}

void TFrmOptionTest::btnValidateClick() {
  if (!etat_) return;
  // Valider returns an empty message when the options are accepted; the window is repainted either
  // way, since the state may have changed.
  const std::string message = etat_->Valider();
  Peindre();
  if (!message.empty()) {
    BoiteMessage(TexteAffiche(message), mtWarning, mbOK);
    return;
  }
  Fermer(mrOk);
}

// Returning true consumes the key: Escape cancels, and on the group page Ctrl+C checks and Ctrl+D
// unchecks every verb.
bool TFrmOptionTest::ApercuTouche(GdkEventKey* touche) {
  if (ToucheQuitter(touche)) return true;
  if (touche->keyval == GDK_Escape) {
    Fermer(mrCancel);
    return true;
  }
  if (etat_ && etat_->Page == poGroupe && (EstControle(touche, GDK_c) || EstControle(touche, GDK_d))) {
    CocherTout(EstControle(touche, GDK_c));
    return true;
  }
  return false;
}

// Alt+1, Alt+2, Alt+3 (main or keypad digits) choose the group tab when the key is released.
bool TFrmOptionTest::on_key_release_event(GdkEventKey* touche) {
  // The Alt modifier is read from the released key's state, so only Alt with a digit is taken.
  if (etat_ && etat_->Page == poGroupe && (touche->state & GDK_MOD1_MASK)) {
    static constexpr guint Touches[][2] = {{GDK_1, GDK_KP_1}, {GDK_2, GDK_KP_2}, {GDK_3, GDK_KP_3}};
    for (std::size_t o = 0; o < 3; ++o)
      if (touche->keyval == Touches[o][0] || touche->keyval == Touches[o][1]) {
        // Activating the tab fires its toggled handler, which chooses that group through
        // tbcGroupeChange.
        tbcGroupe[o].set_active(true);
        return true;
      }
  }
  // Every other key release goes to the base window.
  return TFenetre::on_key_release_event(touche);
}

void TFrmOptionTest::on_show() {
  Tag = 0;
  // Each showing starts from a new state built from TestOptions; on_hide destroys it.
  etat_ = std::make_unique<TEtatOptions>(TestOptions);
  set_title(etat_->Titre);
  HelpContext = etat_->ContexteAideFenetre();
  DefinirAide(pgcOption, etat_->ContexteAidePage());
  // While pages are hidden and the first page is selected, the painting flag makes
  // pgcOptionChanging return early.
  peinture_ = true;
  pages_[poModeTemps]->set_visible(etat_->PagesModeTempsPersonne);
  pages_[poPersonne]->set_visible(etat_->PagesModeTempsPersonne);
  pgcOption.set_current_page(poFrequence);
  // Each person control is shown only when its number equals ControlePersonnes, e.g. cpUneOuToutes
  // shows only gbPersonne. show_all_children is needed because the controls are no-show-all.
  for (int c = cpUneOuToutes; c <= cpPronoms; ++c) {
    Gtk::Container& controle = *PersonnesParControle()[static_cast<std::size_t>(c - cpUneOuToutes)];
    controle.set_visible(etat_->ControlePersonnes == c);
    controle.show_all_children();
  }
  peinture_ = false;
  // The list is filled first, so Peindre finds the same models and only sets the check boxes.
  RemplirListeModeles();
  Peindre();

  // Centred on the main window at the size it asks for; the caller keeps its offset from there.
  suivi_.Arreter();
  // The size the window asks for is used to centre it on the main window, or it goes to 0,0 when
  // there is none.
  const Gtk::Requisition taille = size_request();
  std::pair<int, int> place{0, 0};
  if (TFenetre* principale = FenetrePrincipale()) place = PlaceCentree(*principale, taille.width, taille.height);
  move(place.first, place.second);
  TFenetre::on_show();
  // Following starts only after the window is shown at its centred place.
  suivi_.Commencer(*this, Appelant, TRegleSuivi::ADistance, place);
  chkFreq[0].grab_focus();
}

void TFrmOptionTest::on_hide() {
  suivi_.Arreter();
  // Rows are cleared with the painting flag set, so any handler reached meanwhile returns early;
  // the state is destroyed afterwards, so late idle callbacks find none.
  peinture_ = true;
  modeles_->clear();
  peinture_ = false;
  etat_.reset();
  TFenetre::on_hide();
}

bool TFrmOptionTest::on_configure_event(GdkEventConfigure* evenement) {
  // The base window handles the move or resize first; then the following is updated with the new
  // position.
  const bool resultat = TFenetre::on_configure_event(evenement);
  suivi_.Suivre(*this);
  return resultat;
}
