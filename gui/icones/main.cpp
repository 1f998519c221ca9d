// tarnel-ecrire-icones: writes the program's own drawing of its icon as PNG files at the
// sizes desktops look for, laid out as an icon theme: DOSSIER/48x48/apps/tarnel.png...
//
// usage: tarnel-ecrire-icones DOSSIER
#include <filesystem>
#include <iostream>

#include "gui/app/Dessins.h"

namespace {

constexpr int Tailles[] = {16, 22, 24, 32, 48, 64, 128, 256};
constexpr const char* NomIcone = "tarnel.png";

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage : tarnel-ecrire-icones DOSSIER\n";
    return 2;
  }
  Gtk::Main::init_gtkmm_internals();  // the wrappers, without a display
  try {
    for (int taille : Tailles) {
      const std::filesystem::path dossier =
          std::filesystem::path(argv[1]) / (std::to_string(taille) + "x" + std::to_string(taille)) / "apps";
      std::filesystem::create_directories(dossier);
      IconeProgramme(taille)->save((dossier / NomIcone).string(), "png");
    }
  } catch (const Glib::Error& e) {
    std::cerr << "tarnel-ecrire-icones : " << e.what() << '\n';
    return 1;
  } catch (const std::exception& e) {
    std::cerr << "tarnel-ecrire-icones : " << e.what() << '\n';
    return 1;
  }
  return 0;
}
