// The search dialog TFrmVbSearchOption: the criteria of the verb list in check boxes,
// radio buttons and a pattern, checked by "Valider"; the selection window follows its moves.
#pragma once

#include <array>
#include <string>
#include <utility>

#include "gui/platform/BarreCaracteres.h"
#include "gui/platform/Fenetre.h"
#include "gui/platform/SuiviDeplacements.h"
#include "gui/search/CaseTroisEtats.h"
#include "search/SaisieCriteres.h"

extern const char* const rsmesslignestatutopt;

class TFrmVbSearchOption : public TFenetre {
 public:
  TFrmVbSearchOption();
  ~TFrmVbSearchOption() override;

  // The selection window: the dialog is centred on it and moves it along; the dialog's
  // special-character bar shows when the caller's does.
  TFenetre* FenetreAppelante = nullptr;
  bool CaracteresAppelant = false;

  std::string TexteLigneStatut() const { return LigneStatut.get_text(); }

  Gtk::CheckButton ChkGrp1{"_1er", true}, ChkGrp2{"_2e", true}, ChkGrp3{"_3e", true};
  Gtk::RadioButton RdAuxAvoir{"Avoir"}, RdAuxEtre{"Être"}, RdAuxAvoirOuEtre{"Avoir ou être"},
      RdAuxAvoirEtEtre{"Avoir et être"};
  TCaseTroisEtats ChkTransitifD{"Transitif direct"}, ChkTransitifI{"Transitif indirect"}, ChkIntransitif{"Intransitif"},
      ChkPronominal{"Essentiellement pronominal"};
  TCaseTroisEtats ChkPPInv{"Participe passé invariable"}, ChkImpersonnel{"Impersonnel"}, ChkDefectif{"Défectif"};
  TCaseTroisEtats chkFreqDFG, chkFreqENF, chkFreqEDB;
  Gtk::Entry edPatternGrep;
  Gtk::Toolbar tlbSpecialChars;
  Gtk::ToolButton tlbbtnSpecialChars;
  TBarreCaracteres clbSpecialChars;
  Gtk::Button btnValider{"_Valider", true}, btnEffacer{"_Effacer", true}, btnAnnuler{"_Annuler", true};

 protected:
  bool ApercuTouche(GdkEventKey* touche) override;
  void MontrerIndice(const std::string& indice) override;
  void on_show() override;
  void on_hide() override;
  bool on_configure_event(GdkEventConfigure* evenement) override;

 private:
  // Loads the controls from CriteresRecherche.
  void FrmActivate();
  void btnEffacerClick();
  void btnValiderClick();
  TControlesCriteres Controles() const;

  // The boxes of groups 1..3; the others in the order of TGrepAuxiliaire, AttributsRecherches and
  // FrequencesRecherchees.
  const std::array<Gtk::CheckButton*, 3> casesGroupes_;
  const std::array<Gtk::RadioButton*, 4> radiosAuxiliaire_;
  const std::array<TCaseTroisEtats*, AttributsRecherches.size()> casesAttributs_;
  const std::array<TCaseTroisEtats*, FrequencesRecherchees.size()> casesFrequences_;
  Gtk::Label LigneStatut;
  Gtk::VBox disposition_;
  // The dialog's place once shown: a configure event elsewhere is a move.
  TSuiviDeplacements suivi_;
};

extern TFrmVbSearchOption* FrmVbSearchOption;
