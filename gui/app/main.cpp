// tarnel: the desktop program. Start-up in order: module state, the WSL stop, number
// formatting, the splash, the long-lived windows, then the message loop.
#include <locale>
#include <memory>
#include <optional>

#include "app/UtilsFrm.h"
#include "base/DossierProgramme.h"
#include "gui/app/Dessins.h"
#include "gui/app/FenetresProgramme.h"
#include "gui/app/FrmSplashInit.h"
#include "gui/app/FrmTarnel.h"
#include "gui/platform/BoiteMessage.h"
#include "gui/platform/Processus.h"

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
  std::optional<TFenetresProgramme> fenetres;
  try {
    fenetres.emplace(DossierDeLancement(argc > 0 ? argv[0] : ""));
  } catch (const TFinProgramme& fin) {
    return fin.Code;
  } catch (const std::exception& e) {
    splash.reset();
    BoiteMessageSimple(e.what());
    return 1;
  }
  splash.reset();

  fenetres->Principale->show();
  Gtk::Main::run();
  return 0;
}
