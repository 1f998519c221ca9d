// What the three display windows share.
#include "gui/display/FenetreAffichage.h"

#include <gdk/gdkkeysyms.h>

#include <algorithm>

#include "base/Libelles.h"
#include "conjugation/ChoixVerbe.h"
#include "conjugation/FlechirVerbe.h"
#include "display/OptionsAffichage.h"
#include "gui/platform/Placement.h"
#include "gui/search/FrmDlgDesToInf.h"
#include "lexicon/DescriptionVerbe.h"

const char* const rshintquittervb = "Quitter";
const char* const rshintinfovb = "Caractéristiques du verbe";
const char* const rsh_changergenre = "Changer le genre";
const char* const rsh_changerordrepronom = "Changer l'ordre des personnes";

// Each table is a function-local static, built the first time it is asked for, and the returned
// reference stays valid afterwards. The hint for the affirmative shows no key in either table,
// although F10 selects it in ApercuTouche.
const TIndicesOptions& IndicesOptions(bool avecTouches) {
  static const TIndicesOptions avec = {
      std::string(rshintquittervb) + " (Alt+Q)",
      std::string(rshintinfovb) + " (Alt+V)",
      {"forme affirmative", "forme négative (F7)", "forme interrogative (F8)", "forme interronégative (F9)"},
      std::string(rsh_changergenre) + " (F11)",
      std::string(rsh_changerordrepronom) + " (F12)",
      {LibellesVoix[vActive] + " (F4)", LibellesVoix[vPassive] + " (F5)", LibellesVoix[vPronominale] + " (F6)"},
      "avoir (F2)",
      "être (F3)",
  };
  static const TIndicesOptions sans = {
      rshintquittervb,
      rshintinfovb,
      {"forme affirmative", "forme négative", "forme interrogative", "forme interronégative"},
      rsh_changergenre,
      rsh_changerordrepronom,
      {"voix " + LibellesVoix[vActive], "voix " + LibellesVoix[vPassive], "voix " + LibellesVoix[vPronominale]},
      "auxiliaire avoir",
      "auxiliaire être",
  };
  return avecTouches ? avec : sans;
}

namespace {

// The conjugation of the verb again, in the voice in force (the passive after the active).
void Reconjuguer() { ConjuguerDansLaVoix(VerbeCourant, VoixCourante); }

}  // namespace

