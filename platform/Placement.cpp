// Placement of windows.
#include "platform/Placement.h"

#include "platform/Application.h"
#include "platform/Fenetre.h"
#include "platform/UtilsFrm.h"

namespace {

// Reads the window's position and size into the TRectangle form that CentrerSurRectangle takes.
TRectangle Rectangle(Gtk::Window& fenetre) {
  TRectangle r;
  fenetre.get_position(r.Gauche, r.Haut);
  fenetre.get_size(r.Largeur, r.Hauteur);
  return r;
}

}  // namespace

Gtk::Window* FenetreActive() {
  // The first visible toplevel with its is-active property set wins; only when none has it does
  // the modal window, then the main window, which may be null, answer.
  for (Gtk::Window* w : Gtk::Window::list_toplevels())
    if (w->get_visible() && w->property_is_active()) return w;
  if (TFenetre* modale = FenetreModaleCourante()) return modale;
  return FenetrePrincipale();
}

void CentrerSur(Gtk::Window& fenetre, Gtk::Window* reference) {
  if (!reference) reference = FenetrePrincipale();
  // Without a main window, or when the window is its own reference, it stays where it is.
  if (!reference || reference == &fenetre) return;
  int largeur = 0, hauteur = 0;
  fenetre.get_size(largeur, hauteur);
  // The window's current size is centred on the reference's rectangle, and only the resulting
  // top-left corner is applied.
  const TRectangle r = CentrerSurRectangle(Rectangle(*reference), largeur, hauteur);
  fenetre.move(r.Gauche, r.Haut);
}

void PlacerSurPrincipale(Gtk::Window& fenetre) {
  TFenetre* principale = FenetrePrincipale();
  if (!principale || principale == &fenetre) return;
  int gauche = 0, haut = 0;
  principale->get_position(gauche, haut);
  fenetre.move(gauche, haut);
}

void AppliquerSansEchelle(Gtk::Window& fenetre) {
  if (!SansEchelle) return;
  fenetre.unmaximize();
  fenetre.unfullscreen();
  fenetre.deiconify();
}
