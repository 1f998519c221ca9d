// The About window TFrmAbout: title, version, tools, and four colour panels shuffled at
// every activation.
#pragma once

#include <array>

#include "base/Typographie.h"
#include "gui/platform/Fenetre.h"

extern const char* const rsmessabout;

// Black, green, red and white at start; their order is shuffled at every activation and
// kept from one opening to the next.
extern std::array<Gdk::Color, 4> CouleursApropos;

class TFrmAbout : public TFenetre {
 public:
  TFrmAbout();

  Gtk::Label lbProductName, lbVersion{TexteAffiche("Version : 7.4  ")}, lbDroits, lbProgrammingTools, lbGUI;
  std::array<Gtk::EventBox, 4> Panels;  // Panel2 .. Panel5
  Gtk::Button btnOk{"_OK", true};

 protected:
  bool ApercuTouche(GdkEventKey* touche) override;
  void on_show() override;
  bool on_focus_in_event(GdkEventFocus* evenement) override;
  bool on_focus_out_event(GdkEventFocus* evenement) override;

 private:
  void Activer();
  void MontrerInformationsEcran();

  Gtk::Frame pnlAbout;
  Gtk::Image imgProgramIcon;
  bool actif_ = false;
};

// Creates the About window, shows it modally and releases it.
void MontrerApropos();
