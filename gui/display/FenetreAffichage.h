// What the three display windows share: the option tool bars (service, sentence form,
// pronouns, voice, auxiliary) and their function keys, the display menu, the placement
// with the window that opened them, and the new conjugation after a change of voice,
// auxiliary or pronoun gender.
#pragma once

#include <string>

#include "app/FichierParametres.h"
#include "base/Categories.h"
#include "gui/display/ImagesOutils.h"
#include "gui/display/MenuAffichage.h"
#include "gui/platform/Fenetre.h"
#include "gui/platform/SuiviDeplacements.h"

extern const char* const rshintquittervb;
extern const char* const rshintinfovb;
extern const char* const rsh_changergenre;
extern const char* const rsh_changerordrepronom;

// The hints of the option buttons; the tense window adds their keys.
struct TIndicesOptions {
  std::string Quitter, InfoVb;
  std::string Formes[4];
  std::string Genre, Ordre;
  std::string Voix[3];
  std::string Avoir, Etre;
};
// Built on first use: the voice names come from another module's tables.
const TIndicesOptions& IndicesOptions(bool avecTouches);

class TFenetreAffichage : public TFenetre {
 public:
  // The window the display follows: the selection window, or the main window when the
  // reverse lookup asked for the display.
  TFenetre* FenetreRattachee = nullptr;

  Gtk::HBox pnlService, pnlForme, pnlPronom, pnlVoix, pnlAuxiliaire;
  Gtk::Toolbar tlbrService, tbrForme, tbrPronom, tbrVoix, tbrAuxiliaire;
  Gtk::ToolButton tlbtQuitter;
  Gtk::ToggleToolButton tlbtInfoVb;
  Gtk::ToggleToolButton tlbtAffirmative, tlbtNegative, tlbtInterrogative, tlbtInterroNegative;
  Gtk::ToggleToolButton tlbtGenrePronom, tlbtOrdrePronom;
  Gtk::ToggleToolButton tlbtActif, tlbtPassif, tlbtPronominal;
  Gtk::ToggleToolButton tlbtAvoir, tlbtEtre;
  TMenuAffichage PopupShowDes;

 protected:
  TFenetreAffichage(const char* titre, int contexteAide, const TIndicesOptions& indices);

  // ConfigurerOptions for VerbeCourant: which panels and buttons show, and ElisionVerbe.
  void ConfigurerOptions();
  // The down state of every option button from the shared state.
  void MontrerEtats();
  // Sets the button's state without running its handler.
  void Enfoncer(Gtk::ToggleToolButton& bouton, bool enfonce);

  void ClickVoix(TVoix voix);
  void ClickAux(TAuxiliaire aux);
  void ClickGenrePronom();
  void ClickOrdre();
  void PopupItemShowDesClick(TDisplayConjugation affichage);
  // A right-button press on the window's background opens the display menu.
  void OuvrirMenuSurClicDroit(Gtk::Widget& controle);

  // The window's own part: what a new conjugation or a new order redisplays, the form
  // buttons' states, a form button, the information box, and where Ctrl+M opens the menu.
  virtual void Rafraichir() = 0;
  virtual void RafraichirOrdre() = 0;
  virtual void EtatsFormes() = 0;
  virtual void clkForme(TForme forme) = 0;
  virtual void ExInfoVb() = 0;
  virtual Gtk::Widget& CoinMenu() = 0;

  bool ApercuTouche(GdkEventKey* touche) override;
  void on_show() override;
  bool on_configure_event(GdkEventConfigure* evenement) override;

  bool ElisionVerbe = false;

 private:
  void Outil(Gtk::Toolbar& barre, Gtk::ToolButton& bouton, TImageOutil image, const std::string& indice);
  bool miseAJour_ = false;
  TSuiviDeplacements suivi_;
};
