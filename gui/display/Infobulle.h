// Hints in a colour of their own: a tooltip window with a background colour, whose text
// the control sets each time the hint is about to show.
#pragma once

#include <functional>
#include <string>

#include "base/Typographie.h"
#include "gui/display/Couleurs.h"

class TInfobulle : public Gtk::Window {
 public:
  TInfobulle();
  void Colorer(TCouleurRvb fond, TCouleurRvb texte);
  // Back to the theme's tooltip colours.
  void StyleDuTheme();
  void Texte(const std::string& texte) { etiquette_.set_text(TexteAffiche(texte)); }

 private:
  Gtk::EventBox fond_;
  Gtk::Label etiquette_;
};

// The control shows its hint in `infobulle`; `texte` gives the text for the pointer's
// position in the control (x, y), empty for no hint there.
void InfobulleColoree(Gtk::Widget& controle, TInfobulle& infobulle, std::function<std::string(int x, int y)> texte);
