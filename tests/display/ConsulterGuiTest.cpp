// Consulting a verb as a user does: the selection window with its entries, messages,
// list, summary and criteria panel; the variant window; the three displays with their
// keys, options and display switching; the sentence-form window.
#include <gdk/gdkkeysyms.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "app/FichierParametres.h"
#include "app/Tarnel.h"
#include "conjugation/FlechirVerbe.h"
#include "conjugation/Orthographe.h"
#include "display/AffichageModes.h"
#include "display/FrmFlexionGlobale.h"
#include "display/FrmFlexionMode.h"
#include "display/FrmFlexionTemps.h"
#include "display/FrmFormePhrase.h"
#include "display/FrmVbSelMorph.h"
#include "display/FrmVerbeSel.h"
#include "display/Memo.h"
#include "display/SelectionVerbe.h"
#include "lexicon/FormatLexique.h"
#include "lexicon/Texte.h"
#include "search/ParamGrep.h"
#include "tests/support/DossierTemporaire.h"
#include "tests/support/Gui.h"

namespace {

using TLignes = std::array<std::string, 6>;

class Consulter : public ::testing::Test {
 protected:
  // Options, pronoun settings and criteria are shared global state. They are reset before each
  // test so that earlier tests leave no trace.
  void SetUp() override {
    ParamGeneral = {};
    ParamDivers = {};
    AfficherCaracteres = false;
    NouvelleOrthographe = false;
    ChoisirAccentInversion(false);
    GenrePronom = 0;
    OrdrePronoms = true;
    CriteresRecherche = CriteresParDefaut;
    CriteresAppliques = {};
    // The program's lexicon is copied into a temporary folder, and the main window is built on
    // that folder.
    const std::filesystem::path lexique = std::filesystem::path(TARNEL_DOSSIER_PROGRAMME) / NomFichierLexique;
    std::filesystem::copy_file(lexique, std::filesystem::path(dossier_.Chemin()) / NomFichierLexique);
    principale_ = std::make_unique<TFrmTarnel>(dossier_.Chemin());
    selection_ = std::make_unique<TFrmSelVb>();
    mode_ = std::make_unique<TFrmFlexMode>();
    globale_ = std::make_unique<TFrmFlexGlobale>();
    temps_ = std::make_unique<TFrmFlechir>();
    messages_.Liste.clear();  // the missing help file
    // The pointer out of the windows: no control is highlighted.
    gdk_display_warp_pointer(gdk_display_get_default(), gdk_screen_get_default(), 1279, 1023);
    // Pending events are processed so that the main window is shown before any key is sent.
    principale_->move(0, 0);
    principale_->show();
    Traiter();
  }

  void TearDown() override {
    // The windows are destroyed in the reverse order of their creation, then the remaining events
    // are processed.
    temps_.reset();
    globale_.reset();
    mode_.reset();
    selection_.reset();
    principale_.reset();
    Traiter();
  }

  // Runs the steps in the window of type T that `ouvrir` opens, then closes it if needed.
  template <typename T>
  void Dans(const std::function<void()>& ouvrir, const std::function<void(T&)>& etapes) {
    // The callback is registered before `ouvrir` runs, because it must find the window that
    // `ouvrir` opens. It runs the steps, then closes the window with mrCancel if it is still
    // visible. `ouverte` records that the callback ran.
    bool ouverte = false;
    EnsuitePendantModal([&] {
      T* f = FenetreOuverte<T>();
      ASSERT_NE(f, nullptr);
      ouverte = true;
      Traiter();
      etapes(*f);
      if (f->get_visible()) f->Fermer(mrCancel);
    });
    ouvrir();
    // Fails when the window of type T never opened.
    EXPECT_TRUE(ouverte) << typeid(T).name();
  }

