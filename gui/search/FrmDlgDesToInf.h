// The reverse lookup window TFrmDesToInf: a conjugated form typed by the user, the
// infinitives it belongs to, the detail lines of the one selected coloured by voice, and
// its conjugation through the selection window's validation.
#pragma once

#include <string>
#include <vector>

#include "base/Typographie.h"
#include "gui/display/MenuAffichage.h"
#include "gui/platform/BarreCaracteres.h"
#include "gui/platform/Fenetre.h"
#include "gui/platform/SuiviDeplacements.h"

extern const char* const rslbdetail;
extern const char* const rslbnodetail;

class TFrmDesToInf : public TFenetre {
 public:
  TFrmDesToInf();
  ~TFrmDesToInf() override;

  // The window that opened it (the main window): it is centred on it and moves it along.
  TFenetre* FenetreAppelante = nullptr;

  // The closing's emptying: the entry, the results, the details and the search lists.
  void Vider();

  // What a user sees: the infinitives listed, the one selected, the detail lines.
  std::vector<std::string> Resultats() const;
  std::string ResultatSelectionne();
  std::vector<std::string> LignesDetail();
  bool DetailsVisibles() const { return defilementResultat_.get_visible(); }

  Gtk::EventBox pnlScreen;
  Gtk::EventBox pnlEdition;
  Gtk::Label lbForme{TexteAffiche("Forme conjuguée :")};
  Gtk::Entry EdDesToSearch;
  Gtk::Toolbar tlbToolsSpecialChars;
  Gtk::ToolButton tlbbtnSpecialChars;
  TBarreCaracteres clbSpecialChars;
  Gtk::TreeView LstBInf;
  Gtk::Button btnSearch{"_Rechercher", true};
  Gtk::Button btnConjugue{"_Conjuguer", true};
  Gtk::Button btnDetail;
  Gtk::Button btnCancel{"_Quitter", true};
  Gtk::TextView redResult;
  TMenuAffichage PopupShowDes;

 protected:
  bool ApercuTouche(GdkEventKey* touche) override;
  void on_show() override;
  void on_hide() override;
  bool on_configure_event(GdkEventConfigure* evenement) override;

 private:
  void btnSearchClick();
  void ViderResultats();
  // Selects the first result and shows its details; "Conjuguer" only while there are results.
  void SelectionnerPremier();
  void AfficherDetails(int resultat);
  void btnDetailClick();
  void btnConjugueClick();
  // Centred on the window; the main window's offset is taken again.
  void Centrer(Gtk::Window& reference);

  struct TColonnes : Gtk::TreeModelColumnRecord {
    TColonnes() { add(Infinitif); }
    Gtk::TreeModelColumn<Glib::ustring> Infinitif;
  } colonnes_;
  Glib::RefPtr<Gtk::ListStore> modele_;
  Gtk::ScrolledWindow defilementListe_, defilementResultat_;
  Gtk::VBox disposition_;
  // The main window's place from this window's.
  TSuiviDeplacements suivi_;  // the main window follows
  bool selectionParProgramme_ = false;
};

extern TFrmDesToInf* FrmDesToInf;
