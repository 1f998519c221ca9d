// The preferences dialog TFrmPref: general, exercise and miscellaneous settings.
#pragma once

#include <vector>

#include "app/FichierParametres.h"
#include "gui/platform/Fenetre.h"
#include "gui/platform/SuiviDeplacements.h"

extern const char* const rsmessdisplaybytense;
extern const char* const rsmessdisplaybymode;
extern const char* const rsmessdisplaybyglobal;

class TFrmPref : public TFenetre {
 public:
  TFrmPref();

  // The main window, which follows the dialog's moves.
  TFenetre* Appelant = nullptr;
  // Sets the controls from the settings, right before the dialog is shown.
  void ChargerPreferences();

  Gtk::Notebook pgcPreference;
  Gtk::CheckButton ChkOptWindowPos{"Enregistrer la position"};
  Gtk::CheckButton ChkOptGrep{"Enregistrer"};
  Gtk::RadioButton rdgThemeClair{"Clair"}, rdgThemeSombre{"Sombre"};
  Gtk::CheckButton chkOptSpecialChars{"Afficher la liste des caractères accentués et la lettre ç"};
  Gtk::RadioButton rdgChmLHelp{"LHelp"}, rdgChmKchmviewer{"kchmviewer"};
  Gtk::CheckButton ChkOptClasser{"Classer"}, ChkOptIdentifier{"Identifier"}, ChkOptConjuguer{"Conjuguer"},
      ChkOptAccorder{"Accorder"};
  Gtk::CheckButton ChkOptNewOrtho{"Rectifications de 1990"};
  struct TChoixAffichage {
    Gtk::RadioButton* Bouton;
    TDisplayConjugation Tag;
  };
  std::vector<TChoixAffichage> rdgDisplayCnj;
  Gtk::Button btnValidate{"_Valider", true};
  Gtk::Button btnCancel{"_Annuler", true};

 protected:
  bool ApercuTouche(GdkEventKey* touche) override;
  void on_show() override;
  bool on_configure_event(GdkEventConfigure* evenement) override;

 private:
  void btnValidateClick();
  void rdgChmReaderClick(THelpViewer choix);
  // The radio buttons show the viewer choice without running their handler.
  void MontrerLecteur(THelpViewer lecteur);

  Gtk::VBox disposition_;
  Gtk::HButtonBox pnlDown;
  Gtk::RadioButtonGroup groupeAffichage_;
  TSuiviDeplacements suivi_;
  bool lecteurEnChargement_ = false;
};

extern TFrmPref* FrmPref;
