// The filtered entry.
#include "gui/platform/SaisieFiltree.h"

#include <memory>

void FiltrerSaisie(Gtk::Entry& saisie, std::function<Glib::ustring(const Glib::ustring&)> filtre) {
  auto enInsertion = std::make_shared<bool>(false);  // the filtered text passes as it is
  saisie.signal_insert_text().connect(
      [&saisie, filtre = std::move(filtre), enInsertion](const Glib::ustring& texte, int* position) {
        // The filtered text re-inserted below raises insert_text again; the flag lets it through
        // without filtering it a second time.
        if (*enInsertion) return;
        const Glib::ustring admis = filtre(texte);
        if (admis == texte) return;
        // Connected before the default handler, so stopping the emission keeps the original text
        // out of the entry; an empty result inserts nothing.
        g_signal_stop_emission_by_name(saisie.gobj(), "insert_text");
        if (admis.empty()) return;
        *enInsertion = true;
        // GTK takes the length in bytes, and insert_text moves *position past the text, so the
        // caret ends after the accepted part.
        saisie.insert_text(admis, static_cast<int>(admis.bytes()), *position);
        *enInsertion = false;
      },
      false);
}