// The display menu calls back PopupItemShowDesClick with the chosen display.
TFenetreAffichage::TFenetreAffichage(const char* titre, int contexteAide, const TIndicesOptions& indices)
    : PopupShowDes([this](TDisplayConjugation a) { PopupItemShowDesClick(a); }) {
  set_title(titre);
  set_resizable(false);
  set_skip_taskbar_hint(true);
  HelpContext = contexteAide;

  Outil(tlbrService, tlbtQuitter, imgQuitter, indices.Quitter);
  Outil(tlbrService, tlbtInfoVb, imgInfoVerbe, indices.InfoVb);
  // The index f is cast to TForme in the handler, so this array must follow the enumeration's
  // order: index 1 is the negative, which ApercuTouche also reaches with F7.
  const std::pair<Gtk::ToggleToolButton*, TImageOutil> formes[] = {{&tlbtAffirmative, imgAffirmative},
                                                                   {&tlbtNegative, imgNegative},
                                                                   {&tlbtInterrogative, imgInterrogative},
                                                                   {&tlbtInterroNegative, imgInterroNegative}};
  for (int f = 0; f < 4; ++f) {
    Outil(tbrForme, *formes[f].first, formes[f].second, indices.Formes[f]);
    // Every toggle handler tests miseAJour_, so a state set through Enfoncer does not run the
    // click again.
    formes[f].first->signal_toggled().connect([this, f] {
      if (!miseAJour_) clkForme(static_cast<TForme>(f));
    });
  }
  Outil(tbrPronom, tlbtGenrePronom, imgGenre, indices.Genre);
  tbrPronom.append(*Gtk::manage(new Gtk::SeparatorToolItem));
  Outil(tbrPronom, tlbtOrdrePronom, imgOrdre, indices.Ordre);
  // As with the forms, the index v is cast to TVoix, so the order active, passive, pronominal must
  // match the enumeration.
  const std::pair<Gtk::ToggleToolButton*, TImageOutil> voix[] = {
      {&tlbtActif, imgActif}, {&tlbtPassif, imgPassif}, {&tlbtPronominal, imgPronominal}};
  for (int v = 0; v < 3; ++v) {
    Outil(tbrVoix, *voix[v].first, voix[v].second, indices.Voix[v]);
    voix[v].first->signal_toggled().connect([this, v] {
      if (!miseAJour_) ClickVoix(static_cast<TVoix>(v));
    });
  }
  Outil(tbrAuxiliaire, tlbtAvoir, imgAvoir, indices.Avoir);
  Outil(tbrAuxiliaire, tlbtEtre, imgEtre, indices.Etre);

  // The quit button is a plain button; every other option is a toggle whose pressed state
  // MontrerEtats keeps in step with the shared state.
  tlbtQuitter.signal_clicked().connect([this] { Fermer(); });
  tlbtInfoVb.signal_toggled().connect([this] {
    if (!miseAJour_) ExInfoVb();
  });
  tlbtGenrePronom.signal_toggled().connect([this] {
    if (!miseAJour_) ClickGenrePronom();
  });
  tlbtOrdrePronom.signal_toggled().connect([this] {
    if (!miseAJour_) ClickOrdre();
  });
  tlbtAvoir.signal_toggled().connect([this] {
    if (!miseAJour_) ClickAux(auxAvoir);
  });
  tlbtEtre.signal_toggled().connect([this] {
    if (!miseAJour_) ClickAux(auxEtre);
  });

  const std::pair<Gtk::HBox*, Gtk::Toolbar*> panneaux[] = {{&pnlService, &tlbrService},
                                                           {&pnlForme, &tbrForme},
                                                           {&pnlPronom, &tbrPronom},
                                                           {&pnlVoix, &tbrVoix},
                                                           {&pnlAuxiliaire, &tbrAuxiliaire}};
  // set_no_show_all keeps a later show_all_children of a subclass from showing panels and bars
  // that ConfigurerOptions hides; each one is shown here once so it starts out visible.
  for (auto [panneau, barre] : panneaux) {
    barre->set_toolbar_style(Gtk::TOOLBAR_ICONS);
    barre->set_show_arrow(false);
    barre->set_icon_size(Gtk::ICON_SIZE_LARGE_TOOLBAR);
    panneau->pack_start(*barre, Gtk::PACK_SHRINK);
    panneau->set_no_show_all(true);
    barre->set_no_show_all(true);
    barre->show();
    panneau->show();
  }
  AppliquerSansEchelle(*this);
}

// The hint becomes both the label, not drawn because the bars show icons only, and the tooltip,
// and it is also given to DefinirIndice on the button's child.
void TFenetreAffichage::Outil(Gtk::Toolbar& barre, Gtk::ToolButton& bouton, TImageOutil image,
                              const std::string& indice) {
  bouton.set_icon_widget(ImageOutil(image));
  bouton.set_label(indice);
  bouton.set_tooltip_text(indice);
  DefinirIndice(*bouton.get_child(), indice);
  bouton.show_all();
  barre.append(bouton);
}

// The flag is restored to its earlier value, not cleared, so a call made from inside a guarded
// handler leaves the outer guard in place.
void TFenetreAffichage::Enfoncer(Gtk::ToggleToolButton& bouton, bool enfonce) {
  const bool avant = miseAJour_;
  miseAJour_ = true;
  bouton.set_active(enfonce);
  miseAJour_ = avant;
}

