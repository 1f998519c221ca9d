// The conjugate exercise window TFrmTestCn: a verb, voice, mood, tense and person drawn under
// the options, the form typed by the user and the checker's diagnosis.
#pragma once

#include <array>
#include <optional>

#include "exercises/ExerciceConjuguer.h"
#include "gui/exercises/FenetreExercice.h"

class TFrmTestCn : public TFenetreExercice {
 public:
  explicit TFrmTestCn(TFrmOptionTest& options);
  ~TFrmTestCn() override;

  Gtk::Entry EdFlechir;
  // PnlVoix, PnlInfinitif, PnlMode, PnlTemps, PnlPersonne
  std::array<Gtk::Label, 5> PnlItem;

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
  std::optional<TExerciceConjuguer> exercice_;
};

extern TFrmTestCn* FrmTestCn;
