// The exercise options window TFrmOptionTest: frequency lists, models by group, moods and
// tenses, persons, each page checked when the user leaves it and all of them by "Valider".
// It paints the options state of the core; the exercise window that opened it follows its
// moves.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "exercises/ChoixOptions.h"
#include "gui/platform/Fenetre.h"
#include "gui/platform/SuiviDeplacements.h"
#include "gui/search/CaseTroisEtats.h"

extern const char* const rshintcheckallvbopttest;
extern const char* const rshintuncheckallvbopttest;
extern const char* const rslbetatsfrequence;  // what the three states of a list's box mean

class TFrmOptionTest : public TFenetre {
 public:
  TFrmOptionTest();
  ~TFrmOptionTest() override;

  // Set by the exercise window before showing: it moves with this window, and the record of
  // that exercise is edited.
  TFenetre* Appelant = nullptr;
  TOptionTest TestOptions = otId;

  // The state painted, while the window is open.
  const TEtatOptions* Etat() const { return etat_.get(); }

  Gtk::Notebook pgcOption;
  Gtk::Button btnValidate{"_Valider", true}, btnCancel{"_Annuler", true};
  // Fréquence
  Gtk::Frame gbListeFrequence;
  std::array<TCaseTroisEtats, 3> chkFreq;  // chkFreqDFG, chkFreqENF, chkFreqEDB
  // Groupe
  std::array<Gtk::RadioButton, 3> tbcGroupe;
  std::array<Gtk::Image, 3> imagesGroupe;
  Gtk::TreeView lvOptionGrp;
  Gtk::Toolbar toolBarOptGroup;
  Gtk::ToolButton tbtCheckAll, tbtUnCheckAll;
  // Mode\Temps
  std::array<Gtk::CheckButton, NbModes> ChkMod;  // ChkModInd .. ChkModPar
  std::array<Gtk::CheckButton, 4> ChkTs;         // ChkTsPre .. ChkTsFsi
  std::array<Gtk::CheckButton, 7> ChkTc;         // ChkTcPco .. ChkTcPas
  // Personne
  Gtk::Frame gbPersonne, gbPerSin, gbPerPlu, rdgPronomDisjoint;
  Gtk::RadioButton RdPerAll, RdPerOne;
  std::array<Gtk::CheckButton, NbPersonnes> ChkPer;  // ChkPerSin1 .. ChkPerPlu3
  std::array<Gtk::RadioButton, 7> RdPronom;

 protected:
  bool ApercuTouche(GdkEventKey* touche) override;
  bool on_key_release_event(GdkEventKey* touche) override;
  void on_show() override;
  void on_hide() override;
  bool on_configure_event(GdkEventConfigure* evenement) override;

 private:
  struct TColonnes : Gtk::TreeModelColumnRecord {
    TColonnes() {
      add(Cochee);
      add(Verbe);
      add(Caracteristiques);
      add(Nombre);
    }
    Gtk::TreeModelColumn<bool> Cochee;
    Gtk::TreeModelColumn<Glib::ustring> Verbe, Caracteristiques, Nombre;
  };

  Gtk::Container& ConstruireFrequence();
  Gtk::Container& ConstruireGroupes();
  Gtk::Container& ConstruireModesTemps();
  Gtk::Container& ConstruirePersonnes();

  // Every control from the state, without running the handlers.
  void Peindre();
  // The person controls of cpUneOuToutes, cpCases and cpPronoms: the page shows one of them.
  std::array<Gtk::Container*, 3> PersonnesParControle();
  void RemplirListeModeles();
  void PeindreOnglets();
  void Changer(const std::function<void()>& action);

  void pgcOptionChanging(guint page);
  void tbcGroupeChange(int onglet);
  void CocherTout(bool cochee);
  void btnValidateClick();

  std::unique_ptr<TEtatOptions> etat_;
  bool peinture_ = false;
  TColonnes colonnes_;
  Glib::RefPtr<Gtk::ListStore> modeles_;
  std::array<Gtk::Container*, 4> pages_{};
  Gtk::HBox casesPersonnes_;  // gbPerSin and gbPerPlu
  Gtk::VBox disposition_;
  TSuiviDeplacements suivi_;
};
