// The help viewer under a real display: its window on the built help file (pages, links,
// Back and Forward, table of contents, search), and the real lhelp as the program starts
// it with F1, shows a second page in, and closes with itself.
#include <gdk/gdkkeysyms.h>
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>

#include "gui/aide/FrmLecteurAide.h"
#include "tests/gui/support/Gui.h"
#include "tests/gui/support/Programme.h"

namespace {

// Every LecteurAideGui test opens this help file from the build's program folder, so the pages,
// links and tables checked below are the ones that ship, not test data.
const std::string FichierAideConstruit = std::string(TARNEL_DOSSIER_PROGRAMME) + "tarnel.chm";

std::string Titre(const std::string& page) { return page + " — Aide de Tarnel"; }

// A click on the first link of the page to that target, as a user makes it.
void CliquerLien(TFrmLecteurAide& lecteur, const std::string& lien) {
  Gtk::TextIter position;
  // Finds where the link lies in the rendered buffer. If the lookup fails, this helper ends and
  // names the link in the failure message.
  ASSERT_TRUE(lecteur.Rendu().PositionDuLien(lien, position)) << lien;
  // Scrolls the link to the vertical middle of the view, so that the window coordinates computed
  // below fall inside the visible text window.
  lecteur.vuePage.scroll_to(position, 0.0, 0.0, 0.5);
  // Runs Traiter between the scroll and the coordinate reads, so that get_iter_location and
  // buffer_to_window_coords see the scrolled view.
  Traiter();
  Gdk::Rectangle lettre;
  lecteur.vuePage.get_iter_location(position, lettre);
  int x = 0, y = 0;
  // Aims the click 2 pixels into the link's first letter, at half its height, so that it lands on
  // the link and not on the edge of the character.
  lecteur.vuePage.buffer_to_window_coords(Gtk::TEXT_WINDOW_TEXT, lettre.get_x() + 2,
                                          lettre.get_y() + lettre.get_height() / 2, x, y);
  // Sends a press and then a release, the pair a real click produces.
  for (GdkEventType type : {GDK_BUTTON_PRESS, GDK_BUTTON_RELEASE}) {
    GdkEvent* e = gdk_event_new(type);
    // Takes a reference on the window, because gdk_event_free releases the event's window
    // reference.
    e->button.window = GDK_WINDOW(g_object_ref(lecteur.vuePage.get_window(Gtk::TEXT_WINDOW_TEXT)->gobj()));
    e->button.send_event = TRUE;
    e->button.time = GDK_CURRENT_TIME;
    e->button.x = x;
    e->button.y = y;
    e->button.button = 1;
    // Sets the core pointer as the event's device, as on a pointer event from the display.
    e->button.device = gdk_device_get_core_pointer();
    // gtk_main_do_event delivers the event to the widget as the main loop would, so the viewer's
    // own link handling runs.
    gtk_main_do_event(e);
    gdk_event_free(e);
  }
  // Runs Traiter so that the navigation started by the click has happened before the caller checks
  // the page.
  Traiter();
}

// Cliquer takes a Gtk::Button, so the tool button's inner button is reached through its child.
Gtk::Button& Bouton(Gtk::ToolButton& outil) { return *dynamic_cast<Gtk::Button*>(outil.get_child()); }

// Returns the title held in column 0 of the selected row, or an empty string when nothing is
// selected.
std::string LigneSelectionnee(Gtk::TreeView& liste) {
  Gtk::TreeModel::iterator ligne = liste.get_selection()->get_selected();
  if (!ligne) return {};
  Glib::ustring titre;
  ligne->get_value(0, titre);
  return titre;
}

class LecteurAideGui : public ::testing::Test {
 protected:
  // Each test gets a fresh viewer, opened on the built file, placed at the top-left corner and
  // shown. A file that fails to open stops the test here.
  void SetUp() override {
    ASSERT_TRUE(lecteur_.Ouvrir(FichierAideConstruit));
    lecteur_.move(0, 0);
    lecteur_.show();
    Traiter();
  }

  bool PageContient(const std::string& texte) const {
    return lecteur_.TexteDeLaPage().find(texte) != Glib::ustring::npos;
  }

