// The classify exercise window TFrmTestCl: up to ten infinitives to sort from the unsorted
// list into the three group lists, by dragging them or with Alt+digit; "Corriger" marks the
// verbs placed in a wrong group, "Solution" moves every verb to its group.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "exercises/ExerciceClasser.h"
#include "gui/exercises/FenetreExercice.h"
#include "gui/exercises/ListeClasser.h"

class TFrmTestCl : public TFenetreExercice {
 public:
  explicit TFrmTestCl(TFrmOptionTest& options);
  ~TFrmTestCl() override;

  // LstBVerbe0 (unsorted), LstBVerbe1, LstBVerbe2, LstBVerbe3, in their group boxes.
  TListeClasser& Liste(int numero) { return *listes_[static_cast<std::size_t>(numero)]; }
  std::array<Gtk::Frame, NbListesClasser> gbGrpVb;
  const TExerciceClasser* Exercice() const { return exercice_.get(); }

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
  // The selected verb of the source list goes to the end of the target list.
  void DragDropBox(int cible, int source);
  bool KeyUpBox(const TListeClasser& liste, const GdkEventKey* touche);
  void MontrerListes();

  std::array<std::unique_ptr<TListeClasser>, NbListesClasser> listes_;
  std::unique_ptr<TExerciceClasser> exercice_;
};

extern TFrmTestCl* FrmTestCl;
