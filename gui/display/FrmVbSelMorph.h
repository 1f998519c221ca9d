// The variant window TFrmSelMorph: which of its two conjugations a verb is to take
// ("1- forme en ..ai..", "2- forme en ..ay..").
#pragma once

#include "base/Typographie.h"
#include "gui/platform/Fenetre.h"

extern const char* const rsmesslignestatutselmorph;

class TFrmSelMorph : public TFenetre {
 public:
  TFrmSelMorph();

  Gtk::Label Label1{TexteAffiche("_Sélection :"), true};
  Gtk::ComboBoxText cbVerbe;
  Gtk::Button btnValidate{"_Valider", true};
  Gtk::Button btnCancel{"_Annuler", true};
  Gtk::Label LigneStatut;

 protected:
  bool ApercuTouche(GdkEventKey* touche) override;
  void on_show() override;

 private:
  void btnValidateClick();
  Gtk::VBox disposition_;
};