  TFrmLecteurAide lecteur_;
};

TEST_F(LecteurAideGui, LienPrecedenteEtSuivante) {
  lecteur_.Afficher("/Consulter.htm");
  EXPECT_EQ(lecteur_.get_title(), Titre("Consulter et conjuguer un verbe"));
  EXPECT_TRUE(PageContient("Recherche et sélection\tAlt+R\touvre les options de recherche"))
      << "a table row, its cells on tab stops";
  EXPECT_EQ(LigneSelectionnee(lecteur_.lstSommaire), "Consulter et conjuguer un verbe") << "the contents follow";
  // On the first page shown there is no history yet, so Back is disabled.
  EXPECT_FALSE(lecteur_.btnPrecedente.is_sensitive());
  Capturer(lecteur_, "aide-consulter");

  CliquerLien(lecteur_, "ChoixMorphologique.htm");
  EXPECT_EQ(lecteur_.PageCourante(), "/ChoixMorphologique.htm");
  EXPECT_EQ(lecteur_.get_title(), Titre("Choisir entre deux conjugaisons"));
  EXPECT_TRUE(PageContient("je paie ou je paye")) << "the engine's forms";
  ASSERT_TRUE(lecteur_.btnPrecedente.is_sensitive());
  EXPECT_FALSE(lecteur_.btnSuivante.is_sensitive());

  // Goes back with the toolbar button, then moves forward and back again with Alt+Right and
  // Alt+Left.
  Cliquer(Bouton(lecteur_.btnPrecedente));
  EXPECT_EQ(lecteur_.PageCourante(), "/Consulter.htm");
  EXPECT_TRUE(PageContient("Choisir le verbe"));
  EXPECT_TRUE(lecteur_.btnSuivante.is_sensitive());
  Touche(lecteur_, GDK_Right, GDK_MOD1_MASK);
  EXPECT_EQ(lecteur_.PageCourante(), "/ChoixMorphologique.htm");
  Touche(lecteur_, GDK_Left, GDK_MOD1_MASK);
  EXPECT_EQ(lecteur_.PageCourante(), "/Consulter.htm");

  // A link from the page back forgets the pages ahead.
  CliquerLien(lecteur_, "Conjugaison.htm");
  // Following a new link from an earlier page drops the forward history, so Forward turns off.
  EXPECT_EQ(lecteur_.PageCourante(), "/Conjugaison.htm");
  EXPECT_FALSE(lecteur_.btnSuivante.is_sensitive());
}

TEST_F(LecteurAideGui, SommaireEtRecherche) {
  // An empty page name shows the first page of the contents.
  lecteur_.Afficher("");
  EXPECT_EQ(lecteur_.PageCourante(), "/Sommaire.htm") << "the first page of the contents";
  EXPECT_EQ(lecteur_.get_title(), "Aide de Tarnel");
  Capturer(lecteur_, "aide-sommaire");
  CliquerLien(lecteur_, "Temps.htm");
  EXPECT_EQ(LigneSelectionnee(lecteur_.lstSommaire), "Les temps");
  Cliquer(Bouton(lecteur_.btnSommaire));
  EXPECT_EQ(lecteur_.PageCourante(), "/Sommaire.htm");

  // Ctrl+F switches the side pane to its second page, the search, and puts the focus in the entry.
  Touche(lecteur_, GDK_f, GDK_CONTROL_MASK);
  EXPECT_EQ(lecteur_.pgcVolet.get_current_page(), 1);
  EXPECT_TRUE(lecteur_.edRecherche.has_focus());
  // The query mixes capital letters and accents, yet it finds the page titled "Les désinences du
  // subjonctif".
  lecteur_.edRecherche.set_text("Désinences SUBJONCTIF");
  Touche(lecteur_, GDK_Return);
  const std::vector<std::string> resultats = lecteur_.Resultats();
  ASSERT_FALSE(resultats.empty());
  EXPECT_EQ(resultats[0], "Les désinences du subjonctif") << "a page whose title holds the words comes first";
  CliquerLigne(lecteur_.lstResultats, 0, 1);
  EXPECT_EQ(lecteur_.PageCourante(), "/DesSub.htm");
  Capturer(lecteur_, "aide-recherche");
  // A word that is in no page gives an empty list and the "Aucune page" message.
  lecteur_.edRecherche.set_text("xylophone");
  Cliquer(lecteur_.btnChercher);
  EXPECT_TRUE(lecteur_.Resultats().empty());
  EXPECT_NE(std::find(Textes(lecteur_).begin(), Textes(lecteur_).end(), "Aucune page ne contient ces mots."),
            Textes(lecteur_).end());
}

TEST_F(LecteurAideGui, TableauxDuMoteurEtPageIntrouvable) {
  lecteur_.Afficher("/DesInd.htm");
  // A table of forms from the engine is rendered as rows ending in newlines, with cells separated
  // by tabs.
  EXPECT_TRUE(PageContient("aimer\tfinir\trendre\nj'aime\tje finis\tje rends\n"));
  Gtk::TextIter position = lecteur_.vuePage.get_buffer()->begin();
  ASSERT_TRUE(position.forward_search("je finis", Gtk::TEXT_SEARCH_TEXT_ONLY, position, position));
  position.backward_chars(2);  // on the ending, «is»
  bool gras = false;
  // The ending counts as bold if any tag on that character is named "gras".
  for (const auto& tag : position.get_tags()) gras = gras || tag->property_name() == "gras";
  EXPECT_TRUE(gras) << "the ending is bold";
  Capturer(lecteur_, "aide-desinences");

  // A page absent from the file does not fail: it shows a "Page introuvable" page that names the
  // missing page.
  lecteur_.Afficher("/Absente.htm");
  EXPECT_EQ(lecteur_.get_title(), Titre("Page introuvable"));
  EXPECT_TRUE(PageContient("La page /Absente.htm est introuvable dans le fichier d'aide."));
  TFrmLecteurAide autre;
  // A data file of the program that is not a help file makes Ouvrir return false.
  const std::filesystem::path pasUneAide = std::filesystem::path(TARNEL_DOSSIER_PROGRAMME) / "verbe00.dat";
  EXPECT_FALSE(autre.Ouvrir(pasUneAide.string()));
}

// The program with its help beside it: the built viewer and help file in its folder.
class AideDuProgrammeGui : public TProgrammeGui {
 protected:
  // Links the built help file and lhelp into the temporary program folder, where the program looks
  // for its help beside itself.
  void PreparerDossier() override {
    for (const char* fichier : {"tarnel.chm", "lhelp"})
      std::filesystem::create_symlink(std::string(TARNEL_DOSSIER_PROGRAMME) + fichier, dossier_.Chemin() + fichier);
  }

