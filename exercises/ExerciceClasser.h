// The classify exercise without its window: ten verbs drawn, moved between the unsorted
// list and the three group lists, checked with their marks, solved, and scored.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "exercises/ExerciceCommun.h"
#include "exercises/TirageVerbes.h"

extern const std::string rsmesscllignestatut;
extern const std::string rsmessclhelp;

// An item of a list: the verb and the mark of a wrong place (drawn in fuchsia).
struct TVerbeClasse {
  TVerbeTire Verbe;
  bool Marque = false;
  // The text as listed: the infinitive, followed by "." when marked.
  std::string Texte() const { return Verbe.Infinitif + (Marque ? "." : ""); }
  int Groupe() const;
};

inline constexpr int NbListesClasser = 4;  // LstBVerbe0 (unsorted), then the three groups

class TExerciceClasser {
 public:
  explicit TExerciceClasser(TCompteurExercice& compteur) : compteur_(compteur) {}

  // Draws the next ten verbs (or fewer from the pool) into the unsorted list.
  void NouvelItem();
  // Moves the source list's item to the end of the target list, without its mark; false
  // when there is no such item.
  bool Deplacer(int source, std::size_t index, int cible);
  // "Corriger": TexteMessage holds the verdict (followed by "."); true when every verb is in
  // its group (the item is then over and earns PointsItem). Wrong verbs get their mark.
  bool Corriger();
  // "Solution": every verb moved to its group; one point per verb already in its group.
  void Solution();
  void Liberer();

  bool NouveauDepart = true;
  bool Termine = false;
  std::array<std::vector<TVerbeClasse>, NbListesClasser> Listes;
  std::int32_t PointsItem = 0;
  std::array<int, 3> ErreursGroupe{};
  std::string LigneStatut;

 private:
  TCompteurExercice& compteur_;
};
