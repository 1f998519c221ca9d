// The conjugation by mood window TFrmFlexMode: every tense of one mood in up to eight
// boxes, in the sentence form chosen, with a mood tool bar and a status bar.
#pragma once

#include <array>

#include "display/AffichageModes.h"
#include "gui/display/FenetreTableau.h"

class TFrmFlexMode : public TFenetreTableau {
 public:
  TFrmFlexMode();

  TMode ModeAffiche = ModeInd;
  std::string TexteStatut(int panneau) const { return StatusBar1[static_cast<std::size_t>(panneau)].get_text(); }

  Gtk::HBox pnlButtons;
  Gtk::HBox pnlMode;
  Gtk::Toolbar tbrMode;
  std::array<Gtk::ToggleToolButton, NbModes> tlbtModes;  // tlbtInd .. tlbtPar, by TMode
  Gtk::Fixed pnlTemps;
  std::array<Gtk::Frame, NbBoitesMode> gpTemps;      // gpTemps1 .. gpTemps8
  std::array<Gtk::TextView, NbBoitesMode> memTemps;  // memTemps1 .. memTemps8
  std::array<Gtk::Label, 4> StatusBar1;

 protected:
  void Preparer() override;
  void Afficher() override { AfficherMode(ModeAffiche); }
  bool ToucheAlt(guint touche) override;
  Gtk::Widget& CoinMenu() override { return pnlTemps; }

 private:
  void ExChangerMode(TMode mode);
  void AfficherMode(TMode mode);
  void AfficherStatut();
  bool miseAJourMode_ = false;
  Gtk::VBox disposition_;
};

extern TFrmFlexMode* FrmFlexMode;