  // The viewer's window on the display, by its title.
  static long Lecteur(const std::string& titre) {
    // Returns the process id of the window whose title is exactly `titre`, or 0 when no such
    // window exists.
    for (const TFenetreX& f : FenetresX())
      if (f.Titre == titre) return f.Pid;
    return 0;
  }
  static bool AucunLecteur() {
    // Any viewer window counts here, whether it shows a page title ending in "Aide de Tarnel" or
    // the bare contents title.
    for (const TFenetreX& f : FenetresX())
      if (f.Titre.ends_with("Aide de Tarnel")) return false;
    return true;
  }
};

TEST_F(AideDuProgrammeGui, F1OuvreLHelpUneFoisEtLeProgrammeLeFerme) {
  EXPECT_TRUE(messages_.Liste.empty()) << "no message at start-up";
  EXPECT_EQ(principale_->TexteLigneStatut(), "F1: Aide. Sélectionnez une commande.");
  long lecteur = 0;
  // F1 in the selection window starts lhelp on that window's page; the viewer's process id is kept
  // in `lecteur`.
  DansLaSelection([&](TFrmSelVb& s) {
    Touche(s, GDK_F1);
    EXPECT_TRUE(Attendre([&] { return (lecteur = Lecteur(Titre("Consulter et conjuguer un verbe"))) != 0; }))
        << "lhelp at the page of the selection window";
  });
  ASSERT_NE(lecteur, 0);
  // A second F1, this time from the main window, must show its page in the same process, so no
  // second viewer is started.
  Touche(*principale_, GDK_F1);
  EXPECT_TRUE(Attendre([&] { return Lecteur(Titre("Les menus de la fenêtre principale")) == lecteur; }))
      << "the same viewer shows the next page";
  // The help search item shows the viewer with its bare title, still in the same process.
  principale_->Article("mmiHelpSearch").activate();
  EXPECT_TRUE(Attendre([&] { return Lecteur("Aide de Tarnel") == lecteur; }));
  Touche(*principale_, GDK_q, GDK_CONTROL_MASK);
  // kill with signal 0 fails once the process is gone, so this waits for the window to close and
  // for the process to end.
  EXPECT_TRUE(Attendre([&] { return AucunLecteur() && ::kill(static_cast<pid_t>(lecteur), 0) != 0; }))
      << "the viewer closes with the program";
  EXPECT_TRUE(messages_.Liste.empty());
}

}  // namespace
