// The display menu of the selection and display windows: by tense, by mood or global. The
// items the screen is wide enough for are enabled and the display in force is ticked.
#pragma once

#include <functional>

#include "app/FichierParametres.h"
#include "gui/platform/Gtk.h"

class TMenuAffichage : public Gtk::Menu {
 public:
  // `choisir` receives the tag of the item chosen (PopupItemShowDesClick).
  explicit TMenuAffichage(std::function<void(TDisplayConjugation)> choisir);

  // Opens at the mouse, or at the top-left corner of the control (Ctrl+M).
  void Ouvrir(const GdkEventButton* evenement);
  void OuvrirSur(Gtk::Widget& controle);

  Gtk::CheckMenuItem mniTemps{"_Temps", true};
  Gtk::CheckMenuItem mniMode{"_Mode", true};
  Gtk::CheckMenuItem mniGlobal{"_Global", true};

 private:
  // PopupMenuShowDes, with the enabling by screen width.
  void Preparer();
  std::function<void(TDisplayConjugation)> choisir_;
  bool preparation_ = false;
};
