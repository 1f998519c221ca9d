// Placement of windows.
#include "gui/platform/Placement.h"

#include "app/UtilsFrm.h"
#include "gui/platform/Application.h"
#include "gui/platform/Fenetre.h"

namespace {

TRectangle Rectangle(Gtk::Window& fenetre) {
  TRectangle r;
  fenetre.get_position(r.Gauche, r.Haut);
  fenetre.get_size(r.Largeur, r.Hauteur);
  return r;
}

}  // namespace

std::pair<int, int> PlaceCentree(Gtk::Window& reference, int largeur, int hauteur) {
  // Only the left and top of the centred rectangle are kept; the caller does the moving.
  const TRectangle r = CentrerSurRectangle(Rectangle(reference), largeur, hauteur);
  return {r.Gauche, r.Haut};
}

void CentrerSur(Gtk::Window& fenetre, Gtk::Window* reference) {
  if (!reference) reference = FenetrePrincipale();
  // Nothing moves without a main window, or when the window would be centred on itself.
  if (!reference || reference == &fenetre) return;
  int largeur = 0, hauteur = 0;
  fenetre.get_size(largeur, hauteur);
  const auto [gauche, haut] = PlaceCentree(*reference, largeur, hauteur);
  fenetre.move(gauche, haut);
}

void PlacerSurPrincipale(Gtk::Window& fenetre) {
  TFenetre* principale = FenetrePrincipale();
  if (!principale || principale == &fenetre) return;
  int gauche = 0, haut = 0;
  principale->get_position(gauche, haut);
  fenetre.move(gauche, haut);
}

Gdk::Rectangle ZoneDeTravail(const Glib::RefPtr<Gdk::Screen>& ecran) {
  // The whole screen is the answer whenever the property is absent or malformed.
  Gdk::Rectangle zone(0, 0, ecran->get_width(), ecran->get_height());
  GdkAtom type = nullptr;
  gint format = 0, longueur = 0;
  guchar* donnees = nullptr;
  constexpr gint Valeurs = 4;  // left, top, width, height
  // The length is asked for in bytes: 16, that is four 32-bit values, the first desktop's area.
  if (gdk_property_get(ecran->get_root_window()->gobj(), gdk_atom_intern_static_string("_NET_WORKAREA"),
                       gdk_atom_intern_static_string("CARDINAL"), 0, Valeurs * 4, FALSE, &type, &format, &longueur,
                       &donnees) &&
      format == 32 && longueur >= static_cast<gint>(Valeurs * sizeof(long))) {
    // Xlib hands 32-bit property data back as longs, which is why the returned length is compared
    // with four longs (32 bytes on a 64-bit system).
    const long* v = reinterpret_cast<const long*>(donnees);  // format 32 comes as longs
    zone =
        Gdk::Rectangle(static_cast<int>(v[0]), static_cast<int>(v[1]), static_cast<int>(v[2]), static_cast<int>(v[3]));
  }
  // g_free accepts null, which donnees stays at when the property was not read.
  g_free(donnees);
  return zone;
}

void AppliquerSansEchelle(Gtk::Window& fenetre) {
  if (!SansEchelle) return;
  fenetre.unmaximize();
  fenetre.unfullscreen();
  fenetre.deiconify();
}
