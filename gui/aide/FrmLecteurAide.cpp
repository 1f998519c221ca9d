// The help viewer's window.
#include "gui/aide/FrmLecteurAide.h"

#include <gdk/gdkkeysyms.h>

#include "base/Texte.h"
#include "help/SommaireAide.h"

// The viewer's own title; Charger also appends it after each page's title.
const char* const rstitrelecteur = "Aide de Tarnel";
// Charger fills the %S with the path of the missing page through Formater.
const char* const rsmesspageintrouvable = "La page %S est introuvable dans le fichier d'aide.";
const char* const rsmessfichieraideillisible = "Le fichier %S n'est pas un fichier d'aide lisible.";
// Shown in the status line when a search that is not blank finds nothing.
const char* const rsmessaucunresultat = "Aucune page ne contient ces mots.";

namespace {

constexpr const char* lbprecedente = "Précédente";
constexpr const char* lbsuivante = "Suivante";
constexpr const char* lbsommaire = "Sommaire";
constexpr const char* lbrecherche = "Recherche";
constexpr const char* lbpageintrouvable = "Page introuvable";
constexpr const char* rshintprecedente = "Page précédente (Alt+Gauche)";
constexpr const char* rshintsuivante = "Page suivante (Alt+Droite)";
constexpr const char* rshintsommaire = "Sommaire de l'aide";
constexpr const char* rshintchercher = "Chercher les pages qui contiennent tous ces mots (Ctrl+F)";
// Placed between the page title and the viewer title in the window title.
constexpr const char* SeparateurTitre = " — ";
// Initial window size in pixels; LargeurVolet is the first position of the divider between the
// panel and the page.
constexpr int LargeurFenetre = 1000;
constexpr int HauteurFenetre = 700;
constexpr int LargeurVolet = 310;

}  // namespace

// Builds the toolbar, the side panel and the page view, then stacks from top to bottom the
// toolbar, the divided panel and page, and the status line.
TFrmLecteurAide::TFrmLecteurAide() : rendu_(vuePage) {
  set_title(rstitrelecteur);
  set_default_size(LargeurFenetre, HauteurFenetre);
  Gtk::VBox& disposition = *Gtk::manage(new Gtk::VBox);
  ConstruireBarre(disposition);
  ConstruireVolet();

  defilementPage_.set_policy(Gtk::POLICY_AUTOMATIC, Gtk::POLICY_AUTOMATIC);
  defilementPage_.set_shadow_type(Gtk::SHADOW_IN);
  defilementPage_.add(vuePage);
  vuePage.set_pixels_above_lines(0);
  // The view receives pointer motion and button releases only once these events are added, and
  // link hovering and clicking need both.
  vuePage.add_events(Gdk::POINTER_MOTION_MASK | Gdk::BUTTON_RELEASE_MASK);
  // false connects each handler before the view's default one; both handlers return false so the
  // view still handles the event.
  vuePage.signal_motion_notify_event().connect(sigc::mem_fun(*this, &TFrmLecteurAide::SourisSurPage), false);
  vuePage.signal_button_release_event().connect(sigc::mem_fun(*this, &TFrmLecteurAide::ClicSurPage), false);

  Gtk::HPaned& separation = *Gtk::manage(new Gtk::HPaned);
  // The panel neither grows nor shrinks when the window is resized, so the page takes the extra
  // space.
  separation.pack1(pgcVolet, false, false);
  separation.pack2(defilementPage_, true, false);
  separation.set_position(LargeurVolet);
  disposition.pack_start(separation, Gtk::PACK_EXPAND_WIDGET);
  lbEtat_.set_alignment(0, 0.5);
  lbEtat_.set_padding(6, 3);
  disposition.pack_start(lbEtat_, Gtk::PACK_SHRINK);
  add(disposition);
  show_all_children();
  MettreAJourBoutons();
}

