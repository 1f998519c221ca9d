// The verb selection window TFrmSelVb: the list of infinitives with its incremental
// search, the typed verb and its checking, the verb summary, the criteria panel, the
// special-character bar, and the display loop that opens the conjugation windows.
#pragma once

#include <string>
#include <vector>

#include "base/Typographie.h"
#include "gui/display/MenuAffichage.h"
#include "gui/platform/BarreCaracteres.h"
#include "gui/platform/Fenetre.h"
#include "gui/platform/SuiviDeplacements.h"

extern const char* const rsmesslignestatutselverb;
extern const char* const rshintsearchverbcriteria;
extern const char* const rshintsearchselectionverb;
extern const char* const rshintcompleteverblist;

class TFrmSelVb : public TFenetre {
 public:
  TFrmSelVb();

  // BtnValidateClick on behalf of another window, this one staying hidden, for a verb as
  // the list gives it: the display is attached to `appelante`. True when the user asked
  // for the end of the program.
  bool ValiderPourAutreFenetre(TFenetre& appelante, const std::string& infinitif);

  // Refills the list under CriteresRecherche (nothing when they are those applied and the
  // whole list is shown), with its count and the criteria panel.
  void FiltrerListeVerbes();
  void AfficherCriteres();

  // What the list shows, item by item; the selected item, or empty.
  int NombreElements() const { return static_cast<int>(affiches_.size()); }
  std::string Element(int position) const;
  std::string ElementSelectionne();
  std::string TexteLigneStatut() const { return LigneStatut.get_text(); }
  bool ResumeVisible() const { return resume_.get_visible(); }

  Gtk::EventBox pnlScreen;
  Gtk::HBox pnlHaut;
  Gtk::Label lbChoix{TexteAffiche("_Choix :  "), true};
  Gtk::Entry EdSelVerb;
  Gtk::Toolbar tlbSelVerbe;
  Gtk::ToolButton ToolBtSelection, ToolBtListe, ToolBtInfoVerbe, ToolBtGrep, ToolBtSpecialChars;
  TBarreCaracteres clbSpecialChars;
  Gtk::Label Label1{TexteAffiche("_Infinitifs:"), true};
  Gtk::Label lbNbVerbe;
  Gtk::TreeView lstbVerbe;
  Gtk::Button btnValidate{"Valid_er", true};
  Gtk::Button btnQuit{"_Quitter", true};
  Gtk::EventBox pnlVerbe;
  Gtk::Label Label2{TexteAffiche("Groupe:")}, Label3{TexteAffiche("Auxiliaire:")},
      Label4{TexteAffiche("Emploi et note(s):")};
  Gtk::Label ZnGroupe, ZnAux, ZnNotes;
  Gtk::EventBox pnlVerbeRection;
  Gtk::TextView RichEdit1;
  Gtk::EventBox pnlGrep;
  Gtk::Label gLbGroupe, gLbAux, gLbPpInvariable, gLbFrequence, gLbForme;
  std::array<Gtk::Label, 6> gLbAttributs;
  Gtk::Label LigneStatut;
  TMenuAffichage PopUpShowDes;

 protected:
  bool ApercuTouche(GdkEventKey* touche) override;
  void MontrerIndice(const std::string& indice) override;
  bool on_key_release_event(GdkEventKey* touche) override;
  void on_show() override;
  bool on_configure_event(GdkEventConfigure* evenement) override;

 private:
  void FrmActivate();
  void edUTF8KeyPress(const Glib::ustring& texte, int* position);
  void edOnChange();
  void LstBVerbeClick();
  void BtnValidateClick();
  // The summary of the selected verb; `visible` asks for an item in the list's view.
  void MontrerResume(bool visible);
  void CacherResume();
  void ClickToolBtInfoVerbe();
  void ClickToolBtGrep() { pnlGrep.set_visible(!pnlGrep.get_visible()); }
  // The search dialog, and the list refilled under the criteria it returns.
  void SbtSearchClick();
  void WholeListBoxVerb();
  // The list shows these verbs, with their count and the criteria in force.
  void RemplirListe(std::vector<int> indices);
  void Selectionner(int position);
  // The display loop: the window of Affichage, again while the user switches the display.
  void AfficherConjugaison(TFenetre& appelant);

  struct TColonnes : Gtk::TreeModelColumnRecord {
    TColonnes() { add(Infinitif); }
    Gtk::TreeModelColumn<Glib::ustring> Infinitif;
  } colonnes_;
  Glib::RefPtr<Gtk::ListStore> modele_;
  std::vector<int> affiches_;  // indices into ListeVerbes
  std::string ElementClique;
  TFenetre* FenetreAppelante = nullptr;
  bool selectionParProgramme_ = false;
  bool saisieFiltree_ = false;
  Gtk::VBox disposition_;
  TSuiviDeplacements suivi_;  // the main window stays under this one
  Gtk::Fixed zoneDroite_;
  Gtk::EventBox resume_;  // pnlVerbe over pnlVerbeRection, above pnlGrep
  Gtk::ScrolledWindow defilementListe_, defilementRection_;
};

extern TFrmSelVb* FrmSelVb;
