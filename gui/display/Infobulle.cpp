// Coloured hints.
#include "gui/display/Infobulle.h"

TInfobulle::TInfobulle() : Gtk::Window(Gtk::WINDOW_POPUP) {
  set_type_hint(Gdk::WINDOW_TYPE_HINT_TOOLTIP);
  // The name GTK's own tooltips carry: the theme's tooltip style applies.
  set_name("gtk-tooltip");
  set_resizable(false);
  etiquette_.set_padding(4, 3);
  fond_.add(etiquette_);
  add(fond_);
  fond_.show_all();
}

void TInfobulle::Colorer(TCouleurRvb fond, TCouleurRvb texte) {
  fond_.modify_bg(Gtk::STATE_NORMAL, CouleurGdk(fond));
  etiquette_.modify_fg(Gtk::STATE_NORMAL, CouleurGdk(texte));
}

void TInfobulle::StyleDuTheme() {
  fond_.unset_bg(Gtk::STATE_NORMAL);
  etiquette_.unset_fg(Gtk::STATE_NORMAL);
}

void InfobulleColoree(Gtk::Widget& controle, TInfobulle& infobulle, std::function<std::string(int x, int y)> texte) {
  controle.set_has_tooltip(true);
  controle.set_tooltip_window(infobulle);
  controle.signal_query_tooltip().connect(
      [&infobulle, texte = std::move(texte)](int x, int y, bool, const Glib::RefPtr<Gtk::Tooltip>&) {
        const std::string t = texte(x, y);
        if (t.empty()) return false;
        infobulle.Texte(t);
        infobulle.resize(1, 1);  // fits the new text
        return true;
      },
      false);  // before the default handler, which would show the plain tooltip text
}
