// A cell of the agreement exercise's grids: a text in a framed box that takes the focus,
// shows itself selected, paints the error colours, and can be crossed out in red.
#pragma once

#include <string>

#include "gui/platform/Gtk.h"

class TCaseGrille : public Gtk::EventBox {
 public:
  TCaseGrille();

  void DefinirTexte(const std::string& texte);
  std::string Texte() const { return texte_.get_text(); }
  void DefinirErreur(bool erreur);
  bool Erreur() const { return erreur_; }
  void DefinirCroix(bool croix);
  bool Croix() const { return croix_; }
  void DefinirSelection(bool selection);
  // A thin edge shows where a form can be dropped.
  void DefinirCadre(bool cadre);

 protected:
  bool on_expose_event(GdkEventExpose* evenement) override;

 private:
  void Peindre();
  Gtk::Label texte_;
  bool erreur_ = false;
  bool croix_ = false;
  bool selection_ = false;
  bool cadre_ = false;
};
