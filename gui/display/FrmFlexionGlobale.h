// The global conjugation window TFrmFlexGlobale: all 21 tenses at once in six mood
// groups, in the sentence form chosen; a memo too narrow for its forms shows them in its
// hint.
#pragma once

#include <array>
#include <map>

#include "display/AffichageModes.h"
#include "gui/display/FenetreTableau.h"
#include "gui/display/Infobulle.h"

class TFrmFlexGlobale : public TFenetreTableau {
 public:
  TFrmFlexGlobale();

  // The memo of a tense (memIndPre ...).
  Gtk::TextView& Memo(TTemps t) { return *memos_[t]; }
  // The hint the memo shows under the pointer, empty for none.
  std::string IndiceMemo(TTemps t);

  Gtk::HBox pnlTop;
  std::array<Gtk::Frame, NbModes> gbModes;  // gbModeInd .. gbModePar, by TMode

 protected:
  void Preparer() override { Memo(TpIndPre).grab_focus(); }
  void Afficher() override { AfficherTout(); }
  Gtk::Widget& CoinMenu() override { return gbModes[ModeInd]; }

 private:
  void AfficherTout();
  bool memKeyDown(GdkEventKey* touche, Gtk::TextView& memo);
  // The infinitive memos go down one line, or back to their first line.
  void DefilerInfinitifs();

  std::array<Gtk::TextView*, NbTemps> memos_{};
  std::map<Gtk::TextView*, Gtk::ScrolledWindow*> defilements_;
  std::map<TTemps, std::string> indices_;  // the memos' own hints (infinitives)
  Gtk::Fixed zone_;
  Gtk::VBox grille_;
  Gtk::VBox disposition_;
  TInfobulle infobulle_;
};

extern TFrmFlexGlobale* FrmFlexGlobale;
