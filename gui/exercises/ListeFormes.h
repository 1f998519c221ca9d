// The list of verb forms of the agreement exercise (sgVerbAc): two columns of five cells in
// the shuffled order of the round, a placed form crossed out in red and no longer dragged.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "exercises/ExerciceAccorder.h"
#include "gui/exercises/CaseGrille.h"
#include "gui/platform/Gtk.h"

inline constexpr int LignesListeFormes = 5;

// What a drag of the agreement exercise carries: a position of the list, or a sentence row.
struct TOrigineGlisse {
  bool DeLaListe = true;
  int Indice = -1;
};
std::string CoderOrigine(TOrigineGlisse origine);
// False when the text is no origine of ours.
bool DecoderOrigine(const std::string& texte, TOrigineGlisse& origine);
const std::vector<Gtk::TargetEntry>& CiblesForme();

class TListeFormes : public Gtk::Frame {
 public:
  TListeFormes();

  void Afficher(const TExerciceAccorder& exercice);
  void Vider();
  // The cell of the position (column × 5 + row), selected and focused.
  void Selectionner(int position);
  TCaseGrille& Case(int position) { return cases_[static_cast<std::size_t>(position)]; }

 private:
  void Glissable(int position, bool glissable);
  Gtk::Table table_{LignesListeFormes, 2, true};
  std::array<TCaseGrille, NbItemsAccord> cases_;
  std::array<bool, NbItemsAccord> glissables_{};
  int selection_ = -1;
};
