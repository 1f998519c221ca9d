// The three-state check box.
#include "gui/search/CaseTroisEtats.h"

TCaseTroisEtats::TCaseTroisEtats(const Glib::ustring& legende) : Gtk::CheckButton(legende) { DefinirEtat(ecGrisee); }

void TCaseTroisEtats::DefinirEtat(TEtatCase etat) {
  etat_ = etat;
  miseAJour_ = true;  // set_active clicks the box
  set_inconsistent(etat == ecGrisee);
  set_active(etat == ecCochee);
  miseAJour_ = false;
}

void TCaseTroisEtats::on_clicked() {
  if (miseAJour_) {
    Gtk::CheckButton::on_clicked();
    return;
  }
  // By the current state: checked, unchecked, grayed.
  static constexpr TEtatCase Suivant[] = {ecDecochee, ecGrisee, ecCochee};
  DefinirEtat(Suivant[etat_]);
}
