// The agreement exercise window TFrmTestAc: a round of sentences «C'est lui qui …» to
// complete, in the verb variant with the forms dragged from the list below the grid, in the
// pronoun variant with the disjoint pronouns typed in the grid.
#pragma once

#include <memory>
#include <string>

#include "exercises/ExerciceAccorder.h"
#include "gui/exercises/FenetreExercice.h"
#include "gui/exercises/GrillePhrases.h"
#include "gui/exercises/ListeFormes.h"

class TFrmTestAc : public TFenetreExercice {
 public:
  explicit TFrmTestAc(TFrmOptionTest& options);
  ~TFrmTestAc() override;

  // The texts and columns of the variant TypeAccord, before the window shows.
  void AdapterAuTypeAccord();

  Gtk::Frame gbTestAccorder;
  TGrillePhrases sgTestAc;
  TListeFormes sgVerbAc;
  const TExerciceAccorder* Exercice() const { return exercice_.get(); }

 protected:
  void CreerExercice(TCompteurExercice& compteur) override;
  void DetruireExercice() override;
  int TirerItem() override;
  void MontrerItem() override;
  bool CorrigerItem() override;
  void MontrerSolution() override;
  std::string TexteBoutonAide() const override;
  void LibererItem() override;
  void FocaliserReponse() override;

 private:
  void sgTestAcDragDrop(TOrigineGlisse origine, int ligne);
  void MontrerTour();

  std::unique_ptr<TExerciceAccorder> exercice_;
};

extern TFrmTestAc* FrmTestAc;
