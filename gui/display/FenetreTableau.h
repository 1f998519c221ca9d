// What the mood and global windows share: the whole table in one sentence form at a time
// (TableConjugaisonCopie rebuilt by TDataCnj), the movable information panel, their
// preparation once per showing, their keys with Alt and their closing.
#pragma once

#include <memory>

#include "gui/display/FenetreAffichage.h"
#include "gui/display/PanneauInfoVerbe.h"

class TFenetreTableau : public TFenetreAffichage {
 public:
  TPanneauInfoVerbe& InfoVerbe() { return *pnlInfoVerbe; }

 protected:
  TFenetreTableau(const char* titre, int contexteAide);

  // Creates the information panel in the window's table area, at (x, y).
  void CreerPanneau(Gtk::Fixed& zone, int x, int y);
  // The display of the whole table in the form (AfficherMode or AfficherTout).
  virtual void Afficher() = 0;
  // The window's own step of the preparation, before the form is built.
  virtual void Preparer() {}
  // Keys with Alt beyond the common ones (the moods).
  virtual bool ToucheAlt(guint) { return false; }

  void ExChangerForme(TForme forme);
  void ReconstruireForme() { ExChangerForme(FormeAffichee()); }
  void MontrerInfoVerbe(bool visible);

  void Rafraichir() override { ReconstruireForme(); }
  void RafraichirOrdre() override { Afficher(); }
  void EtatsFormes() override;
  void clkForme(TForme forme) override { ExChangerForme(forme); }
  void ExInfoVb() override;

  bool ApercuTouche(GdkEventKey* touche) override;
  void on_show() override;
  void on_hide() override;

  Gtk::EventBox pnlScreen;
  std::unique_ptr<TPanneauInfoVerbe> pnlInfoVerbe;

 private:
  static TForme FormeAffichee();
  void FrmActivate();
};
