// Placement of windows: centring on another window, the main window's corner, the normal
// state of the "echellenon" option, the window the user is working in and the work area.
#pragma once

#include <utility>

#include "gui/platform/Gtk.h"

// Centres the window on the reference (the main window when none), never off the top-left.
void CentrerSur(Gtk::Window& fenetre, Gtk::Window* reference = nullptr);
// The left and top that centre a window of that size on the reference, never off the top-left.
std::pair<int, int> PlaceCentree(Gtk::Window& reference, int largeur, int hauteur);
// The window keeps its size and takes the main window's left and top.
void PlacerSurPrincipale(Gtk::Window& fenetre);
// The screen's work area (without the desktop's panels) as the window manager announces it
// for the first desktop; the whole screen without one.
Gdk::Rectangle ZoneDeTravail(const Glib::RefPtr<Gdk::Screen>& ecran);
// With "echellenon", the window is put in the normal state.
void AppliquerSansEchelle(Gtk::Window& fenetre);
