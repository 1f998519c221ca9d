// The conjugation by mood window.
#include "gui/display/FrmFlexionMode.h"

#include <gdk/gdkkeysyms.h>

#include "base/Libelles.h"
#include "display/SelectionVerbe.h"
#include "gui/display/Memo.h"

// Set to the window by its constructor and null before that, so code that reaches the window
// through this pointer needs the window built first.
TFrmFlexMode* FrmFlexMode = nullptr;

namespace {

constexpr const char* PoliceMemo = "Sans 9";

// These set the size and spacing of the fixed layout. The boxes go in two columns of four, so
// column c starts at x = 6 + c × 381 and row r at y = 2 + r × 127.
constexpr int LargeurBoite = 375;
constexpr int HauteurBoite = 125;
constexpr int Marge = 6;
constexpr int Ecart = 2;

// The mood keys with Alt: I, S, C, M, N, P for the indicative .. the participle.
constexpr guint ToucheMode[NbModes] = {GDK_i, GDK_s, GDK_c, GDK_m, GDK_n, GDK_p};
// Indexed by TMode, like ToucheMode and LibellesModes, so button m gets the icon, label and Alt
// key of mood m.
constexpr TImageOutil ImageMode[NbModes] = {imgIndicatif, imgSubjonctif, imgConditionnel,
                                            imgImperatif, imgInfinitif,  imgParticipe};

}  // namespace

TFrmFlexMode::TFrmFlexMode() : TFenetreTableau("Conjugaison par mode", 67) {
  FrmFlexMode = this;
  tbrMode.set_toolbar_style(Gtk::TOOLBAR_ICONS);
  tbrMode.set_show_arrow(false);
  for (int m = 0; m < NbModes; ++m) {
    Gtk::ToggleToolButton& bouton = tlbtModes[static_cast<std::size_t>(m)];
    bouton.set_icon_widget(ImageOutil(ImageMode[m]));
    bouton.set_label(LibellesModes[m]);
    bouton.set_tooltip_text(LibellesModes[m]);
    DefinirIndice(*bouton.get_child(), LibellesModes[m]);
    // Any user toggle of button m, on or off, asks for mood m. AfficherMode then presses only that
    // button, so clicking the pressed button leaves it pressed. The miseAJourMode_ flag keeps
    // those programmatic presses from calling back in.
    bouton.signal_toggled().connect([this, m] {
      if (!miseAJourMode_) ExChangerMode(static_cast<TMode>(m));
    });
    tbrMode.append(bouton);
  }
  pnlMode.pack_start(tbrMode, Gtk::PACK_SHRINK);
  for (Gtk::HBox* panneau : {&pnlService, &pnlMode, &pnlForme, &pnlPronom, &pnlVoix, &pnlAuxiliaire})
    pnlButtons.pack_start(*panneau, Gtk::PACK_SHRINK, 2);
  pnlButtons.set_size_request(-1, 40);
  OuvrirMenuSurClicDroit(pnlScreen);

  for (int b = 0; b < NbBoitesMode; ++b) {
    const auto i = static_cast<std::size_t>(b);
    gpTemps[i].set_label(LegendesBoitesMode[i]);
    gpTemps[i].set_name("gpTemps" + std::to_string(b + 1));
    gpTemps[i].set_size_request(LargeurBoite, HauteurBoite);
    // The boxes fill the two columns top to bottom. For b = 5, column 1 and row 1 give x = 6 + 381
    // = 387 and y = 2 + 127 = 129.
    const int colonne = b / 4, rang = b % 4;
    pnlTemps.put(gpTemps[i], Marge + colonne * (LargeurBoite + Marge), Ecart + rang * (HauteurBoite + Ecart));
  }
  for (int k = 0; k < NbBoitesMode; ++k) {
    Gtk::TextView& memo = memTemps[static_cast<std::size_t>(k)];
    PreparerMemo(memo, PoliceMemo);
    memo.set_name("memTemps" + std::to_string(k + 1));
    Gtk::ScrolledWindow& defilement = DefilementMemo(memo, Gtk::POLICY_AUTOMATIC);
    defilement.set_size_request(355, 100);
    // The memos hold their six lines: nothing scrolls them away.
    memo.signal_key_press_event().connect(
        [](GdkEventKey* touche) {
          // The handler is connected before the default one, so returning true swallows these
          // keys. Enter then inserts no line, and the moving keys cannot scroll.
          return touche->keyval == GDK_Return || touche->keyval == GDK_KP_Enter || touche->keyval == GDK_Page_Down ||
                 touche->keyval == GDK_End || touche->keyval == GDK_Right || touche->keyval == GDK_Down;
        },
        false);
    // BoiteDuMemo maps memo k to its box, which need not be box k. ExChangerMode uses the same
    // mapping to hide boxes.
    gpTemps[static_cast<std::size_t>(BoiteDuMemo(k))].add(defilement);
  }
  // The x argument works out to 2 × 375 + 3 × 6 − 338 = 430.
  CreerPanneau(pnlTemps, 2 * LargeurBoite + 3 * Marge - 338, Ecart);

  // Four panels of one width, the widest text's at least: «Forme interronégative» is never cut.
  Gtk::HBox& statut = *Gtk::manage(new Gtk::HBox(true, 2));
  for (Gtk::Label& panneau : StatusBar1) {
    Gtk::Frame& cadre = *Gtk::manage(new Gtk::Frame);
    cadre.set_shadow_type(Gtk::SHADOW_IN);
    panneau.set_alignment(0, 0.5);
    cadre.add(panneau);
    statut.pack_start(cadre, Gtk::PACK_SHRINK);
  }
  disposition_.pack_start(pnlButtons, Gtk::PACK_SHRINK);
  disposition_.pack_start(pnlTemps, Gtk::PACK_EXPAND_WIDGET);
  disposition_.pack_start(statut, Gtk::PACK_SHRINK);
  pnlScreen.add(disposition_);
  add(pnlScreen);
  show_all_children();
}