void TFrmLecteurAide::ConstruireBarre(Gtk::VBox& disposition) {
  barre_.set_toolbar_style(Gtk::TOOLBAR_BOTH_HORIZ);
  // Each row ties a button to its label, tooltip and command. Sommaire has no member command
  // because it must call Afficher with the default page, which is connected below.
  const std::tuple<Gtk::ToolButton*, const char*, const char*, void (TFrmLecteurAide::*)()> boutons[] = {
      {&btnPrecedente, lbprecedente, rshintprecedente, &TFrmLecteurAide::Reculer},
      {&btnSuivante, lbsuivante, rshintsuivante, &TFrmLecteurAide::Avancer},
      {&btnSommaire, lbsommaire, rshintsommaire, nullptr},
  };
  for (auto [bouton, legende, indice, commande] : boutons) {
    bouton->set_label(legende);
    bouton->set_is_important(true);
    bouton->set_tooltip_text(indice);
    // The command pointer is copied into the lambda, which calls it on this window.
    if (commande) bouton->signal_clicked().connect([this, c = commande] { (this->*c)(); });
    barre_.append(*bouton);
  }
  btnSommaire.signal_clicked().connect([this] { Afficher(pageDefaut_); });
  disposition.pack_start(barre_, Gtk::PACK_SHRINK);
}

void TFrmLecteurAide::ConstruireVolet() {
  // The contents tree and the results list share the same columns: Titre is shown and Page is kept
  // for navigation.
  sommaire_ = Gtk::TreeStore::create(colonnes_);
  lstSommaire.set_model(sommaire_);
  lstSommaire.append_column("", colonnes_.Titre);
  lstSommaire.set_headers_visible(false);
  // A selection made by the user shows the entry's page. selectionParProgramme_ ignores the
  // changes Charger makes while following the page shown, which would otherwise call Afficher
  // again. Entries with no page do nothing.
  lstSommaire.get_selection()->signal_changed().connect([this] {
    Gtk::TreeModel::iterator ligne = lstSommaire.get_selection()->get_selected();
    if (selectionParProgramme_ || !ligne) return;
    const std::string page = (*ligne)[colonnes_.Page];
    if (!page.empty()) Afficher(page);
  });
  defilementSommaire_.set_policy(Gtk::POLICY_AUTOMATIC, Gtk::POLICY_AUTOMATIC);
  defilementSommaire_.add(lstSommaire);
  // The contents are tab 0 and the search is tab 1, the index MontrerRecherche selects.
  pgcVolet.append_page(defilementSommaire_, lbsommaire);

  resultats_ = Gtk::ListStore::create(colonnes_);
  lstResultats.set_model(resultats_);
  lstResultats.append_column("", colonnes_.Titre);
  lstResultats.set_headers_visible(false);
  lstResultats.get_selection()->signal_changed().connect([this] {
    Gtk::TreeModel::iterator ligne = lstResultats.get_selection()->get_selected();
    // Choosing a result shows its page.
    if (ligne) Afficher((*ligne)[colonnes_.Page]);
  });
  Gtk::VBox& recherche = *Gtk::manage(new Gtk::VBox(false, 4));
  Gtk::HBox& saisie = *Gtk::manage(new Gtk::HBox(false, 4));
  saisie.pack_start(edRecherche, Gtk::PACK_EXPAND_WIDGET);
  saisie.pack_start(btnChercher, Gtk::PACK_SHRINK);
  edRecherche.set_tooltip_text(rshintchercher);
  edRecherche.signal_activate().connect([this] { Chercher(); });
  btnChercher.signal_clicked().connect([this] { Chercher(); });
  defilementResultats_.set_policy(Gtk::POLICY_AUTOMATIC, Gtk::POLICY_AUTOMATIC);
  defilementResultats_.add(lstResultats);
  recherche.set_border_width(4);
  recherche.pack_start(saisie, Gtk::PACK_SHRINK);
  recherche.pack_start(defilementResultats_, Gtk::PACK_EXPAND_WIDGET);
  pgcVolet.append_page(recherche, lbrecherche);
}

// A file that fails to open leaves the viewer's file, index and contents as they were. A new file
// drops the search index, so the next search reads the new file's pages.
bool TFrmLecteurAide::Ouvrir(const std::string& fichier) {
  if (!chm_.Ouvrir(fichier)) return false;
  fichier_ = fichier;
  index_ = {};
  RemplirSommaire();
  return true;
}

