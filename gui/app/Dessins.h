// The program's pictures, drawn with Cairo: the icon, the splash picture and the main
// window's background.
#pragma once

#include <functional>

#include "gui/platform/Gtk.h"

using TDessin = std::function<void(const Cairo::RefPtr<Cairo::Context>& cr)>;
// A picture of the given size drawn by `dessin` on a transparent background.
Glib::RefPtr<Gdk::Pixbuf> ImageDessinee(int largeur, int hauteur, const TDessin& dessin);
// The path of a rectangle whose corners are rounded with radius r.
void RectangleArrondi(const Cairo::RefPtr<Cairo::Context>& cr, double x, double y, double l, double h, double r);

Glib::RefPtr<Gdk::Pixbuf> IconeProgramme(int taille);
void DessinerSplash(const Cairo::RefPtr<Cairo::Context>& cr, int largeur, int hauteur);
void DessinerFondPrincipal(const Cairo::RefPtr<Cairo::Context>& cr, int largeur, int hauteur);
