// The variant window.
#include "gui/display/FrmVbSelMorph.h"

#include <gdk/gdkkeysyms.h>

#include "base/Typographie.h"
#include "conjugation/FlechirVerbe.h"
#include "display/SelectionVerbe.h"
#include "gui/platform/LigneStatut.h"
#include "gui/platform/Placement.h"
#include "lexicon/DescriptionVerbe.h"

// The default status line text, set again on each show.
const char* const rsmesslignestatutselmorph = "Choisissez la forme qui vous convient.";

TFrmSelMorph::TFrmSelMorph() {
  set_title("Choix morphologique");
  set_resizable(false);
  set_type_hint(Gdk::WINDOW_TYPE_HINT_DIALOG);
  set_skip_taskbar_hint(true);
  HelpContext = 5;
  Label1.set_mnemonic_widget(cbVerbe);
  Gtk::HBox& choix = *Gtk::manage(new Gtk::HBox(false, 8));
  choix.set_border_width(10);
  choix.pack_start(Label1, Gtk::PACK_SHRINK);
  choix.pack_start(cbVerbe, Gtk::PACK_EXPAND_WIDGET);
  Gtk::Frame& cadre = *Gtk::manage(new Gtk::Frame);
  cadre.set_border_width(8);
  cadre.add(choix);
  Gtk::HButtonBox& boutons = *Gtk::manage(new Gtk::HButtonBox(Gtk::BUTTONBOX_END, 8));
  boutons.set_border_width(8);
  boutons.pack_start(btnValidate);
  boutons.pack_start(btnCancel);
  btnValidate.set_can_default(true);
  btnValidate.signal_clicked().connect([this] { btnValidateClick(); });
  btnCancel.signal_clicked().connect([this] { Fermer(mrCancel); });
  disposition_.pack_start(cadre, Gtk::PACK_SHRINK);
  disposition_.pack_start(boutons, Gtk::PACK_SHRINK);
  disposition_.pack_start(CadrerLigneStatut(LigneStatut), Gtk::PACK_SHRINK);
  add(disposition_);
  set_size_request(380, -1);
  show_all_children();
  set_default(btnValidate);
  if (get_screen()->get_resolution() == 96) AppliquerSansEchelle(*this);
}

// The dialog is centred before the base show. The list is then refilled from
// ChoixMorphologiques(VerbeCourant) each time, so it always holds the current verb's choices, with
// the first one selected.
void TFrmSelMorph::on_show() {
  CentrerSur(*this);
  TFenetre::on_show();
  LigneStatut.set_text(TexteAffiche(rsmesslignestatutselmorph));
  // Clearing first keeps the choices of an earlier verb from piling up.
  cbVerbe.clear_items();
  for (std::string_view article : ChoixMorphologiques(VerbeCourant)) cbVerbe.append_text(std::string(article));
  cbVerbe.set_active(0);
  cbVerbe.grab_focus();
}

void TFrmSelMorph::btnValidateClick() {
  // The active row number is passed as the choice, so the list's order must match the numbering
  // ChoisirConjugaison expects, with row 0 as the first form.
  ChoisirConjugaison(VerbeCourant, cbVerbe.get_active_row_number());
  Fermer(mrOk);
}

bool TFrmSelMorph::ApercuTouche(GdkEventKey* touche) {
  // The quit key is checked before any other key.
  if (ToucheQuitter(touche)) return true;
  if (touche->keyval == GDK_Escape) {
    // Escape cancels, like the Annuler button.
    Fermer(mrCancel);
    return true;
  }
  // Enter validates, also from the drop-down list.
  if (touche->keyval == GDK_Return || touche->keyval == GDK_KP_Enter) {
    btnValidateClick();
    return true;
  }
  return false;
}
