// The identify exercise window TFrmTestId: a conjugated form (one person, or the six persons
// of a tense) whose infinitive, mood, tense and, for one person, person the user gives.
#pragma once

#include <array>
#include <optional>

#include "exercises/ExerciceIdentifier.h"
#include "gui/exercises/FenetreExercice.h"

class TFrmTestId : public TFenetreExercice {
 public:
  explicit TFrmTestId(TFrmOptionTest& options);
  ~TFrmTestId() override;

  Gtk::TextView memFlexion;
  Gtk::Entry EdInfinitif;
  Gtk::ComboBoxEntryText cbMode, cbTemps, cbPersonne;
  Gtk::Label lbPersonne;

 protected:
  void CreerExercice(TCompteurExercice& compteur) override;
  void DetruireExercice() override;
  int TirerItem() override;
  void MontrerItem() override;
  bool CorrigerItem() override;
  void MontrerSolution() override;
  void LibererItem() override;
  void FocaliserReponse() override;
  void EffacerItem() override;

 private:
  TReponse ReponseDesChamps() const;
  void cbExitMode();
  static void Remplir(Gtk::ComboBoxEntryText& liste, const std::vector<std::string>& items);

  std::optional<TExerciceIdentifier> exercice_;
  // The answer field that last had the focus: infinitive, mood, tense, person.
  std::array<Gtk::Widget*, 4> champs_{};
  Gtk::Widget* ControleCourant = nullptr;
};

extern TFrmTestId* FrmTestId;
