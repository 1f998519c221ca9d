// The long-lived windows of the program.
#include "gui/app/FenetresProgramme.h"

#include "gui/app/FrmDlgPref.h"
#include "gui/app/FrmTarnel.h"
#include "gui/display/FrmFlexionGlobale.h"
#include "gui/display/FrmFlexionMode.h"
#include "gui/display/FrmFlexionTemps.h"
#include "gui/display/FrmVerbeSel.h"
#include "gui/exercises/FrmTestAccorder.h"
#include "gui/exercises/FrmTestClasser.h"
#include "gui/exercises/FrmTestConjuguer.h"
#include "gui/exercises/FrmTestIdentifier.h"
#include "gui/exercises/FrmTestOption.h"
#include "gui/search/FrmDlgDesToInf.h"
#include "gui/search/FrmVbSearchOpt.h"

// Members are initialized in their order of declaration in the class, not in this list's order.
// The four test windows dereference OptionsTest, so it must be declared before TestCl, TestId,
// TestCn and TestAc.
TFenetresProgramme::TFenetresProgramme(const std::string& dossier)
    : Principale(std::make_unique<TFrmTarnel>(dossier)),
      Selection(std::make_unique<TFrmSelVb>()),
      OptionsRecherche(std::make_unique<TFrmVbSearchOption>()),
      OptionsTest(std::make_unique<TFrmOptionTest>()),
      TestCl(std::make_unique<TFrmTestCl>(*OptionsTest)),
      TestId(std::make_unique<TFrmTestId>(*OptionsTest)),
      TestCn(std::make_unique<TFrmTestCn>(*OptionsTest)),
      TestAc(std::make_unique<TFrmTestAc>(*OptionsTest)),
      RechercheInfinitif(std::make_unique<TFrmDesToInf>()),
      Mode(std::make_unique<TFrmFlexMode>()),
      Globale(std::make_unique<TFrmFlexGlobale>()),
      Temps(std::make_unique<TFrmFlechir>()),
      Preferences(std::make_unique<TFrmPref>()) {}

// Defaulted in this file, where every window type is complete, because std::unique_ptr needs a
// complete type to destroy its window; the windows are destroyed in reverse order of declaration.
TFenetresProgramme::~TFenetresProgramme() = default;