void TFenetreAffichage::ConfigurerOptions() {
  const TEtatOptions e = EtatOptions(VerbeCourant);
  pnlAuxiliaire.set_visible(e.PanneauAuxiliaire);
  // The voice panel shows only when both the panel and the bar are allowed; ApercuTouche tests the
  // same pair before acting on F4 to F6.
  pnlVoix.set_visible(e.PanneauVoix && e.BarreVoix);
  tbrVoix.set_visible(e.BarreVoix);
  pnlPronom.set_visible(e.PanneauPronom);
  // The passive and pronominal buttons are hidden and made insensitive together; F5 and F6 check
  // the sensitivity.
  tlbtPassif.set_visible(e.PassifDisponible);
  tlbtPassif.set_sensitive(e.PassifDisponible);
  tlbtPronominal.set_visible(e.PronominalDisponible);
  tlbtPronominal.set_sensitive(e.PronominalDisponible);
  tlbtOrdrePronom.set_visible(e.OrdreVisible);
  tlbtGenrePronom.set_visible(e.GenreVisible);
  // ElisionVerbe is kept for TDataCnj and for the information box.
  ElisionVerbe = e.Elision;
  MontrerEtats();
}

void TFenetreAffichage::MontrerEtats() {
  Enfoncer(tlbtActif, VoixCourante == vActive);
  Enfoncer(tlbtPassif, VoixCourante == vPassive);
  Enfoncer(tlbtPronominal, VoixCourante == vPronominale);
  // Outside the active voice the compound tenses take être.
  const bool actif = VoixCourante == vActive;
  tlbtAvoir.set_visible(actif);
  Enfoncer(tlbtAvoir, actif && VerbeCourant.Param.Auxiliaire == auxAvoir);
  // Être is read back as the opposite of avoir's pressed state: in the passive, actif is false,
  // avoir is hidden and released, so être shows pressed.
  Enfoncer(tlbtEtre, !tlbtAvoir.get_active());
  // The gender button is down when GenrePronom is 3, the value that ClickGenrePronom alternates
  // with 0.
  Enfoncer(tlbtGenrePronom, GenrePronom == 3);
  // The order button is down when OrdrePronoms is false.
  Enfoncer(tlbtOrdrePronom, !OrdrePronoms);
  EtatsFormes();
}

// Clicking the voice already in force releases its toggle; MontrerEtats then presses it again, so
// one voice button always stays down.
void TFenetreAffichage::ClickVoix(TVoix voix) {
  if (voix != VoixCourante) {
    ConjuguerDansLaVoix(VerbeCourant, voix);
    Rafraichir();
  }
  MontrerEtats();
}

// Outside the active voice, or with the same auxiliary, nothing is conjugated again; MontrerEtats
// only restores the buttons.
void TFenetreAffichage::ClickAux(TAuxiliaire aux) {
  if (VoixCourante == vActive && VerbeCourant.Param.Auxiliaire != aux) {
    VerbeCourant.Param.Auxiliaire = aux;
    Reconjuguer();
    Rafraichir();
  }
  MontrerEtats();
}

void TFenetreAffichage::ClickGenrePronom() {
  // The pronoun gender changes the conjugated forms, so the conjugation is redone before the
  // display.
  GenrePronom = GenrePronom == 3 ? 0 : 3;
  Reconjuguer();
  Rafraichir();
  MontrerEtats();
}

// The order of the persons changes only the display, so no new conjugation is needed.
void TFenetreAffichage::ClickOrdre() {
  OrdrePronoms = !OrdrePronoms;
  RafraichirOrdre();
  MontrerEtats();
}

// The choice is stored in ParamGeneral.Affichage; only a display mode different from the one in
// force closes this window, and the same mode leaves it open.
void TFenetreAffichage::PopupItemShowDesClick(TDisplayConjugation affichage) {
  const TDisplayConjugation avant = ParamGeneral.Affichage;
  ParamGeneral.Affichage = affichage;
  if (affichage != avant) Fermer();
}

void TFenetreAffichage::OuvrirMenuSurClicDroit(Gtk::Widget& controle) {
  controle.add_events(Gdk::BUTTON_PRESS_MASK);
  controle.signal_button_press_event().connect([this](GdkEventButton* e) {
    // Only a single press of button 3 opens the menu; double presses and other buttons go on to
    // the widget.
    if (e->type != GDK_BUTTON_PRESS || e->button != 3) return false;
    PopupShowDes.Ouvrir(e);
    return true;
  });
}

