// The main window TFrmTarnel: menu, status line and hints, help viewers, the clock of the
// exercise windows, and the closing that saves the settings.
#pragma once

#include <map>
#include <string>

#include "exercises/ExerciceEnCours.h"
#include "gui/exercises/FenetreExercice.h"
#include "gui/platform/Aide.h"
#include "gui/platform/Fenetre.h"

extern std::string TexteStatut;  // the status line's default text
extern std::string FichierAide;
extern std::string CheminLHelp;

extern const char* const rshintconsulter;
extern const char* const rshintrechercher;
extern const char* const rshintpreference;
extern const char* const rshintquitter;
extern const char* const rshintgrouper;
extern const char* const rshintidentifier;
extern const char* const rshintconjuguer;
extern const char* const rshintaccorder;
extern const char* const rshintacpronom;
extern const char* const rshintacverbe;
extern const char* const rshinthelpindex;
extern const char* const rshinthelpsearch;
extern const char* const rsmesscommandselect;
extern const char* const rsmessf1aide;
extern const char* const rsmesshlpfilenotfind;
extern const char* const rsmesshlpviewercannotex;

// The program stops while the main window is created (the lexicon could not be loaded),
// with this exit status, after its message was shown.
struct TFinProgramme {
  int Code;
};

class TFrmTarnel : public TFenetre {
 public:
  // The creation sequence: settings, lexicon, group indexes, help. Throws TFinProgramme.
  explicit TFrmTarnel(const std::string& dossierProgramme);
  ~TFrmTarnel() override;

  // The closing: placement and settings saved, the help viewer told to close.
  void FermerApplication() override;

  // The shared launch steps of the four exercises: clock, counter, fresh start, modal run,
  // release, quit request.
  void LancerExercice(TOptionTest test, TFenetreExercice& fenetre);

  Gtk::MenuItem& Article(const std::string& nom) { return *articles_.at(nom); }
  std::string TexteLigneStatut() const { return LigneStatut.get_text(); }

 protected:
  bool ApercuTouche(GdkEventKey* touche) override;
  void MontrerIndice(const std::string& indice) override;
  void on_show() override;
  bool on_focus_in_event(GdkEventFocus* evenement) override;

 private:
  struct TArticleMenu;
  static const TArticleMenu Menu[];

  void Creer();
  void Desinscrire();
  void LireReglages();
  void ChargerVerbes();
  void ConstruireMenu();
  // Returns the message to show when help cannot work, empty otherwise.
  std::string ConfigurerAide();
  bool AideDemandee(int contexte, bool& traitementParDefaut);
  void Horloge();
  void frmShow();

  void mmiConsulterClick();
  void mmiRechercherClick();
  void mmiPreferenceClick();
  void mmiQuitterClick();
  void mmiHelpIndexClick();
  void mmiHelpSearchClick();
  void mmiAproposClick();
  void mmiGrouperClick();
  void mmiIdentifierClick();
  void mmiConjuguerClick();
  // Both items of "Accorder": the variant is the item's.
  void mmiAccorderClick(TTypeAccorder type);
  void mniAcPronomClick() { mmiAccorderClick(taPronom); }
  void mniAcVerbeClick() { mmiAccorderClick(taVerbe); }

  std::string dossier_;
  Gtk::VBox disposition_;
  Gtk::MenuBar MainMenu1;
  Gtk::Label LigneStatut;
  Glib::RefPtr<Gtk::AccelGroup> raccourcis_;
  std::map<std::string, Gtk::MenuItem*> articles_;
  TSystemeAide systemeAide_;
  sigc::connection Timer1;
  TFenetreExercice* exerciceEnCours_ = nullptr;
  bool fermee_ = false;
};

extern TFrmTarnel* FrmTarnel;