  // The selection window, opened with Ctrl+O.
  void DansLaSelection(const std::function<void(TFrmSelVb&)>& etapes) {
    // Ctrl+O on the main window opens the selection.
    Dans<TFrmSelVb>([&] { Touche(*principale_, GDK_o, GDK_CONTROL_MASK); }, etapes);
  }
  // Types the verb and validates it with Enter; the display opened runs the steps.
  template <typename T>
  void Valider(TFrmSelVb& s, const std::string& verbe, const std::function<void(T&)>& etapes) {
    // Valider nests a second Dans inside the selection's steps. The display window runs its steps
    // and is closed before control returns to the selection.
    Dans<T>(
        [&] {
          s.EdSelVerb.set_text(verbe);
          Touche(s, GDK_Return);
        },
        etapes);
  }

  // Reads the first six memo lines through LigneMemo.
  static TLignes Lignes(Gtk::TextView& memo) {
    TLignes lignes;
    for (int k = 0; k < 6; ++k) lignes[static_cast<std::size_t>(k)] = LigneMemo(memo, k);
    return lignes;
  }
  // The title is the text of the group box's label widget.
  static std::string Titre(TFrmFlechir& f) { return static_cast<Gtk::Label*>(f.gbCnj.get_label_widget())->get_text(); }

  TDossierTemporaire dossier_;
  TMessagesVus messages_;
  std::unique_ptr<TFrmTarnel> principale_;
  std::unique_ptr<TFrmSelVb> selection_;
  std::unique_ptr<TFrmFlexMode> mode_;
  std::unique_ptr<TFrmFlexGlobale> globale_;
  std::unique_ptr<TFrmFlechir> temps_;
};

TEST_F(Consulter, Captures) {
  DansLaSelection([&](TFrmSelVb& s) {
    s.EdSelVerb.set_text("aimer");
    // Alt+V and Alt+S are each pressed once before a capture and once after it, so the next steps
    // start from the window as it was.
    Touche(s, GDK_v, GDK_MOD1_MASK);
    Capturer(s, "selection");
    Touche(s, GDK_v, GDK_MOD1_MASK);
    Touche(s, GDK_s, GDK_MOD1_MASK);
    Capturer(s, "selection-criteres");
    Touche(s, GDK_s, GDK_MOD1_MASK);
    Valider<TFrmFlechir>(s, "aimer", [&](TFrmFlechir& f) {
      Capturer(f, "temps-aimer");
      Dans<TFrmFormeDes>([&] { Touche(f, GDK_F8); }, [&](TFrmFormeDes& d) { Capturer(d, "forme-interrogative"); });
    });
    Valider<TFrmFlechir>(s, "pleuvoir", [&](TFrmFlechir& f) { Capturer(f, "temps-pleuvoir"); });
    // ParamGeneral.Affichage chooses which window validation opens: dcMode opens TFrmFlexMode, and
    // dcGlobal opens TFrmFlexGlobale.
    ParamGeneral.Affichage = dcMode;
    Valider<TFrmFlexMode>(s, "se laver", [&](TFrmFlexMode& m) {
      // F7 and F11 are pressed before their captures; the capture names record the negative form
      // and the feminine form.
      Touche(m, GDK_F7);
      Capturer(m, "mode-se-laver-negative");
      Touche(m, GDK_v, GDK_MOD1_MASK);
      Capturer(m, "mode-se-laver-information");
    });
    Valider<TFrmFlexMode>(s, "pleuvoir", [&](TFrmFlexMode& m) { Capturer(m, "mode-pleuvoir"); });
    ParamGeneral.Affichage = dcGlobal;
    Valider<TFrmFlexGlobale>(s, "aller", [&](TFrmFlexGlobale& g) {
      Touche(g, GDK_F11);
      Capturer(g, "globale-aller-feminin");
    });
    Valider<TFrmFlexGlobale>(s, "pleuvoir", [&](TFrmFlexGlobale& g) { Capturer(g, "globale-pleuvoir"); });
  });
}

}  // namespace
