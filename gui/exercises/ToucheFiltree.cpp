// Typed characters filtered by the keys of an answer field.
#include "gui/exercises/ToucheFiltree.h"

#include "base/Lettres.h"

// «manœuvrer» is in the teaching lists: its forms must be typable.
const std::string& ClavierReponse() {
  static const std::string clavier = ClavierVerbe + "œ";
  return clavier;
}

void FiltrerTouches(Gtk::Entry& champ, std::string clavier) {
  champ.signal_key_press_event().connect(
      [clavier = std::move(clavier)](GdkEventKey* touche) {
        if (touche->state & (GDK_CONTROL_MASK | GDK_MOD1_MASK)) return false;
        const gunichar c = gdk_keyval_to_unicode(touche->keyval);
        if (c < 0x20 || c == 0x7F) return false;  // no character, or a control key
        return !ToucheAutorisee(Glib::ustring(1, c).raw(), clavier);
      },
      false);
}
