// The program's windows under a real display, driven as a user would: the main window's
// menu, shortcuts, status line and help, the preferences dialog, closing, About and splash.
#include <fcntl.h>
#include <gdk/gdkkeysyms.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <set>
#include <sstream>

#include "app/FichierParametres.h"
#include "base/Orthographe.h"
#include "gui/app/FrmAPropos.h"
#include "gui/app/FrmDlgPref.h"
#include "gui/app/FrmSplashInit.h"
#include "gui/app/FrmTarnel.h"
#include "lexicon/FormatLexique.h"
#include "lexicon/Lexique.h"
#include "tests/gui/support/Gui.h"
#include "tests/support/DossierTemporaire.h"
#include "tests/support/Insecables.h"

namespace {

const std::string AvecAide = AvecInsecables("F1~: Aide. Sélectionnez une commande.");
constexpr const char* SansAide = "Sélectionnez une commande.";

// The shortcut an item shows ("Ctrl+O"), read back from its accelerator group.
std::string Raccourci(Gtk::MenuItem& article) {
  // For each accelerator closure of the item, finds its group and then the key bound to that same
  // closure, and labels the key with its modifiers. The loop stops at the first key found, and an
  // item with no accelerator gives an empty string.
  GList* fermetures = gtk_widget_list_accel_closures(GTK_WIDGET(article.gobj()));
  std::string texte;
  for (GList* f = fermetures; f && texte.empty(); f = f->next) {
    GClosure* fermeture = static_cast<GClosure*>(f->data);
    GtkAccelGroup* groupe = gtk_accel_group_from_accel_closure(fermeture);
    GtkAccelKey* cle = gtk_accel_group_find(
        groupe, [](GtkAccelKey*, GClosure* c, gpointer cherchee) -> gboolean { return c == cherchee; }, fermeture);
    if (cle) {
      gchar* libelle = gtk_accelerator_get_label(cle->accel_key, cle->accel_mods);
      texte = libelle;
      g_free(libelle);
    }
  }
  // Frees the list that gtk_widget_list_accel_closures returned.
  g_list_free(fermetures);
  return texte;
}

// Reads the whole file as bytes; a missing file gives an empty string.
std::string ContenuDe(const std::string& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

std::vector<std::string> LignesDe(const std::string& chemin) {
  std::ifstream f(chemin);
  std::vector<std::string> lignes;
  for (std::string l; std::getline(f, l);) lignes.push_back(l);
  return lignes;
}

class TarnelGui : public ::testing::Test {
 protected:
  // The four help setups that PreparerAide builds, from no help file at all to a runnable lhelp.
  enum TAide { SansFichierAide, SansLHelp, LHelpNonExecutable, LHelpExecutable };

  void SetUp() override {
    ParamGeneral = {};
    ParamDivers = {};
    WindowPlacement = {};
    CheminKchmviewer.clear();
    LecteurAideActif = LecteurAideChoisi = hvLHelpViewer;
    NouvelleOrthographe = false;
    std::filesystem::copy_file(std::string(TARNEL_DOSSIER_PROGRAMME) + NomFichierLexique,
                               dossier_.Chemin() + NomFichierLexique);
  }

  // Destroys the preferences dialog and then the main window, and lets Traiter run the pending
  // events. Tests that loop call TearDown to reset between cases.
  void TearDown() override {
    pref_.reset();
    principale_.reset();
    Traiter();
  }

  // A viewer that writes the arguments it was given, one a line, into `journal`; when
  // `pilote`, it then appends each line the program writes on its input to `commandes`.
  std::string Lecteur(const std::string& nom, mode_t droits = 0755, bool pilote = false) {
    const std::string chemin = dossier_.Chemin() + nom;
    std::ofstream script(chemin);
    // Writes the arguments to a temporary file and then renames it, so the journal appears only
    // once complete. ArgumentsDuLecteur waits for the journal to exist and so never reads half of
    // it.
    script << "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"" << Journal() << ".tmp\"\nmv \"" << Journal() << ".tmp\" \""
           << Journal() << "\"\n";
    // A piloted viewer keeps reading its input and appends each line to `commandes` until the
    // input ends.
    if (pilote) script << "while IFS= read -r l; do printf '%s\\n' \"$l\" >> \"" << Commandes() << "\"; done\n";
    script.close();
    ::chmod(chemin.c_str(), droits);
    return chemin;
  }
  std::string Journal() const { return dossier_.Chemin() + "journal"; }
  std::string Commandes() const { return dossier_.Chemin() + "commandes"; }
  std::vector<std::string> ArgumentsDuLecteur() {
    EXPECT_TRUE(Attendre([&] { return std::filesystem::exists(Journal()); })) << "the viewer did not start";
    std::vector<std::string> lignes = LignesDe(Journal());
    std::filesystem::remove(Journal());
    return lignes;
  }
  // The commands the running viewer received so far, once there are `nombre`.
  std::vector<std::string> CommandesDuLecteur(std::size_t nombre) {
    // The count is cumulative: it waits for at least `nombre` lines, then returns all lines so
    // far, and the last of them is the newest command.
    EXPECT_TRUE(Attendre([&] { return LignesDe(Commandes()).size() >= nombre; })) << "no command";
    return LignesDe(Commandes());
  }

  void PreparerAide(TAide aide) {
    // Every setup except SansFichierAide writes a tarnel.chm that begins with ITSF, the signature
    // of CHM files. SansLHelp leaves lhelp absent.
    if (aide != SansFichierAide) std::ofstream(dossier_.Chemin() + "tarnel.chm") << "ITSF";
    if (aide == LHelpNonExecutable) Lecteur("lhelp", 0644, true);
    if (aide == LHelpExecutable) Lecteur("lhelp", 0755, true);
  }

  void Ouvrir() {
    // The main window takes the temporary folder as its program folder, where it finds the
    // lexicon, the help and lhelp.
    principale_ = std::make_unique<TFrmTarnel>(dossier_.Chemin());
    pref_ = std::make_unique<TFrmPref>();
    principale_->show();
    Traiter();
  }

  // The settings file as a former run left it.
  void EcrireReglages() {
    DefinirFichierParametres(dossier_.Chemin());
    // Longueur must equal LongueurWindowPlacement for the placement to be written as valid. Any
    // message from the writer fails the test.
    WindowPlacement.Longueur = LongueurWindowPlacement;
    ASSERT_TRUE(EcrireParametres([](const std::string& m) { FAIL() << m; }));
  }

  TFrmTarnel& Principale() { return *principale_; }

  // Runs the steps inside the preferences dialog that Ctrl+P opens.
  void DansLesPreferences(std::function<void(TFrmPref&)> etapes) {
    bool ouverte = false;
    // The steps are scheduled to run while the dialog's modal loop runs. If the steps leave the
    // dialog open, it is cancelled so that the Ctrl+P keystroke below returns.
    EnsuitePendantModal([&] {
      TFrmPref* dialogue = FenetreOuverte<TFrmPref>();
      ASSERT_NE(dialogue, nullptr);
      ouverte = true;
      etapes(*dialogue);
      if (dialogue->get_visible()) dialogue->Fermer(mrCancel);
    });
    Touche(Principale(), GDK_p, GDK_CONTROL_MASK);
    // `ouverte` shows whether Ctrl+P actually opened the dialog.
    EXPECT_TRUE(ouverte);
  }

  TDossierTemporaire dossier_;
  // messages_ records each message box the program shows, with its text, title and buttons.
  TMessagesVus messages_;
  std::unique_ptr<TFrmTarnel> principale_;
  std::unique_ptr<TFrmPref> pref_;
};

TEST_F(TarnelGui, MenuLegendesRaccourcisEtIndices) {
  PreparerAide(LHelpExecutable);
  Ouvrir();
  struct TArticle {
    const char* Nom;
    const char* Legende;
    const char* Raccourci;
    const char* Indice;
    bool Actif;
  };
  // Every item leads to its window.
  const TArticle articles[] = {
      {"mmTarnel", "_Tarnel", "Ctrl+V", "", true},
      {"mmiConsulter", "C_onsulter", "Ctrl+O", "Consulter et conjuguer", true},
      {"mmiRechercher", "_Rechercher", "Ctrl+R", "Rechercher l'infinitif d'un verbe", true},
      {"mmiPreference", "_Préférences", "Ctrl+P", "Définir les préférences", true},
      {"mmiQuitter", "_Quitter", "Ctrl+Q", "Sortie du logiciel", true},
      {"mmTest", "_Test", "", "", true},
      {"mmiGrouper", "_Grouper", "Ctrl+G", "Classer des verbes en trois groupes", true},
      {"mmiIdentifier", "_Identifier", "Ctrl+I",
       "Trouver l'infinitif, le mode, le temps et la personne d'un verbe conjugué", true},
      {"mmiConjuguer", "_Conjuguer", "Ctrl+C", "Conjuguer un verbe selon un mode, un temps et une personne", true},
      {"mniAccorder", "_Accorder", "", "Accorder le verbe ou bien le ou les pronoms disjoints", true},
      {"mniAcPronom", "_Pronom", "Ctrl+P", "Accorder le ou les pronoms disjoints avec le verbe", true},
      {"mniAcVerbe", "_Verbe", "Ctrl+V", "Accorder le verbe avec le ou les pronoms disjoints", true},
      {"mmAide", "_Aide", "", "", true},
      {"mmiHelpIndex", "_Sommaire", "", "Accéder au sommaire de l'aide", true},
      {"mmiHelpSearch", "_Recherche", "", "Accéder à l'aide par mots-clés", true},
      {"mmiApropos", "_À propos", "", "", true},
  };
  for (const TArticle& a : articles) {
    Gtk::MenuItem& article = Principale().Article(a.Nom);
    EXPECT_EQ(article.get_label(), a.Legende) << a.Nom;
    EXPECT_EQ(Raccourci(article), a.Raccourci) << a.Nom;
    EXPECT_EQ(article.get_tooltip_text(), a.Indice) << a.Nom;
    EXPECT_EQ(article.is_sensitive(), a.Actif) << a.Nom;
    // The hint shows in the status line while the item is highlighted.
    article.select();
    // While an item is selected its hint shows in the status line. An item with an empty hint
    // leaves the line at AvecAide.
    EXPECT_EQ(Principale().TexteLigneStatut(), *a.Indice ? std::string(a.Indice) : AvecAide) << a.Nom;
    article.deselect();
    EXPECT_EQ(Principale().TexteLigneStatut(), AvecAide) << a.Nom;
  }
  EXPECT_EQ(Principale().get_title(), "Tarnel");
  Capturer(Principale(), "principale");
}

TEST_F(TarnelGui, CtrlVOuvreLeMenuTarnel) {
  PreparerAide(LHelpExecutable);
  Ouvrir();
  Gtk::Menu& menu = *Principale().Article("mmTarnel").get_submenu();
  Touche(Principale(), GDK_v, GDK_CONTROL_MASK);
  // Ctrl+V is bound both to the Tarnel menu and to an agreement item, and the menu bar takes it.
  EXPECT_TRUE(menu.get_visible()) << "the menu bar takes the shortcut before the agreement item";
  menu.popdown();
  EXPECT_TRUE(Principale().get_visible());
}

TEST_F(TarnelGui, LigneDeStatutEtMessagesDAide) {
  struct TCas {
    TAide Aide;
    std::string Statut;
    const char* Message;
  };
  const TCas cas[] = {
      {SansFichierAide, SansAide, "Le fichier tarnel.chm est introuvable."},
      {SansLHelp, SansAide, "Le fichier lhelp est introuvable."},
      {LHelpNonExecutable, SansAide, "Le fichier lhelp n'a pas d'autorisation d'exécution."},
      {LHelpExecutable, AvecAide, nullptr},
  };
  // Each case starts from an empty folder. SetUp copies the lexicon again, and messages_ is
  // cleared so that only this case's messages are counted.
  for (const TCas& c : cas) {
    TearDown();
    std::filesystem::remove_all(dossier_.Chemin());
    std::filesystem::create_directory(dossier_.Chemin());
    SetUp();
    messages_.Liste.clear();
    PreparerAide(c.Aide);
    Ouvrir();
    EXPECT_EQ(Principale().TexteLigneStatut(), c.Statut);
    const bool aide = c.Message == nullptr;
    // Without usable help, both help items are disabled and exactly one OK box titled "Tarnel"
    // explains why.
    EXPECT_EQ(Principale().Article("mmiHelpIndex").is_sensitive(), aide);
    EXPECT_EQ(Principale().Article("mmiHelpSearch").is_sensitive(), aide);
    if (aide) {
      EXPECT_TRUE(messages_.Liste.empty());
    } else {
      ASSERT_EQ(messages_.Liste.size(), 1u) << c.Message;
      EXPECT_EQ(messages_.Liste[0].Texte, c.Message);
      EXPECT_EQ(messages_.Liste[0].Titre, "Tarnel");
      EXPECT_EQ(messages_.Liste[0].Boutons, mbOK);
    }
  }
}

// One viewer: started with the first page, it receives the next ones on its input.
TEST_F(TarnelGui, AideParLHelp) {
  PreparerAide(LHelpExecutable);
  Ouvrir();
  const std::string fichier = dossier_.Chemin() + "tarnel.chm";
  Touche(Principale(), GDK_F1);
  // The first F1 starts lhelp with --pilote and the help file followed by "::/Menus.htm".
  EXPECT_EQ(ArgumentsDuLecteur(), (std::vector<std::string>{"--pilote", fichier + "::/Menus.htm"}));
  Principale().Article("mmiHelpSearch").activate();
  // Later requests reach the running viewer as lines on its input. The search sends "afficher
  // /Sommaire.htm" and then "rechercher"; the counts 2 to 5 below add up across requests.
  EXPECT_EQ(CommandesDuLecteur(2), (std::vector<std::string>{"afficher /Sommaire.htm", "rechercher"}));
  Principale().Article("mmiHelpIndex").activate();
  EXPECT_EQ(CommandesDuLecteur(3).back(), "afficher /Sommaire.htm");
  // F1 in the open menu: the highlighted item's page.
  Gtk::Menu& menu = *Principale().Article("mmTarnel").get_submenu();
  // With the menu open and no item highlighted, F1 shows the menu's own page. Once Préférences is
  // highlighted, F1 shows that item's page.
  menu.popup(0, GDK_CURRENT_TIME);
  Traiter();
  Touche(*dynamic_cast<Gtk::Window*>(menu.get_toplevel()), GDK_F1);
  EXPECT_EQ(CommandesDuLecteur(4).back(), "afficher /Presentation.htm") << "the menu's own page";
  menu.select_item(Principale().Article("mmiPreference"));
  Traiter();
  Touche(*dynamic_cast<Gtk::Window*>(menu.get_toplevel()), GDK_F1);
  menu.popdown();
  EXPECT_EQ(CommandesDuLecteur(5).back(), "afficher /Preferences.htm");
  // The journal was removed after the first start, so a journal present now would mean a second
  // viewer was started.
  EXPECT_FALSE(std::filesystem::exists(Journal())) << "no second viewer";
  EXPECT_TRUE(messages_.Liste.empty());
}

TEST_F(TarnelGui, LHelpEnCoursFermeAvecLeProgramme) {
  PreparerAide(SansLHelp);
  const std::string pid = dossier_.Chemin() + "lhelp.pid";
  // A viewer that lives until its input ends, as the program's closing makes it.
  std::ofstream(dossier_.Chemin() + "lhelp") << "#!/bin/sh\necho $$ > \"" << pid << "\"\nexec cat > /dev/null\n";
  ::chmod((dossier_.Chemin() + "lhelp").c_str(), 0755);
  Ouvrir();
  Touche(Principale(), GDK_F1);
  ASSERT_TRUE(Attendre([&] { return !LignesDe(pid).empty(); }));
  const pid_t lecteur = std::stoi(LignesDe(pid)[0]);
  EXPECT_EQ(::kill(lecteur, 0), 0) << "the viewer runs";
  Touche(Principale(), GDK_q, GDK_CONTROL_MASK);
  // After Ctrl+Q, kill with signal 0 fails once the viewer has ended.
  EXPECT_TRUE(Attendre([&] { return ::kill(lecteur, 0) != 0; })) << "the viewer was told to close";
}

// A viewer closed by the user: the next F1 starts another one.
TEST_F(TarnelGui, LHelpFermeParLUtilisateurRelance) {
  PreparerAide(SansLHelp);
  // This viewer appends its process id and exits at once, so each start adds one line to the
  // journal.
  std::ofstream(dossier_.Chemin() + "lhelp") << "#!/bin/sh\necho $$ >> \"" << Journal() << "\"\n";
  ::chmod((dossier_.Chemin() + "lhelp").c_str(), 0755);
  Ouvrir();
  Touche(Principale(), GDK_F1);
  ASSERT_TRUE(Attendre([&] { return LignesDe(Journal()).size() == 1; }));
  ::usleep(200000);  // the viewer has ended, perhaps before the program saw it
  Touche(Principale(), GDK_F1);
  EXPECT_TRUE(Attendre([&] { return LignesDe(Journal()).size() == 2; })) << "a new viewer";
  EXPECT_TRUE(messages_.Liste.empty());
}

TEST_F(TarnelGui, AideParKchmviewer) {
  PreparerAide(SansLHelp);
  ParamDivers.LecteurAide = hvKCHMViewer;
  // The kchmviewer path is written to the settings file and then cleared in memory, so the program
  // must read it back at start.
  CheminKchmviewer = Lecteur("kchmviewer");
  EcrireReglages();
  CheminKchmviewer.clear();
  Ouvrir();
  const std::string fichier = dossier_.Chemin() + "tarnel.chm";
  EXPECT_EQ(Principale().TexteLigneStatut(), AvecAide);
  Principale().Article("mmiHelpSearch").activate();
  // kchmviewer receives the page name without its leading slash: "-index" with a blank for the
  // search, and "-showPage" for the contents and for F1.
  EXPECT_EQ(ArgumentsDuLecteur(), (std::vector<std::string>{"-index", " ", fichier}));
  Principale().Article("mmiHelpIndex").activate();
  EXPECT_EQ(ArgumentsDuLecteur(), (std::vector<std::string>{"-showPage", "Sommaire.htm", fichier}));
  Touche(Principale(), GDK_F1);
  EXPECT_EQ(ArgumentsDuLecteur(), (std::vector<std::string>{"-showPage", "Menus.htm", fichier}));
  EXPECT_TRUE(messages_.Liste.empty());
}

TEST_F(TarnelGui, KchmviewerAbsentLaisseLAideActive) {
  PreparerAide(SansLHelp);
  ParamDivers.LecteurAide = hvKCHMViewer;
  // A kchmviewer path that leads to nothing still leaves the help items on, and activating them
  // shows no message and closes nothing.
  CheminKchmviewer = "/chemin/sans/kchmviewer";
  EcrireReglages();
  Ouvrir();
  EXPECT_TRUE(Principale().Article("mmiHelpIndex").is_sensitive());
  Principale().Article("mmiHelpIndex").activate();
  Touche(Principale(), GDK_F1);
  EXPECT_TRUE(messages_.Liste.empty());
  EXPECT_TRUE(Principale().get_visible());
}

TEST_F(TarnelGui, PreferencesValiderAnnulerEchap) {
  PreparerAide(LHelpExecutable);
  Ouvrir();
  DansLesPreferences([&](TFrmPref& d) {
    EXPECT_EQ(d.get_title(), "Préférences");
    EXPECT_EQ(d.pgcPreference.get_current_page(), 0);
    Capturer(d, "preferences-general");
    // Alt+T opens the Tests page and Alt+D the Divers page of the notebook.
    Touche(d, GDK_t, GDK_MOD1_MASK);
    EXPECT_EQ(d.pgcPreference.get_current_page(), 1);
    Capturer(d, "preferences-tests");
    Cliquer(d.ChkOptIdentifier);
    Touche(d, GDK_d, GDK_MOD1_MASK);
    ASSERT_EQ(d.pgcPreference.get_current_page(), 2);
    // Three display choices are offered because the screen is 1280 pixels wide.
    ASSERT_EQ(d.rdgDisplayCnj.size(), 3u) << "a 1280-pixel screen offers the three displays";
    EXPECT_EQ(d.rdgDisplayCnj[1].Bouton->get_label(), "par mode (résolution minimum de 800x600)");
    EXPECT_TRUE(d.rdgDisplayCnj[0].Bouton->get_active());
    Cliquer(d.ChkOptNewOrtho);
    Cliquer(*d.rdgDisplayCnj[2].Bouton);
    Capturer(d, "preferences-divers");
    Cliquer(d.btnValidate);
    EXPECT_FALSE(d.get_visible());
  });
  EXPECT_TRUE(ParamGeneral.EnregistrerTestId);
  // One check box, ChkOptNewOrtho, sets RectifOrtho and NouvelleOrthographe, makes AccentInversion
  // "è" and adds "(Nouvelle orthographe)" to the main title.
  EXPECT_TRUE(ParamGeneral.RectifOrtho);
  EXPECT_TRUE(NouvelleOrthographe);
  EXPECT_EQ(AccentInversion, "è");
  EXPECT_EQ(ParamGeneral.Affichage, dcGlobal);
  EXPECT_EQ(Principale().get_title(), "Tarnel (Nouvelle orthographe)");

  // Cancelling, by the button or by Escape, changes nothing.
  for (guint touche : {0u, static_cast<guint>(GDK_Escape)}) {
    DansLesPreferences([&](TFrmPref& d) {
      EXPECT_TRUE(d.ChkOptNewOrtho.get_active());
      EXPECT_TRUE(d.rdgDisplayCnj[2].Bouton->get_active());
      Cliquer(d.ChkOptWindowPos);
      Cliquer(d.ChkOptNewOrtho);
      if (touche)
        Touche(d, touche);
      else
        Cliquer(d.btnCancel);
      EXPECT_FALSE(d.get_visible());
    });
    EXPECT_FALSE(ParamGeneral.EnregistrerPosition);
    EXPECT_TRUE(ParamGeneral.RectifOrtho);
    EXPECT_EQ(Principale().get_title(), "Tarnel (Nouvelle orthographe)");
  }
  EXPECT_TRUE(Principale().get_visible());
  EXPECT_TRUE(messages_.Liste.empty());
}

TEST_F(TarnelGui, PreferencesEntreeValide) {
  PreparerAide(LHelpExecutable);
  Ouvrir();
  DansLesPreferences([&](TFrmPref& d) {
    Cliquer(d.ChkOptGrep);
    // Enter on a focused check box validates the dialog, while Enter with Annuler focused cancels
    // it, so the second toggle is dropped.
    d.set_focus(d.ChkOptGrep);
    Touche(d, GDK_Return);
    EXPECT_FALSE(d.get_visible());
  });
  EXPECT_TRUE(ParamGeneral.EnregistrerRecherche);
  DansLesPreferences([&](TFrmPref& d) {
    Cliquer(d.ChkOptGrep);
    d.set_focus(d.btnCancel);
    Touche(d, GDK_Return);
    EXPECT_FALSE(d.get_visible());
  });
  EXPECT_TRUE(ParamGeneral.EnregistrerRecherche) << "Enter on Annuler cancels";
}

TEST_F(TarnelGui, PreferencesCtrlQTermineEtEnregistre) {
  PreparerAide(LHelpExecutable);
  Ouvrir();
  DansLesPreferences([&](TFrmPref& d) {
    Cliquer(d.ChkOptGrep);
    Touche(d, GDK_q, GDK_CONTROL_MASK);
    // Ctrl+Q in the dialog sets DemandeQuitter on the dialog and on the main window. The dialog's
    // changes are dropped, yet closing still writes the settings file with a valid placement.
    EXPECT_EQ(d.Tag, DemandeQuitter);
  });
  EXPECT_FALSE(Principale().get_visible());
  EXPECT_EQ(Principale().Tag, DemandeQuitter);
  EXPECT_FALSE(ParamGeneral.EnregistrerRecherche) << "the quit request cancels the dialog";
  ParamGeneral = {};
  EXPECT_TRUE(LireParametres([](const std::string& m) { FAIL() << m; }));
  EXPECT_EQ(WindowPlacement.Longueur, LongueurWindowPlacement);
}

TEST_F(TarnelGui, PreferencesChoixDeKchmviewer) {
  PreparerAide(LHelpExecutable);
  Ouvrir();
  const std::string kchmviewer = Lecteur("kchmviewer");
  DansLesPreferences([&](TFrmPref& d) {
    // Both answers are tried. Selecting kchmviewer opens a file chooser: Cancel keeps lhelp
    // selected with no path, and OK stores the path and selects kchmviewer.
    for (Gtk::ResponseType reponse : {Gtk::RESPONSE_CANCEL, Gtk::RESPONSE_OK}) {
      bool dialogue = false;
      EnsuitePendantModal([&] {
        auto* choix = FenetreOuverte<Gtk::FileChooserDialog>();
        ASSERT_NE(choix, nullptr);
        dialogue = true;
        choix->set_filename(kchmviewer);
        // Waits until the chooser reports the path before answering, so the OK case returns that
        // path.
        EXPECT_TRUE(Attendre([&] { return choix->get_filename() == kchmviewer; }));
        choix->response(reponse);
      });
      Cliquer(d.rdgChmKchmviewer);
      EXPECT_TRUE(dialogue);
      if (reponse == Gtk::RESPONSE_CANCEL) {
        EXPECT_EQ(LecteurAideChoisi, hvLHelpViewer);
        EXPECT_TRUE(d.rdgChmLHelp.get_active()) << "the buttons show the choice in force";
        EXPECT_EQ(CheminKchmviewer, "");
      }
    }
    EXPECT_EQ(LecteurAideChoisi, hvKCHMViewer);
    EXPECT_EQ(CheminKchmviewer, kchmviewer);
    EXPECT_TRUE(d.rdgChmKchmviewer.get_active());
    Cliquer(d.btnValidate);
  });
  EXPECT_EQ(ParamDivers.LecteurAide, hvKCHMViewer);
  // Validating stores the choice in ParamDivers, while the active viewer stays lhelp until the
  // next start.
  EXPECT_EQ(LecteurAideActif, hvLHelpViewer) << "the viewer changes at the next start";
}

TEST_F(TarnelGui, LaPrincipaleSuitLesDeplacementsDesPreferences) {
  PreparerAide(LHelpExecutable);
  Ouvrir();
  Principale().move(300, 200);
  Traiter();
  DansLesPreferences([&](TFrmPref& d) {
    int x = 0, y = 0, dx = 0, dy = 0, largeur = 0, hauteur = 0;
    Principale().get_position(x, y);
    Principale().get_size(largeur, hauteur);
    d.get_position(dx, dy);
    // With the main window at x 300 and, for example, 600 pixels wide, the dialog is expected at x
    // = 300 + 300 − 270 = 330.
    EXPECT_EQ(dx, 300 + largeur / 2 - 270) << "centred on the main window";
    // Moving the dialog by (+40, −25) moves the main window by the same offset.
    d.move(dx + 40, dy - 25);
    EXPECT_TRUE(Attendre([&] {
      int nx = 0, ny = 0;
      Principale().get_position(nx, ny);
      return nx == x + 40 && ny == y - 25;
    }));
    // Never off the top-left corner.
    d.move(0, 0);
    // With the dialog at (0, 0), the main window keeps its offset to the dialog, clamped at 0 on
    // each axis.
    EXPECT_TRUE(Attendre([&] {
      int nx = -1, ny = -1;
      Principale().get_position(nx, ny);
      return nx == std::max(0, x - dx) && ny == std::max(0, y - dy);
    }));
  });
}

TEST_F(TarnelGui, FermetureEnregistreLaPositionEtLesReglages) {
  enum TFermeture { CtrlQ, Echap, CaseDeFermeture, MenuQuitter };
  // The settings file is removed before each run, and the window's left edge differs per closing
  // (150 to 153). Reading the file back therefore proves that this closing wrote it.
  for (TFermeture f : {CtrlQ, Echap, CaseDeFermeture, MenuQuitter}) {
    TearDown();
    std::filesystem::remove(dossier_.Chemin() + NomFichierParametres);
    PreparerAide(LHelpExecutable);
    Ouvrir();
    Principale().move(150 + f, 120);
    Traiter();
    switch (f) {
      case CtrlQ:
        Touche(Principale(), GDK_q, GDK_CONTROL_MASK);
        break;
      case Echap:
        Touche(Principale(), GDK_Escape);
        break;
      case CaseDeFermeture: {
        // A delete event stands for the window manager's close button. The window reference is
        // taken because gdk_event_free releases it.
        GdkEvent* e = gdk_event_new(GDK_DELETE);
        e->any.window = GDK_WINDOW(g_object_ref(Principale().get_window()->gobj()));
        gtk_main_do_event(e);
        gdk_event_free(e);
        break;
      }
      case MenuQuitter:
        Principale().Article("mmiQuitter").activate();
        break;
    }
    EXPECT_FALSE(Principale().get_visible()) << f;
    WindowPlacement = {};
    ASSERT_TRUE(LireParametres([](const std::string& m) { FAIL() << m; })) << f;
    EXPECT_EQ(WindowPlacement.Longueur, LongueurWindowPlacement);
    EXPECT_EQ(WindowPlacement.Gauche, 150 + f);
    EXPECT_EQ(WindowPlacement.Haut, 120);
  }
  EXPECT_TRUE(messages_.Liste.empty());
}

// A settings file the closing cannot write: the message shows in a real box before the
// program ends, and the former file stays as it was.
class TarnelGuiEcritureImpossible : public TarnelGui {
 protected:
  // Closes with Ctrl+Q; the texts of each box shown meanwhile, each answered with OK.
  std::vector<std::string> MessagesDeFermeture() {
    // While `boites` lives, the program's message boxes are shown as real windows, still recorded
    // in messages_.
    TBoitesReelles boites(messages_);
    std::vector<std::string> vus;
    // Takes the first text of the visible modal box, clicks its OK button, then schedules itself
    // again in case a second box follows. It does nothing when no visible modal is open.
    std::function<void()> repondre = [&] {
      TFenetre* boite = FenetreModaleCourante();
      if (!boite || !boite->get_visible()) return;
      vus.push_back(Textes(*boite).front());
      Cliquer(*BoutonLegende(*boite, "_OK"));
      EnsuitePendantModal(repondre);  // a second box, if any
    };
    EnsuitePendantModal(repondre);
    Touche(Principale(), GDK_q, GDK_CONTROL_MASK);
    Traiter();
    EXPECT_FALSE(Principale().get_visible());
    // After the boxes are answered, the program must have ended.
    EXPECT_TRUE(ApplicationTerminee());
    return vus;
  }
  std::string Reglages() const { return dossier_.Chemin() + NomFichierParametres; }
};

TEST_F(TarnelGuiEcritureImpossible, DossierOuDisquePlein) {
  namespace fs = std::filesystem;
  struct TCas {
    const char* Nom;
    std::function<void(const fs::path&)> Preparer;
    const char* Message;
  };
  const TCas cas[] = {
      {"a folder in the file's place", [](const fs::path& p) { fs::create_directory(p); },
       "Erreur fichier. Code\u00A0: 21 (CFG)."},
      {"a full disk", [](const fs::path& p) { fs::create_symlink("/dev/full", p); },
       "Erreur fichier. Code\u00A0: 28 (CFG)."},
  };
  for (const TCas& c : cas) {
    TearDown();
    fs::remove_all(Reglages());
    PreparerAide(LHelpExecutable);
    // What stands in the file's place (a folder, or a link to /dev/full) decides the error code
    // shown at closing.
    c.Preparer(Reglages());
    Ouvrir();
    EXPECT_EQ(MessagesDeFermeture(), (std::vector<std::string>{c.Message})) << c.Nom;
    // The file's place is still a folder or a link afterwards, so no write replaced it.
    EXPECT_TRUE(fs::is_directory(Reglages()) || fs::is_symlink(Reglages())) << c.Nom << ": left as it was";
  }
}

namespace {

// True when every folder above the path lets others through and the file grants others `droit`.
bool AccessibleAuxAutres(const std::filesystem::path& chemin, std::filesystem::perms droit) {
  namespace fs = std::filesystem;
  // Walks from the parent folder up to the root without checking the root itself. A folder without
  // others_exec blocks access. For /a/b/prog, /a/b and /a are checked.
  for (fs::path p = chemin.parent_path(); !p.empty() && p != p.root_path(); p = p.parent_path())
    if ((fs::status(p).permissions() & fs::perms::others_exec) == fs::perms::none) return false;
  return (fs::status(chemin).permissions() & droit) != fs::perms::none;
}

// Root may write anywhere: the test runs again as the user nobody, in a child process that
// starts its own X server. Its result becomes this test's.
void RelancerCommeNobody(const std::string& test) {
  const std::string programme = std::filesystem::read_symlink("/proc/self/exe").string();
  // The child runs as another user, so it must be able to reach the test program and read the
  // built lexicon; otherwise the test is skipped.
  if (!AccessibleAuxAutres(programme, std::filesystem::perms::others_exec) ||
      !AccessibleAuxAutres(std::string(TARNEL_DOSSIER_PROGRAMME) + NomFichierLexique,
                           std::filesystem::perms::others_read))
    GTEST_SKIP() << "run as root, and the build folder is closed to other users: the permission cases "
                    "need an unprivileged user, run this test as one";
  if (::access("/usr/bin/setpriv", X_OK) != 0) GTEST_SKIP() << "run as root without setpriv to drop privileges";
  TDossierTemporaire maison;
  // The temporary home gets every permission so that the unprivileged child can use it for HOME
  // and the XDG folders.
  std::filesystem::permissions(maison.Chemin(), std::filesystem::perms::all);
  const std::string journal = maison.Chemin() + "journal";
  // setpriv drops to uid and gid 65534 with no extra groups, then runs the same test program
  // filtered to this one test.
  std::vector<std::string> arguments = {"setpriv", "--reuid=65534", "--regid=65534",         "--clear-groups",
                                        "--",      programme,       "--gtest_filter=" + test};
  // The child gets only this environment: the new home, the C.UTF-8 locale, UTC and, when it is
  // set, the current PATH.
  std::vector<std::string> environnement = {"HOME=" + maison.Chemin(), "XDG_DATA_HOME=" + maison.Chemin(),
                                            "XDG_CONFIG_HOME=" + maison.Chemin(), "LC_ALL=C.UTF-8", "TZ=UTC"};
  if (const char* path = std::getenv("PATH")) environnement.push_back(std::string("PATH=") + path);
  // Builds the argv or envp array from pointers into the strings, ending in a nullptr. The string
  // vectors outlive posix_spawn.
  auto pointeurs = [](std::vector<std::string>& textes) {
    std::vector<char*> p;
    for (std::string& t : textes) p.push_back(t.data());
    p.push_back(nullptr);
    return p;
  };
  std::vector<char*> argv = pointeurs(arguments), envp = pointeurs(environnement);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, journal.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // Sends the child's standard error into the same journal as its standard output, so failure
  // messages show all output.
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  pid_t pid = 0;
  const int lance = posix_spawn(&pid, "/usr/bin/setpriv", &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  ASSERT_EQ(lance, 0);
  int statut = 0;
  ASSERT_EQ(::waitpid(pid, &statut, 0), pid);
  std::ifstream f(journal);
  const std::string sortie((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  EXPECT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 0) << sortie;
  // The test passes only if the child exits with 0 and its summary reports one passed test.
  EXPECT_NE(sortie.find("[  PASSED  ] 1 test"), std::string::npos) << sortie;
}

}  // namespace

TEST_F(TarnelGuiEcritureImpossible, FichierOuDossierEnLectureSeule) {
  // Permissions do not stop root's writes, so a root run delegates this test to an unprivileged
  // child.
  if (::geteuid() == 0) return RelancerCommeNobody("TarnelGuiEcritureImpossible.FichierOuDossierEnLectureSeule");
  namespace fs = std::filesystem;
  struct TCas {
    const char* Nom;
    std::string Chemin;
    fs::perms Droits;
    const char* Message;
  };
  const TCas cas[] = {
      {"fichier", Reglages(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read,
       "Erreur fichier. Code\u00A0: 5 (CFG)."},
      // The new file is written beside the old one, then renamed over it.
      {"dossier", dossier_.Chemin(), fs::perms::owner_read | fs::perms::owner_exec,
       "Erreur inconnue. Code\u00A0: 1217 (CFG)."},
  };
  for (const TCas& c : cas) {
    TearDown();
    PreparerAide(LHelpExecutable);
    EcrireReglages();
    const std::string avant = ContenuDe(Reglages());
    Ouvrir();
    // Permissions are changed only after the window has opened, so the settings are read normally
    // at start and only the write at closing meets them.
    fs::permissions(c.Chemin, c.Droits);
    EXPECT_EQ(MessagesDeFermeture(), (std::vector<std::string>{c.Message})) << c.Nom;
    // Restores the owner's rights so that the file can be read back and the folder reused by the
    // next case.
    fs::permissions(c.Chemin, fs::perms::owner_all);
    EXPECT_EQ(ContenuDe(Reglages()), avant) << c.Nom << ": the former file is kept";
  }
}

TEST_F(TarnelGui, PositionEnregistreeRestaureeSurLEcranSeulement) {
  struct TCas {
    int Gauche, Haut;
    bool Restauree;
  };
  // On the 1280×1024 display, (0, 0) is restored, while 1280, −5 and a top of 1024 lie off the
  // screen and are not restored.
  const TCas cas[] = {{120, 90, true}, {0, 0, true}, {1280, 90, false}, {-5, 90, false}, {120, 1024, false}};
  for (const TCas& c : cas) {
    TearDown();
    PreparerAide(LHelpExecutable);
    ParamGeneral.EnregistrerPosition = true;
    WindowPlacement.Gauche = c.Gauche;
    WindowPlacement.Haut = c.Haut;
    EcrireReglages();
    Ouvrir();
    int gauche = 0, haut = 0;
    Principale().get_position(gauche, haut);
    EXPECT_EQ(gauche == c.Gauche && haut == c.Haut, c.Restauree) << c.Gauche << "," << c.Haut;
  }
}

TEST_F(TarnelGui, ErreurDeLexiqueMessageSimpleEtFinAvecZero) {
  std::filesystem::remove(dossier_.Chemin() + NomFichierLexique);
  PreparerAide(LHelpExecutable);
  try {
    // Without the lexicon, building the main window throws TFinProgramme with code 0 after one
    // simple message.
    TFrmTarnel principale(dossier_.Chemin());
    ADD_FAILURE() << "the program should stop";
  } catch (const TFinProgramme& fin) {
    EXPECT_EQ(fin.Code, 0);
  }
  ASSERT_EQ(messages_.Liste.size(), 1u);
  EXPECT_TRUE(messages_.Liste[0].Simple);
  EXPECT_EQ(messages_.Liste[0].Texte, "Le fichier de données est introuvable.(2)");
}

TEST_F(TarnelGui, AProposCouleursEtInformationsEcran) {
  PreparerAide(LHelpExecutable);
  Ouvrir();
  const std::vector<Gdk::Color> depart(CouleursApropos.begin(), CouleursApropos.end());
  auto cle = [](const Gdk::Color& c) { return c.to_string(); };
  std::set<std::string> ordres;
  // Opens About six times. Each time the four panel colours must be the starting ones in some
  // order, and more than one order must occur.
  for (int ouverture = 0; ouverture < 6; ++ouverture) {
    bool vue = false;
    EnsuitePendantModal([&] {
      TFrmAbout* a = FenetreOuverte<TFrmAbout>();
      ASSERT_NE(a, nullptr);
      vue = true;
      std::string ordre;
      std::multiset<std::string> couleurs, attendues;
      for (std::size_t i = 0; i < 4; ++i) {
        const std::string c = cle(a->Panels[i].get_style()->get_bg(Gtk::STATE_NORMAL));
        ordre += c;
        couleurs.insert(c);
        attendues.insert(cle(depart[i]));
      }
      EXPECT_EQ(couleurs, attendues) << "always the same four colours";
      ordres.insert(ordre);
      if (ouverture == 0) {
        EXPECT_EQ(a->get_title(), "À propos de Tarnel64");
        const std::vector<std::string> textes = Textes(*a);
        for (const std::string& t : {AvecInsecables("Version~: 7.4"), std::string("Ubuntu et Gnome")})
          EXPECT_NE(std::find(textes.begin(), textes.end(), t), textes.end()) << t;
        EXPECT_EQ(a->lbProgrammingTools.get_layout()->get_line_count(), 2) << "the tools on their two lines, unbroken";
        Capturer(*a, "a-propos");
        // Shift+S shows nothing, while a lowercase s shows the screen and window information. No
        // "%d" may be left unfilled in that text.
        Touche(*a, GDK_S, GDK_SHIFT_MASK);
        EXPECT_TRUE(messages_.Liste.empty()) << "upper-case S shows nothing";
        Touche(*a, GDK_s);
        ASSERT_EQ(messages_.Liste.size(), 1u);
        EXPECT_TRUE(messages_.Liste[0].Simple);
        EXPECT_TRUE(
            messages_.Liste[0].Texte.starts_with("Screen:\n- Width,Height: 1280 x 1024\n- Desktop W/H : (0,0) "
                                                 "1280 x 1024\n"))
            << messages_.Liste[0].Texte;
        EXPECT_NE(messages_.Liste[0].Texte.find("\nForm:\n- L,T WxH     : ("), std::string::npos);
        EXPECT_EQ(messages_.Liste[0].Texte.find("%d"), std::string::npos);
      }
      Cliquer(a->btnOk);
    });
    Principale().Article("mmiApropos").activate();
    EXPECT_TRUE(vue);
  }
  EXPECT_GT(ordres.size(), 1u) << "the order varies from one opening to the next";
}

// The splash window has no decorations and a size of 320 × 240.
TEST(Splash, Image320x240) {
  TFrmSplash splash;
  Traiter();
  int largeur = 0, hauteur = 0;
  splash.get_size(largeur, hauteur);
  EXPECT_EQ(largeur, 320);
  EXPECT_EQ(hauteur, 240);
  EXPECT_FALSE(splash.get_decorated());
  Capturer(splash, "splash");
}

}  // namespace
