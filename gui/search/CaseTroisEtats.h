// A three-state check box: checked, unchecked or grayed, a click going from grayed to
// checked, then unchecked, then grayed again.
#pragma once

#include "gui/platform/Gtk.h"
#include "search/SaisieCriteres.h"

class TCaseTroisEtats : public Gtk::CheckButton {
 public:
  explicit TCaseTroisEtats(const Glib::ustring& legende = {});

  TEtatCase Etat() const { return etat_; }
  void DefinirEtat(TEtatCase etat);

 protected:
  void on_clicked() override;

 private:
  TEtatCase etat_ = ecGrisee;
  bool miseAJour_ = false;
};