bool TFenetreAffichage::ApercuTouche(GdkEventKey* touche) {
  const guint k = touche->keyval;
  const bool alt = touche->state & GDK_MOD1_MASK;
  // Escape and Alt+Q close the window before ToucheQuitter and the function keys are tried.
  if (k == GDK_Escape || (alt && gdk_keyval_to_lower(k) == GDK_q)) {
    Fermer();
    return true;
  }
  if (ToucheQuitter(touche)) return true;
  if (EstControle(touche, GDK_m)) {
    PopupShowDes.OuvrirSur(CoinMenu());
    return true;
  }
  if (alt && gdk_keyval_to_lower(k) == GDK_v) {
    ExInfoVb();
    return true;
  }
  // The function keys act only on the options the verb offers.
  const bool voix = pnlVoix.get_visible() && tbrVoix.get_visible();
  // Each function key is consumed even when its option is hidden or disabled, so it reaches
  // nothing else in the window.
  switch (k) {
    case GDK_F2:
    case GDK_F3:
      if (pnlAuxiliaire.get_visible()) ClickAux(k == GDK_F2 ? auxAvoir : auxEtre);
      return true;
    case GDK_F4:
      if (voix) ClickVoix(vActive);
      return true;
    case GDK_F6:
      if (voix && tlbtPronominal.get_sensitive()) ClickVoix(vPronominale);
      return true;
    case GDK_F5:
      if (voix && tlbtPassif.get_sensitive()) ClickVoix(vPassive);
      return true;
    case GDK_F7:
    case GDK_F8:
    case GDK_F9:
    case GDK_F10:
      // F7 to F9 select forms 1 to 3 by offset: F8 gives 8 - 7 + 1 = 2, the interrogative; F10
      // returns to the affirmative.
      if (pnlForme.get_visible()) clkForme(k == GDK_F10 ? fAffirmative : static_cast<TForme>(k - GDK_F7 + 1));
      return true;
    case GDK_F11:
      if (pnlPronom.get_visible() && tlbtGenrePronom.get_visible()) ClickGenrePronom();
      return true;
    case GDK_F12:
      if (pnlPronom.get_visible() && tlbtOrdrePronom.get_visible()) ClickOrdre();
      return true;
    default:
      return false;
  }
}

void TFenetreAffichage::on_show() {
  set_title(TexteNouvelleOrthographe(get_title().raw()));
  PlacerSurPrincipale(*this);
  // The larger displays stay on the screen, whatever the main window's place.
  int gauche = 0, haut = 0, largeur = 0, hauteur = 0;
  get_position(gauche, haut);
  get_size(largeur, hauteur);
  const Glib::RefPtr<Gdk::Screen> ecran = get_screen();
  // Example: on a screen 1280 wide, a window 700 wide placed at 900 moves to 580; a negative
  // position becomes 0.
  move(std::max(0, std::min(gauche, ecran->get_width() - largeur)),
       std::max(0, std::min(haut, ecran->get_height() - hauteur)));
  TFenetre::on_show();
  // The selection window stays under the display (and the main window under it).
  suivi_.Commencer(*this, FenetreRattachee != FenetrePrincipale() ? FenetreRattachee : nullptr,
                   TRegleSuivi::AuMemeCoin);
}

bool TFenetreAffichage::on_configure_event(GdkEventConfigure* evenement) {
  // The base handler runs first, then suivi_ is told of the window's new place.
  const bool resultat = TFenetre::on_configure_event(evenement);
  suivi_.Suivre(*this);
  // The reverse lookup asked for this display: it stays centred on it.
  if (FenetreRattachee && FenetreRattachee == FenetrePrincipale() && get_visible() && FrmDesToInf &&
      FrmDesToInf->get_visible())
    CentrerSur(*FrmDesToInf, this);
  return resultat;
}
