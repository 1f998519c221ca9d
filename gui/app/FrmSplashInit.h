// The splash window TFrmSplash, shown with the hourglass while the program loads.
#pragma once

#include "gui/platform/Gtk.h"

class TFrmSplash : public Gtk::Window {
 public:
  // Shows and paints the window at once, and sets the hourglass.
  TFrmSplash();
  // Restores the default cursor.
  ~TFrmSplash() override;

 private:
  Gtk::DrawingArea ImgJpg_Quorvel;
};
