// The status line at the bottom of a window.
#include "gui/platform/LigneStatut.h"

namespace {
constexpr int HauteurLigneStatut = 30;
}

Gtk::Frame& CadrerLigneStatut(Gtk::Label& ligne) {
  Gtk::Frame& cadre = *Gtk::manage(new Gtk::Frame);
  cadre.set_shadow_type(Gtk::SHADOW_IN);
  cadre.set_size_request(-1, HauteurLigneStatut);
  ligne.set_alignment(0, 0.5);
  ligne.set_padding(6, 0);
  cadre.add(ligne);
  return cadre;
}
