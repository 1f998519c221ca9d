// The sentence-form window.
#include "gui/display/FrmFormePhrase.h"

#include <gdk/gdkkeysyms.h>

#include "gui/display/Couleurs.h"
#include "gui/display/Memo.h"
#include "gui/platform/Placement.h"

TFrmFormeDes::TFrmFormeDes() {
  set_type_hint(Gdk::WINDOW_TYPE_HINT_DIALOG);
  set_skip_taskbar_hint(true);
  PreparerMemo(memFormeVb);
  memFormeVb.set_cursor_visible(true);
  memFormeVb.set_left_margin(8);
  memFormeVb.set_pixels_above_lines(2);
  memFormeVb.modify_text(Gtk::STATE_NORMAL, CouleurGdk(Noir));
  Gras(memFormeVb);
  add(memFormeVb);
  show_all_children();
  if (get_screen()->get_resolution() == 96) AppliquerSansEchelle(*this);
}

bool TFrmFormeDes::ApercuTouche(GdkEventKey* touche) {
  if (ToucheQuitter(touche)) return true;
  // Escape, or the function key the caller stored in ToucheFermeture, closes the window.
  if (touche->keyval == GDK_Escape || touche->keyval == ToucheFermeture) {
    Fermer();
    return true;
  }
  return false;
}

int MontrerFormes(const std::string& titre, TCouleurRvb couleur, guint toucheFermeture,
                  const std::array<std::string, 6>& lignes, const TRectangle& rectangle) {
  TFrmFormeDes fenetre;
  fenetre.ToucheFermeture = toucheFermeture;
  fenetre.set_title(titre);
  // Putting the top at Haut − Hauteur + 20, with a height of Hauteur, places the bottom 20 pixels
  // below the rectangle's top. For example, Haut 400 and Hauteur 150 give a top of 270 and a
  // bottom of 420.
  fenetre.move(rectangle.Gauche, rectangle.Haut - rectangle.Hauteur + 20);
  fenetre.set_default_size(rectangle.Largeur, rectangle.Hauteur);
  fenetre.memFormeVb.modify_base(Gtk::STATE_NORMAL, CouleurGdk(couleur));
  EcrireLignes(fenetre.memFormeVb, lignes);
  // The cursor starts on the first line.
  fenetre.memFormeVb.get_buffer()->place_cursor(fenetre.memFormeVb.get_buffer()->begin());
  // This blocks until the window closes. Tag then tells the caller whether quitting was asked.
  fenetre.MontrerModal();
  return fenetre.Tag;
}
