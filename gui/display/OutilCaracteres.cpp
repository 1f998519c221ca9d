// The one-button tool bar that shows or hides a window's special-character bar.
#include "gui/display/OutilCaracteres.h"

#include "gui/display/ImagesOutils.h"

void PreparerOutilCaracteres(TFenetre& fenetre, Gtk::Toolbar& barreOutil, Gtk::ToolButton& bouton,
                             TBarreCaracteres& caracteres) {
  bouton.set_icon_widget(ImageOutil(imgCaracteres));
  fenetre.DefinirIndice(*bouton.get_child(), rshintspecialchars);
  bouton.signal_clicked().connect([&caracteres] { caracteres.Basculer(); });
  barreOutil.set_toolbar_style(Gtk::TOOLBAR_ICONS);
  barreOutil.set_show_arrow(false);
  barreOutil.append(bouton);
}
