// The agreement exercise without its window: a round filled for the verb or the pronoun
// variant, the forms placed or the pronouns typed row by row, the check with its message,
// the solution, the points and the help text.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "exercises/Accord.h"
#include "exercises/ExerciceCommun.h"
#include "exercises/ExerciceEnCours.h"

// Internal fault: a form dropped on a filled row finds no empty row to go to.
inline constexpr int StatutSansCaseVide = 300;

extern const std::string rsmessachelptestpronom;

// The status line and the group box's caption of the variant.
std::string LigneStatutAccorder(TTypeAccorder type);
std::string TitreAccorder(TTypeAccorder type);
// The first empty row below the row, else the nearest one above it, among the round's rows;
// -1 when none is.
int ChercherCaseVide(int ligne, int nbItems, const TSgCells& placement);

class TExerciceAccorder {
 public:
  explicit TExerciceAccorder(TCompteurExercice& compteur) : compteur_(compteur) {}

  // A new round with the options of the agreement exercise: false when no item could be
  // drawn (the window then asks rsmessoption; no round is under way).
  bool NouveauTour();
  // Verb variant: the form of the list's position dropped on a row (a form already there
  // moves to an empty row); a row's form dropped on another row (the two exchange).
  bool Placer(int position, int ligne);
  bool Echanger(int source, int ligne);
  // Pronoun variant: the text typed in a row.
  void Saisir(int ligne, std::string texte);
  // "Corriger": true when the round is right (it then earns one point per row); otherwise
  // TexteMessage and the statuses tell the wrong rows.
  bool Corriger();
  // "Solution": rows shown anew; one point per row that was right.
  void Solution();
  void Liberer();

  // The sentence of a row as its cells read: the start, the text of the answer column, and
  // (pronoun variant) the end.
  std::string Debut(int ligne) const;
  std::string Reponse(int ligne) const;
  std::string Fin(int ligne) const;
  // The aid: the pronoun table and the option's text.
  std::string TexteAide() const;

  bool NouveauDepart = true;
  bool Termine = false;
  std::unique_ptr<TTestAgreement> Test;
  std::array<int, NbItemsAccord> OrdreListe{};
  std::array<bool, NbItemsAccord> CasesUtilisees{};
  std::array<std::string, NbItemsAccord> Saisies;  // typed pronouns
  std::int32_t LignesFausses = 0;

 private:
  int LireLignes();
  bool LireEtVerifier();
  void RemplirVerbes();
  void MelangerListe();
  TCompteurExercice& compteur_;
};
