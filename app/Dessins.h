// The program's pictures, drawn with Cairo: the icon, the splash picture and the main
// window's background.
#pragma once

#include "platform/Gtk.h"

Glib::RefPtr<Gdk::Pixbuf> IconeProgramme(int taille);
void DessinerSplash(const Cairo::RefPtr<Cairo::Context>& cr, int largeur, int hauteur);
void DessinerFondPrincipal(const Cairo::RefPtr<Cairo::Context>& cr, int largeur, int hauteur);
