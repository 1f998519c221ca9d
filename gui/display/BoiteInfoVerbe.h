// The verb information box of the display windows (gbInfoVerbe): group, auxiliary, uses
// and notes of the current verb, under the verb as its caption.
#pragma once

#include <array>

#include "base/Typographie.h"
#include "gui/platform/Gtk.h"

class TBoiteInfoVerbe : public Gtk::Frame {
 public:
  TBoiteInfoVerbe();
  std::string Legende() const { return legende_.get_text(); }

  Gtk::Label LbGroupe{TexteAffiche("Groupe :")};
  Gtk::Label LbAux{TexteAffiche("Auxiliaire :")};
  Gtk::Label LbEmploi{TexteAffiche("Emploi :")};
  Gtk::Label LbParticularite{TexteAffiche("Note(s) :")};
  Gtk::Label ZnGroup, ZnAux;
  Gtk::Label ZnEmploi1, ZnEmploi2, ZnEmploi3, ZnEmploi4;
  Gtk::Label ZnParticularite1, ZnParticularite2;

 private:
  friend void AfficherInfoVerbe(TBoiteInfoVerbe& boite, bool elision);
  Gtk::Label legende_;
  Gtk::Table table_;
};

// Fills the box for VerbeCourant; `elision` is ElisionPossible of its infinitive.
void AfficherInfoVerbe(TBoiteInfoVerbe& boite, bool elision);
