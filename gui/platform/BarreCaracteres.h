// The special-character bar: twelve buttons that type the accented letters and ç into the
// window's target entry at its caret.
#pragma once

#include <vector>

#include "gui/platform/Gtk.h"

// The hint of the button that shows or hides a special-character bar.
extern const char* const rshintspecialchars;

class TBarreCaracteres : public Gtk::Toolbar {
 public:
  // Shown at first when `visible` (the special-character setting in force).
  TBarreCaracteres(Gtk::Entry& cible, bool visible);
  // The window's show/hide button.
  void Basculer();
  Gtk::ToolButton& Bouton(int index) { return *boutons_.at(static_cast<std::size_t>(index)); }

 private:
  void Inserer(const char* lettre);
  Gtk::Entry& cible_;
  std::vector<Gtk::ToolButton*> boutons_;
};

inline constexpr const char* LettresSpeciales[] = {"â", "é", "è", "ê", "ë", "î", "ï", "ô", "ö", "û", "ü", "ç"};