void TFrmFlexMode::Preparer() {
  memTemps[0].grab_focus();
  // This must run before the size is read, so the request is measured with all boxes shown. Fixing
  // that request keeps pnlTemps from shrinking when another mood hides boxes.
  ExChangerMode(ModeInd);
  // The indicative shows every box: its size is kept for the moods that show fewer.
  const Gtk::Requisition taille = pnlTemps.size_request();
  pnlTemps.set_size_request(taille.width, taille.height);
}

void TFrmFlexMode::ExChangerMode(TMode mode) {
  const TModeAffiche& m = ModesAffiches[mode];
  for (int k = 0; k < NbBoitesMode; ++k)
    gpTemps[static_cast<std::size_t>(BoiteDuMemo(k))].set_visible(m.Memos[static_cast<std::size_t>(k)].has_value());
  gpTemps[4].set_label(m.Legende5);
  // Without a sixth legend, the sixth box keeps the label it had before.
  if (m.Legende6) gpTemps[5].set_label(m.Legende6);
  AfficherMode(mode);
}

void TFrmFlexMode::AfficherMode(TMode mode) {
  // This reads the shared TableConjugaisonCopie, which must hold a table while the window is
  // shown. TFrmSelVb::AfficherConjugaison fills it for the whole display loop.
  ModeAffiche = mode;
  const TModeAffiche& m = ModesAffiches[mode];
  for (int k = 0; k < NbBoitesMode; ++k) {
    const auto t = m.Memos[static_cast<std::size_t>(k)];
    if (!t) continue;  // the memos of hidden boxes keep their text
    TLignesMemo lignes = LignesMemo(*TableConjugaisonCopie, *t);
    if (*t == TpIndPre) AjouterVariantesPresent(*TableConjugaisonCopie, lignes);
    if (*t == TpImpPre) AjouterVariantesImperatif(lignes);
    EcrireLignes(memTemps[static_cast<std::size_t>(k)], lignes);
  }
  // set_active fires the toggled signals. The flag makes their handlers skip ExChangerMode, which
  // would otherwise call back here.
  miseAJourMode_ = true;
  for (int i = 0; i < NbModes; ++i) tlbtModes[static_cast<std::size_t>(i)].set_active(i == mode);
  miseAJourMode_ = false;
  AfficherStatut();
}

void TFrmFlexMode::AfficherStatut() {
  // Four texts come back, one per status panel, in panel order.
  const std::array<std::string, 4> textes = TextesStatut(ModeAffiche);
  for (std::size_t i = 0; i < textes.size(); ++i) StatusBar1[i].set_text(textes[i]);
}

// Alt with I, S, C, M, N or P picks a mood through the same path as its tool button. Any other key
// returns false and is left unhandled here.
bool TFrmFlexMode::ToucheAlt(guint touche) {
  for (int m = 0; m < NbModes; ++m)
    if (ToucheMode[m] == touche) {
      ExChangerMode(static_cast<TMode>(m));
      return true;
    }
  return false;
}
