// "The caller follows this window when it moves", written once for every window that carries
// its caller (or the main window) along: the window's configure event hands each move over.
#pragma once

#include <optional>
#include <utility>

#include "gui/platform/Gtk.h"

enum class TRegleSuivi {
  AuMemeCoin,            // the caller takes the window's left and top: the two stay stacked
  AuMemeCoinDansLaZone,  // the same, only while the window's left and bottom stay in the work area
  ADistance,             // the caller keeps its offset from the window, each coordinate at least 0
};

class TSuiviDeplacements {
 public:
  // Starts following from the window's place now, or from the place it was just moved to
  // (a window moved while shown reports its old place until the window manager answers).
  void Commencer(Gtk::Window& fenetre, Gtk::Window* appelant, TRegleSuivi regle,
                 std::optional<std::pair<int, int>> place = std::nullopt);
  void Arreter() { appelant_ = nullptr; }
  // From the window's configure event: a new place of the window moves the caller.
  void Suivre(Gtk::Window& fenetre);

 private:
  Gtk::Window* appelant_ = nullptr;
  TRegleSuivi regle_ = TRegleSuivi::AuMemeCoin;
  std::pair<int, int> decalage_;  // the caller's left and top minus the window's
  std::pair<int, int> place_;     // the window's last known left and top
};
