// tarnel: the desktop program. Start-up in order: module state, the WSL stop, number
// formatting, the splash, the long-lived windows, then the message loop.
#include <locale>
#include <memory>
#include <optional>

#include "app/Dessins.h"
#include "app/FrmDlgPref.h"
#include "app/FrmSplashInit.h"
#include "app/Tarnel.h"
#include "display/FrmFlexionGlobale.h"
#include "display/FrmFlexionMode.h"
#include "display/FrmFlexionTemps.h"
#include "display/FrmVerbeSel.h"
#include "platform/BoiteMessage.h"
#include "platform/DossierProgramme.h"
#include "platform/Processus.h"
#include "platform/UtilsFrm.h"
#include "search/FrmDlgDesToInf.h"
#include "search/FrmVbSearchOpt.h"

namespace {

// Numbers formatted through the locale group their thousands with a blank (1 234).
struct TSeparateurMilliers : std::numpunct<char> {
  char do_thousands_sep() const override { return ' '; }
  std::string do_grouping() const override { return "\3"; }
};

}  // namespace

int main(int argc, char** argv) {
  LireArgumentEchelle(std::vector<std::string>(argv + 1, argv + argc));
  Glib::init();
  if (!HorsWSL()) return 0;
  std::locale::global(std::locale(std::locale(), new TSeparateurMilliers));

  Gtk::Main application(argc, argv);
  std::vector<Glib::RefPtr<Gdk::Pixbuf>> icones;
  for (int taille : {16, 32, 48, 64}) icones.push_back(IconeProgramme(taille));
  Gtk::Window::set_default_icon_list(icones);

  std::optional<TFrmSplash> splash(std::in_place);
  std::unique_ptr<TFrmTarnel> frmTarnel;
  std::unique_ptr<TFrmSelVb> frmSelVb;
  std::unique_ptr<TFrmVbSearchOption> frmVbSearchOption;
  std::unique_ptr<TFrmDesToInf> frmDesToInf;
  std::unique_ptr<TFrmFlexMode> frmFlexMode;
  std::unique_ptr<TFrmFlexGlobale> frmFlexGlobale;
  std::unique_ptr<TFrmFlechir> frmFlechir;
  std::unique_ptr<TFrmPref> frmPref;
  try {
    // The long-lived windows, in their order; the main window first, since it loads the
    // settings and the lexicon the others rely on. The exercise windows take their places
    // between the search dialog and the reverse lookup window.
    frmTarnel = std::make_unique<TFrmTarnel>(DossierProgramme());
    frmSelVb = std::make_unique<TFrmSelVb>();
    frmVbSearchOption = std::make_unique<TFrmVbSearchOption>();
    frmDesToInf = std::make_unique<TFrmDesToInf>();
    frmFlexMode = std::make_unique<TFrmFlexMode>();
    frmFlexGlobale = std::make_unique<TFrmFlexGlobale>();
    frmFlechir = std::make_unique<TFrmFlechir>();
    frmPref = std::make_unique<TFrmPref>();
  } catch (const TFinProgramme& fin) {
    return fin.Code;
  } catch (const std::exception& e) {
    splash.reset();
    BoiteMessageSimple(e.what());
    return 1;
  }
  splash.reset();

  frmTarnel->show();
  Gtk::Main::run();
  return 0;
}
