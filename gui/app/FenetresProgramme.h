// The long-lived windows of the program, created in their start-up order (the main window
// first, since it loads the settings and the lexicon the others rely on) and destroyed in
// the reverse order.
#pragma once

#include <memory>
#include <string>

class TFrmTarnel;
class TFrmSelVb;
class TFrmVbSearchOption;
class TFrmOptionTest;
class TFrmTestCl;
class TFrmTestId;
class TFrmTestCn;
class TFrmTestAc;
class TFrmDesToInf;
class TFrmFlexMode;
class TFrmFlexGlobale;
class TFrmFlechir;
class TFrmPref;

struct TFenetresProgramme {
  // The program's files are read from `dossier`.
  explicit TFenetresProgramme(const std::string& dossier);
  ~TFenetresProgramme();

  std::unique_ptr<TFrmTarnel> Principale;
  std::unique_ptr<TFrmSelVb> Selection;
  std::unique_ptr<TFrmVbSearchOption> OptionsRecherche;
  // The exercise windows are built on the options window they open: it comes first.
  std::unique_ptr<TFrmOptionTest> OptionsTest;
  std::unique_ptr<TFrmTestCl> TestCl;
  std::unique_ptr<TFrmTestId> TestId;
  std::unique_ptr<TFrmTestCn> TestCn;
  std::unique_ptr<TFrmTestAc> TestAc;
  std::unique_ptr<TFrmDesToInf> RechercheInfinitif;
  std::unique_ptr<TFrmFlexMode> Mode;
  std::unique_ptr<TFrmFlexGlobale> Globale;
  std::unique_ptr<TFrmFlechir> Temps;
  std::unique_ptr<TFrmPref> Preferences;
};
