// The long-lived windows of the program.
#include "app/FenetresProgramme.h"

#include "app/FrmDlgPref.h"
#include "app/Tarnel.h"
#include "display/FrmFlexionGlobale.h"
#include "display/FrmFlexionMode.h"
#include "display/FrmFlexionTemps.h"
#include "display/FrmVerbeSel.h"
#include "search/FrmDlgDesToInf.h"
#include "search/FrmVbSearchOpt.h"

// The main window is built from the given program folder and every other window is default-built,
// each owned by its own unique_ptr member.
TFenetresProgramme::TFenetresProgramme(const std::string& dossier)
    : Principale(std::make_unique<TFrmTarnel>(dossier)),
      Selection(std::make_unique<TFrmSelVb>()),
      OptionsRecherche(std::make_unique<TFrmVbSearchOption>()),
      RechercheInfinitif(std::make_unique<TFrmDesToInf>()),
      Mode(std::make_unique<TFrmFlexMode>()),
      Globale(std::make_unique<TFrmFlexGlobale>()),
      Temps(std::make_unique<TFrmFlechir>()),
      Preferences(std::make_unique<TFrmPref>()) {}

// Defaulted here, after the includes that give every window's full type, which the unique_ptr
// members need in order to delete their windows.
TFenetresProgramme::~TFenetresProgramme() = default;
