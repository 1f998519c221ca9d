// What the mood and global windows share.
#include "gui/display/FenetreTableau.h"

#include <gdk/gdkkeysyms.h>

#include "conjugation/DataCnj.h"
#include "display/AffichageModes.h"
#include "display/SelectionVerbe.h"
#include "gui/display/BoiteInfoVerbe.h"

TFenetreTableau::TFenetreTableau(const char* titre, int contexteAide)
    : TFenetreAffichage(titre, contexteAide, IndicesOptions(false)) {}

void TFenetreTableau::CreerPanneau(Gtk::Fixed& zone, int x, int y) {
  // The panel's own callback hides it through MontrerInfoVerbe, so the info button is released
  // too.
  pnlInfoVerbe = std::make_unique<TPanneauInfoVerbe>(zone, x, y, [this] { MontrerInfoVerbe(false); });
}

// This reads the global ::FormeAffichee, not a member.
TForme TFenetreTableau::FormeAffichee() { return ::FormeAffichee; }

void TFenetreTableau::ExChangerForme(TForme forme) {
  // Each change of form is rebuilt from the kept copy of the table; ElisionVerbe is set before
  // Construire so the built text follows it.
  TDataCnj data(TableConjugaisonCopie.value());
  data.ElisionVerbe = ElisionVerbe;
  ::FormeAffichee = forme;
  data.Construire(forme);
  EtatsFormes();
  Afficher();
}

void TFenetreTableau::EtatsFormes() {
  // Exactly one form button ends pressed, matching ::FormeAffichee.
  Enfoncer(tlbtAffirmative, ::FormeAffichee == fAffirmative);
  Enfoncer(tlbtNegative, ::FormeAffichee == fNegative);
  Enfoncer(tlbtInterrogative, ::FormeAffichee == fInterrogative);
  Enfoncer(tlbtInterroNegative, ::FormeAffichee == fInterronegative);
}

void TFenetreTableau::MontrerInfoVerbe(bool visible) {
  pnlInfoVerbe->set_sensitive(visible);
  pnlInfoVerbe->set_visible(visible);
  Enfoncer(tlbtInfoVb, visible);
}

void TFenetreTableau::ExInfoVb() {
  MontrerInfoVerbe(!pnlInfoVerbe->get_visible());
  // Filled once per showing, at the first request.
  if (!InfoVerbeRemplie) {
    // The flag is set before the box is filled, so each showing fills it at most once.
    InfoVerbeRemplie = true;
    AfficherInfoVerbe(pnlInfoVerbe->gbInfoVerbe, ElisionVerbe);
  }
}

void TFenetreTableau::on_show() {
  TFenetreAffichage::on_show();
  FrmActivate();
}

// Once per showing: the tag says the window is prepared for the verb.
void TFenetreTableau::FrmActivate() {
  // A nonzero tag means the window is already prepared; on_hide sets it back to 0, except when a
  // quit is requested.
  if (Tag != 0) return;
  Tag = 1;
  ConfigurerOptions();
  Preparer();
  ::FormeAffichee = fAffirmative;
  ExChangerForme(fAffirmative);
  MontrerInfoVerbe(false);
}

void TFenetreTableau::on_hide() {
  MontrerInfoVerbe(false);
  // DemandeQuitter survives the hiding, so the quit request is not lost.
  if (Tag != DemandeQuitter) Tag = 0;
  TFenetreAffichage::on_hide();
}

bool TFenetreTableau::ApercuTouche(GdkEventKey* touche) {
  const bool alt = touche->state & GDK_MOD1_MASK;
  // Alt+Up and Alt+Down move the information panel and are handled before the common keys.
  if (alt && (touche->keyval == GDK_Up || touche->keyval == GDK_Down)) {
    pnlInfoVerbe->tlbtnInfoVerbeUpDownClk();
    return true;
  }
  if (TFenetreAffichage::ApercuTouche(touche)) return true;
  // Every other key with Alt stops here, once the moods have had theirs.
  if (alt) {
    ToucheAlt(gdk_keyval_to_lower(touche->keyval));
    return true;
  }
  return false;
}
