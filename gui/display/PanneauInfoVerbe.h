// The information panel of the mood and global windows (pnlInfoVerbe): the verb
// information box under a title strip that moves the panel by dragging, folds it and
// closes it.
#pragma once

#include <functional>

#include "gui/display/BoiteInfoVerbe.h"
#include "gui/platform/Gtk.h"

class TPanneauInfoVerbe : public Gtk::EventBox {
 public:
  // Lies in `conteneur` at (x, y); `fermer` closes it (tlbtnInfoVerbeCloseClk).
  TPanneauInfoVerbe(Gtk::Fixed& conteneur, int x, int y, std::function<void()> fermer);

  // tlbtnInfoVerbeUpDownClk: shows only the title strip, or the whole panel again.
  void tlbtnInfoVerbeUpDownClk();
  bool Deplie() const { return PanneauDeplie; }

  Gtk::EventBox pnlTopInfoVerbe;
  Gtk::Label lbInformation{"Information"};
  Gtk::Button tlbtnInfoVerbeUpDown;
  Gtk::Button tlbtnInfoVerbeClose{"X"};
  TBoiteInfoVerbe gbInfoVerbe;

 private:
  bool pnlTopInfoVerbeMouseDown(GdkEventButton* evenement);
  bool pnlTopInfoVerbeMouseMove(GdkEventMotion* evenement);
  bool pnlTopInfoVerbeMouseUp(GdkEventButton* evenement);

  Gtk::Fixed& conteneur_;
  Gtk::VBox disposition_;
  Gtk::HBox titre_;
  bool PanneauDeplie = true;
  int HauteurPanneau = 0;
  int x_, y_;
  int SourisX = 0, SourisY = 0;  // PositionSouris, on the screen
  bool PanneauDeplace = false;
};
