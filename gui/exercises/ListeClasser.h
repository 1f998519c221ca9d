// One list box of the classify exercise: the verbs of a list of the core, a wrongly placed
// verb drawn in fuchsia with its final ".", a drag of the selected verb to another list box.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "exercises/ExerciceClasser.h"
#include "gui/platform/Gtk.h"

class TListeClasser : public Gtk::ScrolledWindow {
 public:
  // Drops on this list box tell the number of the list the verb was dragged from.
  using TDepot = std::function<void(int source)>;
  TListeClasser(int numero, TDepot depot);

  void Remplir(const std::vector<TVerbeClasse>& verbes);
  // The selected row, -1 when none.
  int Selection() const;
  void Selectionner(int ligne);
  std::vector<std::string> Lignes() const;

  const int Numero;
  Gtk::TreeView Liste;

 private:
  struct TColonnes : Gtk::TreeModelColumnRecord {
    TColonnes() {
      add(Texte);
      add(Marque);
    }
    Gtk::TreeModelColumn<Glib::ustring> Texte;
    Gtk::TreeModelColumn<bool> Marque;
  } colonnes_;
  Glib::RefPtr<Gtk::ListStore> modele_;
  Gtk::CellRendererText rendu_;
  Gtk::TreeViewColumn colonne_;
};
