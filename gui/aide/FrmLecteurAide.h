// The help viewer's window: the table of contents and the search beside the page, Back and
// Forward, links that open their page.
#pragma once

#include <string>

#include "gui/aide/RenduAide.h"
#include "gui/platform/Fenetre.h"
#include "help/FichierChm.h"
#include "help/NavigationAide.h"
#include "help/RechercheAide.h"

extern const char* const rstitrelecteur;         // "Aide de Tarnel"
extern const char* const rsmesspageintrouvable;  // "La page %S est introuvable dans le fichier d'aide."
extern const char* const rsmessfichieraideillisible;
extern const char* const rsmessaucunresultat;

class TFrmLecteurAide : public TFenetre {
 public:
  TFrmLecteurAide();

  // False when the file cannot be read as a compiled help file.
  bool Ouvrir(const std::string& fichier);
  // Shows a page of the file ("/Consulter.htm", "/Mode.htm#x"), or its first page for an
  // empty text; it becomes the current page of Back and Forward.
  void Afficher(const std::string& page);
  // The search pane, its field focused.
  void MontrerRecherche();
  // Opens the target of a link of the page shown (as the page writes it); false for an
  // address outside the help file, which is not opened.
  bool SuivreLien(const std::string& lien);

  const std::string& PageCourante() const { return navigation_.Courante(); }
  std::string TitrePage() const { return titre_; }
  Glib::ustring TexteDeLaPage() const { return vuePage.get_buffer()->get_text(); }
  const TRenduAide& Rendu() const { return rendu_; }
  std::vector<std::string> Resultats() const;

  Gtk::ToolButton btnPrecedente{Gtk::Stock::GO_BACK};
  Gtk::ToolButton btnSuivante{Gtk::Stock::GO_FORWARD};
  Gtk::ToolButton btnSommaire{Gtk::Stock::HOME};
  Gtk::Notebook pgcVolet;
  Gtk::TreeView lstSommaire;
  Gtk::Entry edRecherche;
  Gtk::Button btnChercher{"_Chercher", true};
  Gtk::TreeView lstResultats;
  Gtk::TextView vuePage;

 protected:
  bool ApercuTouche(GdkEventKey* touche) override;

 private:
  void ConstruireBarre(Gtk::VBox& disposition);
  void ConstruireVolet();
  void RemplirSommaire();
  // Shows a page without touching the history; false when the file lacks it.
  bool Charger(const std::string& page);
  void Reculer();
  void Avancer();
  void Chercher();
  void MettreAJourBoutons();
  bool SourisSurPage(GdkEventMotion* evenement);
  bool ClicSurPage(GdkEventButton* evenement);

  struct TColonnes : Gtk::TreeModelColumnRecord {
    TColonnes() {
      add(Titre);
      add(Page);
    }
    Gtk::TreeModelColumn<Glib::ustring> Titre;
    Gtk::TreeModelColumn<std::string> Page;
  } colonnes_;
  Glib::RefPtr<Gtk::TreeStore> sommaire_;
  Glib::RefPtr<Gtk::ListStore> resultats_;
  Gtk::Toolbar barre_;
  Gtk::Label lbEtat_;
  Gtk::ScrolledWindow defilementPage_, defilementSommaire_, defilementResultats_;
  TRenduAide rendu_;
  TFichierChm chm_;
  std::string fichier_;
  std::string pageDefaut_;
  std::string titre_;
  TNavigationAide navigation_;
  TIndexAide index_;
  bool selectionParProgramme_ = false;
};
