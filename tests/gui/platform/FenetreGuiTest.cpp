// The GTK layer under a real display: the message box, modal results and the quit request,
// help contexts with F1, hints, the special-character bar, placement, the probes and the
// screen-scale change.
#include <gdk/gdkkeysyms.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <functional>

#include <cstdlib>
#include <fstream>
#include <functional>

#include "app/UtilsFrm.h"
#include "base/Typographie.h"
#include "gui/platform/BarreCaracteres.h"
#include "gui/platform/BoiteMessage.h"
#include "gui/platform/Fenetre.h"
#include "gui/platform/Placement.h"
#include "gui/platform/Processus.h"
#include "tests/gui/support/Gui.h"
#include "tests/support/DossierTemporaire.h"
#include "tests/support/Insecables.h"

namespace {

// A main window that records its closing instead of saving settings.
class TPrincipale : public TFenetre {
 public:
  // The constructor registers this window as the program's main window and the destructor clears
  // that registration, so the next test starts without a main window that points at a destroyed
  // object.
  TPrincipale() {
    DefinirFenetrePrincipale(this);
    set_default_size(600, 400);
    move(100, 100);
  }
  ~TPrincipale() override { DefinirFenetrePrincipale(nullptr); }
  // Counts closings and runs the optional hook before hiding; the tests check that the count is
  // exactly 1, so a second call into this method would show up as a failure.
  void FermerApplication() override {
    ++fermetures;
    if (pendantFermeture) pendantFermeture();
    hide();
  }
  int fermetures = 0;
  std::function<void()> pendantFermeture;
};

// BoiteMessage blocks until the box closes, so the checks are queued with EnsuitePendantModal
// before the call and run inside its modal loop; clicking "_Non" ends the loop with mrNo.
TEST(BoiteMessage, TitreBoutonsEtReponse) {
  TPrincipale principale;
  principale.show();
  Traiter();
  TModalResult reponse = mrNone;
  std::vector<std::string> textes;
  Gtk::Window* boite = nullptr;
  // The captured title, texts and click happen while the box is still open; after the call returns
  // the box is gone.
  EnsuitePendantModal([&] {
    boite = FenetreModaleCourante();
    ASSERT_NE(boite, nullptr);
    EXPECT_EQ(boite->get_title(), "Tarnel");
    textes = Textes(*boite);
    Capturer(*boite, "boite-message");
    Cliquer(*BoutonLegende(*boite, "_Non"));
  });
  reponse = BoiteMessage("Voulez-vous vraiment quitter ?", mtConfirmation, mbYes | mbNo);
  EXPECT_EQ(reponse, mrNo);
  // Three entries are expected: the message, "Oui" and "Non"; any icon or extra label would add an
  // entry and break the comparison.
  EXPECT_EQ(textes, (std::vector<std::string>{AvecInsecables("Voulez-vous vraiment quitter~?"), "Oui", "Non"}))
      << "the text and the two buttons, no icon";
}

// A long message wraps on as many lines as it needs, its last word included.
TEST(BoiteMessage, TexteLongEntier) {
  TPrincipale principale;
  principale.show();
  Traiter();
  // The label is later found by exact text equality with texte, so the same string is both
  // searched for and shown.
  const std::string texte = TexteAffiche(
      "À la voix passive et aux temps composés le 1er mot est le verbe avoir conjugué aux temps simples. "
      "À la voix passive et aux temps composés le 2e mot est le participe passé du verbe être.");
  EnsuitePendantModal([&] {
    Gtk::Window* boite = FenetreModaleCourante();
    ASSERT_NE(boite, nullptr);
    // The lambda is held in a std::function so it can call itself; it searches depth-first and
    // returns the first label whose text matches, or nullptr.
    std::function<Gtk::Label*(Gtk::Widget&)> etiquette = [&](Gtk::Widget& w) -> Gtk::Label* {
      if (auto* l = dynamic_cast<Gtk::Label*>(&w); l && l->get_text() == texte) return l;
      if (auto* c = dynamic_cast<Gtk::Container*>(&w))
        for (Gtk::Widget* enfant : c->get_children())
          if (Gtk::Label* l = etiquette(*enfant)) return l;
      return nullptr;
    };
    Gtk::Label* l = etiquette(*boite);
    ASSERT_NE(l, nullptr);
    // Lets GTK finish layout before sizes are read, otherwise the allocation may still be empty.
    Traiter();
    int largeur = 0, hauteur = 0;
    l->get_layout()->get_pixel_size(largeur, hauteur);
    // Two lines at least proves the text wrapped; a layout height within the allocated height
    // means the last line, with its last word, is not cut off.
    EXPECT_GE(l->get_layout()->get_line_count(), 2);
    EXPECT_LE(hauteur, l->get_allocation().get_height()) << "no line cut off";
    EXPECT_LE(largeur, l->get_allocation().get_width());
    Capturer(*boite, "boite-message-longue");
    Cliquer(*BoutonLegende(*boite, "_OK"));
  });
  BoiteMessage(texte, mtInformation, mbOK);
}

TEST(BoiteMessage, CentreeSurLaFenetreActiveEtEchapAnnule) {
  TPrincipale principale;
  principale.show();
  Traiter();
  // Expected centring, for example a 600x400 window at (100,100) and a 300x150 box: left
  // 100+300-150 = 250, top 100+200-75 = 225; the tolerance of 1 absorbs rounding of odd halves.
  int x = 0, y = 0, l = 0, h = 0, gauche = 0, haut = 0, largeur = 0, hauteur = 0;
  EnsuitePendantModal([&] {
    Gtk::Window* boite = FenetreModaleCourante();
    ASSERT_NE(boite, nullptr);
    principale.get_position(x, y);
    principale.get_size(l, h);
    boite->get_position(gauche, haut);
    boite->get_size(largeur, hauteur);
    // With mbOK | mbCancel, Escape must map to mrCancel, as checked on the call below.
    Touche(*boite, GDK_Escape);
  });
  EXPECT_EQ(BoiteMessage("Supprimer ?", mtWarning, mbOK | mbCancel), mrCancel);
  EXPECT_NEAR(gauche, x + l / 2 - largeur / 2, 1);
  EXPECT_NEAR(haut, y + h / 2 - hauteur / 2, 1);
}

TEST(TFenetre, ResultatModalEtDemandeQuitterQuiRemonte) {
  TPrincipale principale;
  principale.show();
  TFenetre appelante, appelee;
  Gtk::Button ok("OK");
  appelee.add(ok);
  appelee.show_all_children();
  // Fermer(mrOk) both hides the window and sets the value that MontrerModal returns.
  ok.signal_clicked().connect([&] { appelee.Fermer(mrOk); });
  EnsuitePendantModal([&] {
    EXPECT_TRUE(appelee.EstModale());
    Cliquer(ok);
  });
  EXPECT_EQ(appelee.MontrerModal(), mrOk);
  EXPECT_FALSE(appelee.get_visible());

  // The called window raises the quit request; its caller takes it over and closes.
  TModalResult resultatAppelante = mrNone;
  // Two nested modal loops: the outer callback runs while appelante is modal and opens appelee;
  // the inner one runs while appelee is modal.
  EnsuitePendantModal([&] {
    EnsuitePendantModal([&] {
      // Tag set to DemandeQuitter marks a quit request; Escape is then ignored, so only the
      // explicit Fermer closes the window.
      appelee.Tag = DemandeQuitter;
      Touche(appelee, GDK_Escape);  // not handled: the window stays
      EXPECT_TRUE(appelee.get_visible());
      appelee.Fermer();
    });
    appelee.MontrerModal();
    // The caller takes over the request from the callee, then closes itself with mrCancel and
    // carries the same Tag, which lets the main window apply it in turn.
    EXPECT_TRUE(appelante.AppliquerDemandeQuitter(appelee));
  });
  resultatAppelante = appelante.MontrerModal();
  EXPECT_EQ(resultatAppelante, mrCancel);
  EXPECT_EQ(appelante.Tag, DemandeQuitter);
  EXPECT_TRUE(principale.AppliquerDemandeQuitter(appelante));
  EXPECT_EQ(principale.fermetures, 1) << "the main window's closing ends the program";
}

// Help contexts resolve from the focused control: saisie has its own 42, autre has none and falls
// back to the window's 8, and dansGroupe inherits 59 from its container groupe.
TEST(TFenetre, F1DemandeLAideDuControleActif) {
  TPrincipale principale;
  Gtk::VBox boite;
  Gtk::Entry saisie, autre;
  Gtk::HBox groupe;
  Gtk::Entry dansGroupe;
  groupe.pack_start(dansGroupe);
  boite.pack_start(saisie);
  boite.pack_start(autre);
  boite.pack_start(groupe);
  principale.add(boite);
  principale.HelpContext = 8;
  principale.DefinirAide(saisie, 42);
  principale.DefinirAide(groupe, 59);
  principale.show_all();
  Traiter();
  std::vector<int> demandes;
  DefinirGestionnaireAide([&](int contexte, bool& parDefaut) {
    parDefaut = false;
    demandes.push_back(contexte);
    return true;
  });
  for (Gtk::Entry* e : {&saisie, &autre, &dansGroupe}) {
    principale.set_focus(*e);
    Touche(principale, GDK_F1);
  }
  // The handler is cleared before the vector it writes into goes out of scope.
  DefinirGestionnaireAide({});
  EXPECT_EQ(demandes, (std::vector<int>{42, 8, 59}));
}

TEST(TFenetre, IndiceEnInfoBulleEtDansLaLigneDeStatut) {
  TPrincipale principale;
  Gtk::Button bouton("Conjuguer");
  principale.add(bouton);
  // One call gives both the tooltip and the hint sent to the status-line handler on hover.
  principale.DefinirIndice(bouton, "Conjuguer le verbe");
  principale.show_all();
  Traiter();
  std::vector<std::string> indices;
  DefinirGestionnaireIndice([&](const std::string& i) { indices.push_back(i); });
  Survoler(bouton);
  DefinirGestionnaireIndice({});
  EXPECT_EQ(bouton.get_tooltip_text(), "Conjuguer le verbe");
  ASSERT_FALSE(indices.empty());
  EXPECT_EQ(indices.front(), "Conjuguer le verbe");
}

TEST(BarreCaracteres, InsereLaLettreAuCurseur) {
  TPrincipale principale;
  Gtk::VBox boite;
  Gtk::Entry saisie;
  TBarreCaracteres barre(saisie, true);
  boite.pack_start(barre);
  boite.pack_start(saisie);
  principale.add(boite);
  principale.show_all();
  Traiter();
  std::vector<std::string> legendes;
  // The twelve buttons must carry the LettresSpeciales letters in order.
  for (int i = 0; i < 12; ++i) legendes.push_back(barre.Bouton(i).get_label());
  EXPECT_EQ(legendes, (std::vector<std::string>(std::begin(LettresSpeciales), std::end(LettresSpeciales))));
  Capturer(principale, "barre-caracteres");

  saisie.set_text("lve");
  saisie.set_position(1);
  // Bouton returns a wrapper whose child is the real button; inserting "è" at position 1 of "lve"
  // gives "lève", and the cursor moves to 2, counted in characters although "è" takes two UTF-8
  // bytes.
  Cliquer(*dynamic_cast<Gtk::Button*>(barre.Bouton(2).get_child()));  // è
  EXPECT_EQ(saisie.get_text(), "lève");
  EXPECT_EQ(saisie.get_position(), 2);
  saisie.set_text("");
  // On an empty entry the letter goes at position 0 and the cursor ends after it.
  Cliquer(*dynamic_cast<Gtk::Button*>(barre.Bouton(1).get_child()));  // é
  EXPECT_EQ(saisie.get_text(), "é");
  EXPECT_EQ(saisie.get_position(), 1);

  // Basculer hides a shown bar; a bar built with false starts hidden.
  barre.Basculer();
  EXPECT_FALSE(barre.get_visible());
  TBarreCaracteres cachee(saisie, false);
  EXPECT_FALSE(cachee.get_visible());
}

TEST(Placement, CentrerSurSansCoordonneeNegative) {
  TPrincipale principale;
  principale.show();
  principale.move(0, 0);
  Traiter();
  TFenetre grande;
  grande.set_default_size(900, 700);
  // Centring 900x700 over a 600x400 window at the origin would give (-150,-150); the position is
  // clamped to (0,0).
  CentrerSur(grande);
  grande.show();
  Traiter();
  int gauche = -1, haut = -1;
  grande.get_position(gauche, haut);
  EXPECT_EQ(gauche, 0);
  EXPECT_EQ(haut, 0);

  principale.move(200, 150);
  Traiter();
  TFenetre petite;
  petite.set_default_size(200, 100);
  CentrerSur(petite, &principale);
  PlacerSurPrincipale(grande);
  Traiter();
  petite.get_position(gauche, haut);
  // 200x100 centred on the window at (200,150): left 200+300-100 = 400, top 150+200-50 = 300;
  // PlacerSurPrincipale puts grande at the main window's top-left corner.
  EXPECT_EQ(gauche, 200 + 300 - 100);
  EXPECT_EQ(haut, 150 + 200 - 50);
  grande.get_position(gauche, haut);
  EXPECT_EQ(gauche, 200);
  EXPECT_EQ(haut, 150);
}

TEST(Sondes, StatEtUname) {
  TDossierTemporaire dossier;
  const std::string lecture = dossier.Chemin() + "lecture", execution = dossier.Chemin() + "execution";
  std::ofstream(lecture) << "#!/bin/sh\n";
  std::ofstream(execution) << "#!/bin/sh\n";
  ::chmod(lecture.c_str(), 0644);
  ::chmod(execution.c_str(), 0700);
  TMessagesVus messages;
  EXPECT_FALSE(FichierExecutable(lecture));
  EXPECT_TRUE(FichierExecutable(execution));
  EXPECT_TRUE(messages.Liste.empty());
  EXPECT_TRUE(HorsWSL()) << "these machines are no WSL";
}

TEST(Sondes, ProgrammeIntrouvableNArretePasLeProgramme) {
  TMessagesVus messages;
  {
    // Without a search path, neither stat nor uname can run.
    const std::string chemin = std::getenv("PATH");
    ::setenv("PATH", "", 1);
    const bool executable = FichierExecutable("/bin/sh");
    const bool horsWsl = HorsWSL();
    ::setenv("PATH", chemin.c_str(), 1);
    EXPECT_FALSE(executable);
    EXPECT_TRUE(horsWsl);
    // Two failed launches yield one message only, a simple one starting with the spawn error.
    ASSERT_EQ(messages.Liste.size(), 1u);
    EXPECT_TRUE(messages.Liste[0].Simple);
    EXPECT_TRUE(messages.Liste[0].Texte.starts_with("erreur: SpawnError\r\n")) << messages.Liste[0].Texte;
  }
  EXPECT_FALSE(LancerProgramme({"tarnel-programme-qui-n-existe-pas"}));
  TProcessusSuivi suivi;
  EXPECT_FALSE(suivi.Lancer({"/chemin/introuvable/lhelp"}));
  EXPECT_FALSE(suivi.EnCours());
  // The bare name is tried first, then the absolute path; Arreter must end the process so that
  // EnCours turns false.
  ASSERT_TRUE(suivi.Lancer({"sleep", "30"}) || suivi.Lancer({"/bin/sleep", "30"}));
  EXPECT_TRUE(suivi.EnCours());
  suivi.Arreter();
  EXPECT_FALSE(suivi.EnCours());
}

TEST(TFenetre, LesMessagesDeLaFermetureSeMontrent) {
  TPrincipale principale;
  // The box opens from inside FermerApplication; the test checks that it is still shown and
  // answered, with a non-breaking space before the colon.
  principale.pendantFermeture = [] { BoiteMessage("Erreur fichier. Code : 28 (CFG).", mtError, mbOK); };
  principale.show();
  Traiter();
  std::vector<std::string> textes;
  EnsuitePendantModal([&] {
    Gtk::Window* boite = FenetreModaleCourante();
    ASSERT_NE(boite, nullptr) << "no box shown while closing";
    textes = Textes(*boite);
    Cliquer(*BoutonLegende(*boite, "_OK"));
  });
  principale.Fermer();
  Traiter();
  EXPECT_EQ(textes, (std::vector<std::string>{"Erreur fichier. Code\u00A0: 28 (CFG).", "OK"}));
  EXPECT_EQ(principale.fermetures, 1);
  EXPECT_TRUE(ApplicationTerminee());
}

TEST(Echelle, ChangementDeDensiteFermeLeProgramme) {
  TPrincipale principale;
  principale.show();
  Traiter();
  TMessagesVus messages;
  GtkSettings* reglages = gtk_settings_get_default();
  gint dpi = 0;
  g_object_get(reglages, "gtk-xft-dpi", &dpi, nullptr);
  // gtk-xft-dpi is in 1024ths of a dot per inch; switching between 96 and 144 guarantees the value
  // really changes, whatever it was before.
  g_object_set(reglages, "gtk-xft-dpi", dpi == 144 * 1024 ? 96 * 1024 : 144 * 1024, nullptr);
  Traiter();
  // One OK-only message is expected, followed by exactly one closing of the main window.
  ASSERT_EQ(messages.Liste.size(), 1u);
  EXPECT_EQ(messages.Liste[0].Texte,
            "Tarnel va se fermer. Pour prendre en compte le changement d'échelle, veuillez redémarrer Tarnel.");
  EXPECT_EQ(messages.Liste[0].Boutons, mbOK);
  EXPECT_EQ(principale.fermetures, 1);
  EXPECT_TRUE(ApplicationTerminee());
}

}  // namespace
