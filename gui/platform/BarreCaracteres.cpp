// The special-character bar.
#include "gui/platform/BarreCaracteres.h"

#include "app/UtilsFrm.h"

const char* const rshintspecialchars = "Liste des caractères spéciaux";

TBarreCaracteres::TBarreCaracteres(Gtk::Entry& cible, bool visible) : cible_(cible) {
  set_toolbar_style(Gtk::TOOLBAR_TEXT);
  set_show_arrow(false);
  // One button per letter of LettresSpeciales, in order, so that Bouton(index) returns the button
  // of the letter at that index, for example index 11 for "ç".
  for (const char* lettre : LettresSpeciales) {
    Gtk::ToolButton& bouton = *Gtk::manage(new Gtk::ToolButton(lettre));
    bouton.set_can_focus(false);  // the caret stays in the target entry
    bouton.signal_clicked().connect([this, lettre] { Inserer(lettre); });
    append(bouton);
    boutons_.push_back(&bouton);
  }
  show_all_children();
  // Set after show_all_children, so that a later show_all on the window cannot reveal a hidden
  // bar; only set_visible and Basculer decide whether it shows.
  set_no_show_all(true);
  set_visible(visible);
}

void TBarreCaracteres::Basculer() { set_visible(!get_visible()); }

void TBarreCaracteres::Inserer(const char* lettre) {
  // The caret is read before the text and put back after set_text, which moves it; whatever caret
  // value InsererCaractere leaves is the one restored.
  std::size_t caret = static_cast<std::size_t>(cible_.get_position());
  std::string texte = cible_.get_text();
  InsererCaractere(caret, texte, lettre);
  cible_.set_text(texte);
  cible_.set_position(static_cast<int>(caret));
}
