// The sentence-form window TFrmFormeDes: the negative, interrogative or interro-negative
// form of a tense, shown over the tense window's conjugation box until its key closes it.
#pragma once

#include <array>
#include <string>

#include "app/FichierParametres.h"
#include "app/UtilsFrm.h"
#include "gui/platform/Fenetre.h"

class TFrmFormeDes : public TFenetre {
 public:
  TFrmFormeDes();
  guint ToucheFermeture = 0;
  Gtk::TextView memFormeVb;

 protected:
  bool ApercuTouche(GdkEventKey* touche) override;
};

// Shows the lines in the window, titled and coloured, at the rectangle's left and width,
// its bottom 20 pixels below the rectangle's top; returns the window's tag at its close
// (DemandeQuitter for a quit request).
int MontrerFormes(const std::string& titre, TCouleurRvb couleur, guint toucheFermeture,
                  const std::array<std::string, 6>& lignes, const TRectangle& rectangle);