void TFrmLecteurAide::RemplirSommaire() {
  sommaire_->clear();
  pageDefaut_.clear();
  const std::string fichier = chm_.FichierDExtension(".hhc");
  std::vector<Gtk::TreeModel::iterator> parents;
  // Reads the archive's .hhc file, using empty text when it cannot be read, and passes
  // LireSommaire its path, or "/" when the archive has none.
  for (const TEntreeSommaire& e : LireSommaire(chm_.Lire(fichier).value_or(""), fichier.empty() ? "/" : fichier)) {
    // parents holds the last row at each level; cutting it to the entry's level makes the entry a
    // child of the row one level up. Levels 0, 1, 1, 0 give a root with two children, then a
    // second root; a jump from level 0 to level 2 attaches to the deepest row kept.
    parents.resize(std::min<std::size_t>(parents.size(), static_cast<std::size_t>(e.Niveau)));
    Gtk::TreeModel::iterator ligne =
        parents.empty() ? sommaire_->append() : sommaire_->append(parents.back()->children());
    (*ligne)[colonnes_.Titre] = e.Nom;
    (*ligne)[colonnes_.Page] = e.Page;
    parents.push_back(ligne);
    // The default page is the page of the first entry that has one.
    if (pageDefaut_.empty()) pageDefaut_ = e.Page;
  }
  lstSommaire.expand_all();
  // When no entry has a page, the default is the first .htm or .html file the archive lists.
  if (pageDefaut_.empty())
    for (const std::string& f : chm_.Fichiers())
      if (f.ends_with(".htm") || f.ends_with(".html")) {
        pageDefaut_ = f;
        break;
      }
}

bool TFrmLecteurAide::Charger(const std::string& page) {
  // The path picks the file to read; the anchor is used only for scrolling.
  const auto [chemin, ancre] = SeparerAncre(page);
  const std::optional<std::string> contenu = chm_.Lire(chemin);
  TDocumentHtml document;
  if (contenu) {
    document = AnalyserHtml(*contenu);
  } else {
    // A missing page is shown as an HTML page built here, with its texts escaped so that the path
    // cannot add markup.
    const std::string html = "<h1>" + Glib::Markup::escape_text(lbpageintrouvable).raw() + "</h1><p>" +
                             Glib::Markup::escape_text(Formater(rsmesspageintrouvable, {chemin})).raw() + "</p>";
    document = AnalyserHtml(html);
  }
  rendu_.Rendre(document);
  titre_ = document.Titre.empty() ? lbpageintrouvable : document.Titre;
  // A page whose title equals the viewer's title shows that title once, not "X — X".
  set_title(titre_ == rstitrelecteur ? titre_ : titre_ + SeparateurTitre + rstitrelecteur);
  // The anchor's line is known once the page is laid out.
  if (!ancre.empty())
    Glib::signal_idle().connect_once([this, ancre = ancre] {
      Gtk::TextIter position = rendu_.Ancre(ancre);
      vuePage.scroll_to(position, 0.0, 0.0, 0.0);
    });
  // The table of contents follows the page shown.
  selectionParProgramme_ = true;
  lstSommaire.get_selection()->unselect_all();
  // foreach_iter stops at the first row whose page, without its anchor, matches, so only that row
  // is selected and scrolled to.
  sommaire_->foreach_iter([&, chemin = chemin](const Gtk::TreeModel::iterator& ligne) {
    if (SeparerAncre(static_cast<std::string>((*ligne)[colonnes_.Page])).first != chemin) return false;
    lstSommaire.get_selection()->select(ligne);
    lstSommaire.scroll_to_row(sommaire_->get_path(ligne));
    return true;
  });
  selectionParProgramme_ = false;
  lbEtat_.set_text("");
  // Returns whether the page exists; the callers update the history.
  return contenu.has_value();
}

void TFrmLecteurAide::Afficher(const std::string& page) {
  // An empty page means the default page. The target enters the history even when it could not be
  // loaded.
  const std::string cible = page.empty() ? pageDefaut_ : page;
  Charger(cible);
  navigation_.Aller(cible);
  MettreAJourBoutons();
}

void TFrmLecteurAide::Reculer() {
  // The history moves first, and its new current page is then loaded.
  if (!navigation_.PeutReculer()) return;
  Charger(navigation_.Reculer());
  MettreAJourBoutons();
}

void TFrmLecteurAide::Avancer() {
  if (!navigation_.PeutAvancer()) return;
  Charger(navigation_.Avancer());
  MettreAJourBoutons();
}

void TFrmLecteurAide::MettreAJourBoutons() {
  btnPrecedente.set_sensitive(navigation_.PeutReculer());
  btnSuivante.set_sensitive(navigation_.PeutAvancer());
}

void TFrmLecteurAide::MontrerRecherche() {
  // Index 1 is the search tab built in ConstruireVolet.
  pgcVolet.set_current_page(1);
  edRecherche.grab_focus();
}

