// The sentence grid of the agreement exercise (sgTestAc): ten rows «C'est lui qui …». In the
// verb variant the second column takes the forms dragged from the list or from another
// row; in the pronoun variant the user types the pronoun there and the form follows. A
// wrong row's answer is painted in the error colours until it is edited or given a form.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "exercises/ExerciceAccorder.h"
#include "gui/exercises/CaseGrille.h"
#include "gui/exercises/ListeFormes.h"
#include "gui/platform/Gtk.h"

class TGrillePhrases : public Gtk::Frame {
 public:
  struct TRappels {
    std::function<void(TOrigineGlisse origine, int ligne)> Depot;     // a form dropped on a row
    std::function<void(int ligne, const std::string& texte)> Saisie;  // a pronoun typed
    std::function<void()> Valider;                                    // Enter in the round's last row
  };
  explicit TGrillePhrases(TRappels rappels);

  // The columns of the variant; the widths fit the longest sentence start.
  void Adapter(TTypeAccorder type);
  // The round as the core holds it, the wrong rows in the error colours.
  void Afficher(const TExerciceAccorder& exercice);
  void Vider();
  // The row's answer cell selected and focused; nothing for a negative row.
  void SelectionnerLigne(int ligne);
  int LigneCourante() const { return ligneCourante_; }

  // What a user reads in a row: the start, the answer, and the end.
  std::string Debut(int ligne) const { return debuts_[static_cast<std::size_t>(ligne)].get_text(); }
  std::string Reponse(int ligne) const;
  std::string Fin(int ligne) const { return fins_[static_cast<std::size_t>(ligne)].get_text(); }
  bool LigneEnErreur(int ligne) const;
  TCaseGrille& CaseForme(int ligne) { return formes_[static_cast<std::size_t>(ligne)]; }
  Gtk::Entry& SaisiePronom(int ligne) { return pronoms_[static_cast<std::size_t>(ligne)]; }

 private:
  void ConstruireLigne(int ligne);
  void PeindreLigne(int ligne, bool erreur);
  bool ToucheLigne(int ligne, GdkEventKey* touche);
  TRappels rappels_;
  TTypeAccorder type_ = taVerbe;
  int nbItems_ = 0;
  int ligneCourante_ = -1;
  bool remplissage_ = false;  // the grid is being filled: no typing to report
  Gtk::Table table_{NbItemsAccord, 3, false};
  std::array<Gtk::Label, NbItemsAccord> debuts_;
  std::array<TCaseGrille, NbItemsAccord> formes_;
  std::array<Gtk::Entry, NbItemsAccord> pronoms_;
  std::array<Gtk::Label, NbItemsAccord> fins_;
  std::array<bool, NbItemsAccord> erreurs_{};
};
