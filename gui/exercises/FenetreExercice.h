// What every exercise window shares: the buttons Corriger / Autre, Solution, Aide, Options and
// Quitter, the status line, the clock with the tests and points, the start of each item (the
// question when no verb fits the options), the options window, the quit request, the main
// window following the window's moves, and the special-character bar of the windows that
// have one. A window built on it lays out its item and answers the hooks with its exercise's
// core.
#pragma once

#include <memory>
#include <string>

#include "exercises/ExerciceCommun.h"
#include "exercises/OptionsExercice.h"
#include "gui/platform/BarreCaracteres.h"
#include "gui/platform/Fenetre.h"
#include "gui/platform/SuiviDeplacements.h"

class TFrmOptionTest;

extern const char* const lbtests;
extern const char* const lbpoints;

// The states of the correction button (its tag).
inline constexpr int EtatCorriger = 0;
inline constexpr int EtatAutre = 1;

class TFenetreExercice : public TFenetre {
 public:
  // `orthographe`: the caption tells when the 1990 spelling is on.
  TFenetreExercice(TFrmOptionTest& options, TOptionTest exercice, const std::string& titre, int contexteAide,
                   bool orthographe);
  ~TFenetreExercice() override;

  // The main window's launch: this run's counter; the window resets it and draws a new verb
  // pool at its first item.
  void PreparerNouveauDepart(TCompteurExercice& compteur);
  void MontrerHeure(const std::string& heure);
  // After the window closed: its working data released and the counter forgotten.
  void LibererDonnees();

  TOptionTest Exercice() const { return exercice_; }
  // An item is shown and can be answered (none after the user declined to change options).
  bool ItemEnCours() const { return itemEnCours_; }
  int EtatCorrection() const { return etatCorrection_; }
  std::string TexteLigneStatut() const { return LigneStatut.get_text(); }

  Gtk::Button btnCorrection{"_Corriger", true}, btnSolution{"_Solution", true}, btnHelp{"_Aide", true},
      btnOptions{"_Options", true}, btnQuit{"_Quitter", true};
  Gtk::Label lbHorloge, lbNbTest, lbNbPoint;
  Gtk::Label LigneStatut;
  // The special-character bar's button and bar, for a window that calls PreparerCaracteres.
  Gtk::Toolbar tlbSpecialChars;
  Gtk::ToolButton tlbbtnSpecialChars;
  std::unique_ptr<TBarreCaracteres> clbSpecialChars;

 protected:
  // The core exercise of one run, counting with `compteur`; and its release.
  virtual void CreerExercice(TCompteurExercice& compteur) = 0;
  virtual void DetruireExercice() = 0;
  // The next item drawn under the stored options: TirageReussi, or the draw's failure.
  virtual int TirerItem() = 0;
  // Paints the item drawn: the question, empty answer fields, the status line (MontrerStatut).
  virtual void MontrerItem() = 0;
  // "Corriger": checks the answer and shows the verdict; true when the item is right.
  virtual bool CorrigerItem() = 0;
  // "Solution": shows the expected answer; the core counts what the item earns.
  virtual void MontrerSolution() = 0;
  // The text "Aide" shows.
  virtual std::string TexteBoutonAide() const;
  // The working data of the item and the verb pool released (closing, or no options wanted).
  virtual void LibererItem() = 0;
  // Where the focus goes after an item starts, a check, or the options.
  virtual void FocaliserReponse() {}
  // The item ended (right or solved): the correction button reads "Autre".
  virtual void ItemTermine() {}
  // No item is left to answer (the user declined to change options that give no verb): the
  // last one's question and answers go.
  virtual void EffacerItem() {}

  // The window's item area above the buttons; called once by the derived constructor.
  void Assembler(Gtk::Widget& corps);
  // The special-character bar typing into `cible`, shown when the setting is on; its button
  // goes on tlbSpecialChars, which the window places.
  void PreparerCaracteres(Gtk::Entry& cible);
  void MontrerStatut(const std::string& texte);
  void MontrerCompteur();
  // A message of the exercise in the program's message box, in French typography.
  void Message(const std::string& texte);

  bool ApercuTouche(GdkEventKey* touche) override;
  void MontrerIndice(const std::string& indice) override;
  void on_show() override;
  void on_hide() override;
  bool on_configure_event(GdkEventConfigure* evenement) override;

 private:
  void DemarrerItem();
  void PasserA(int etat);
  void MontrerSansItem();
  // The options window for this exercise; true when the options were validated.
  bool OuvrirOptions();

  void btnCorrectionClick();
  void btnSolutionClick();
  void btnHelpClick();
  void btnOptionsClick();

  TFrmOptionTest& options_;
  const TOptionTest exercice_;
  const std::string titre_;
  const bool orthographe_;
  TCompteurExercice* compteur_ = nullptr;
  bool itemEnCours_ = false;
  int etatCorrection_ = EtatCorriger;
  std::string statut_;
  Gtk::VBox disposition_;
  sigc::connection premierItem_;
  TSuiviDeplacements suivi_;
};