void TFrmLecteurAide::Chercher() {
  // The pages are read once, at the first search.
  if (index_.EstVide())
    for (const std::string& f : chm_.Fichiers())
      if (f.ends_with(".htm") || f.ends_with(".html")) index_.Ajouter(f, AnalyserHtml(chm_.Lire(f).value_or("")));
  resultats_->clear();
  const std::vector<TResultatAide> resultats = index_.Chercher(edRecherche.get_text().raw());
  for (const TResultatAide& r : resultats) {
    Gtk::TreeModel::iterator ligne = resultats_->append();
    (*ligne)[colonnes_.Titre] = r.Titre;
    (*ligne)[colonnes_.Page] = r.Page;
  }
  // The "no result" message appears only for a query that is not blank once trimmed; otherwise the
  // status line is cleared.
  lbEtat_.set_text(resultats.empty() && !Rogner(edRecherche.get_text().raw()).empty() ? rsmessaucunresultat : "");
}

std::vector<std::string> TFrmLecteurAide::Resultats() const {
  std::vector<std::string> titres;
  // The titles of the listed results, in list order.
  for (const Gtk::TreeModel::Row& ligne : resultats_->children())
    titres.push_back(static_cast<Glib::ustring>(ligne[colonnes_.Titre]));
  return titres;
}

bool TFrmLecteurAide::SuivreLien(const std::string& lien) {
  // Links are resolved from the current page without its anchor.
  const std::string cible = ResoudreLien(SeparerAncre(PageCourante()).first, lien);
  if (cible.empty()) return false;  // an address outside the help file is not opened
  Afficher(cible);
  return true;
}

bool TFrmLecteurAide::SourisSurPage(GdkEventMotion* evenement) {
  int x = 0, y = 0;
  // The event's window coordinates are turned into buffer coordinates before the text position
  // under the pointer is looked up.
  vuePage.window_to_buffer_coords(Gtk::TEXT_WINDOW_TEXT, static_cast<int>(evenement->x), static_cast<int>(evenement->y),
                                  x, y);
  Gtk::TextIter position;
  vuePage.get_iter_at_location(position, x, y);
  const std::string lien = rendu_.LienA(position);
  Glib::RefPtr<Gdk::Window> fenetre = vuePage.get_window(Gtk::TEXT_WINDOW_TEXT);
  // The cursor is a hand over a link and a text cursor elsewhere; the status line shows the link's
  // target path without its anchor.
  if (fenetre) fenetre->set_cursor(Gdk::Cursor(lien.empty() ? Gdk::XTERM : Gdk::HAND2));
  lbEtat_.set_text(lien.empty() ? "" : SeparerAncre(ResoudreLien(PageCourante(), lien)).first);
  // Returning false lets the view carry on with its own motion handling, such as dragging a
  // selection.
  return false;
}

bool TFrmLecteurAide::ClicSurPage(GdkEventButton* evenement) {
  // Only the left button follows links.
  if (evenement->button != 1) return false;
  Gtk::TextIter debut, fin;
  if (vuePage.get_buffer()->get_selection_bounds(debut, fin)) return false;  // the user selected text
  int x = 0, y = 0;
  vuePage.window_to_buffer_coords(Gtk::TEXT_WINDOW_TEXT, static_cast<int>(evenement->x), static_cast<int>(evenement->y),
                                  x, y);
  Gtk::TextIter position;
  vuePage.get_iter_at_location(position, x, y);
  // The view ends its own handling of the click (its pointer grab) before the page changes.
  const std::string lien = rendu_.LienA(position);
  if (!lien.empty()) Glib::signal_idle().connect_once([this, lien] { SuivreLien(lien); });
  return false;
}

bool TFrmLecteurAide::ApercuTouche(GdkEventKey* touche) {
  // GDK reports Alt as MOD1. Alt+Left and Alt+Right move through the history, Ctrl+F opens the
  // search, and Ctrl+Q or Ctrl+W closes the window. Returning true consumes the key.
  const bool alt = touche->state & GDK_MOD1_MASK;
  if (alt && touche->keyval == GDK_Left) {
    Reculer();
    return true;
  }
  if (alt && touche->keyval == GDK_Right) {
    Avancer();
    return true;
  }
  if (EstControle(touche, GDK_f)) {
    MontrerRecherche();
    return true;
  }
  if (EstControle(touche, GDK_q) || EstControle(touche, GDK_w)) {
    Fermer(mrCancel);
    return true;
  }
  return false;
}
