// The conjugation by tense window TFrmFlechir: the current verb one tense at a time, picked
// with a button in six mood groups, with the option tool bars, the verb information box,
// the negative hint of each line and the sentence-form window.
#pragma once

#include <array>
#include <string>

#include "base/Categories.h"
#include "gui/display/BoiteInfoVerbe.h"
#include "gui/display/FenetreAffichage.h"
#include "gui/display/Infobulle.h"

class TFrmFlechir : public TFenetreAffichage {
 public:
  TFrmFlechir();

  // The tense shown (the tag of sbLastBt).
  TTemps TempsAffiche() const { return sbLastBt; }
  TMode BoiteModeActive() const { return boiteModeActive_; }
  std::string TexteLigneStatut() const { return LigneStatut.get_text(); }

  Gtk::EventBox pnlScreen;
  Gtk::HBox pnlTop;
  std::array<Gtk::EventBox, NbModes> gbModes;        // gbInd .. gbPar, each holding its frame
  std::array<Gtk::RadioButton*, NbTemps> sbTemps{};  // by TTemps: sbIndPre ...
  Gtk::EventBox pnlInfoVerbe;
  TBoiteInfoVerbe gbInfoVerbe;
  Gtk::Frame gbCnj;
  Gtk::TextView memDesinence;
  Gtk::Label LigneStatut;

 protected:
  bool ApercuTouche(GdkEventKey* touche) override;
  void MontrerIndice(const std::string& indice) override;
  void on_show() override;

  void Rafraichir() override { AfficherTemps(sbLastBt); }
  void RafraichirOrdre() override { AfficherTemps(sbLastBt); }
  void EtatsFormes() override;
  void clkForme(TForme forme) override;
  void ExInfoVb() override;
  Gtk::Widget& CoinMenu() override { return pnlScreen; }

 private:
  void FrmActivate();
  void AfficherTemps(TTemps t);
  void ModeEnter(TMode mode);
  void ConstruireGroupes(Gtk::Box& colonne);

  TTemps sbLastBt = TpIndPre;
  TMode boiteModeActive_ = ModeInd;
  TForme formeOuverte_ = fAffirmative;
  std::array<std::string, NbPersonnes> InfobullesLignes;
  bool affichage_ = false;  // AfficherTemps is pressing the button itself
  Gtk::VBox disposition_;
  Gtk::ScrolledWindow defilement_;
  TInfobulle infobulleTemps_;  // coloured by tense
  TInfobulle infobulleLignes_;
};

extern TFrmFlechir* FrmFlechir;
