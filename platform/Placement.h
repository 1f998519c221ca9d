// Placement of windows: centring on another window, the main window's corner, the normal
// state of the "echellenon" option, and the window the user is working in.
#pragma once

#include "platform/Gtk.h"

// The window active on the screen: the focused one, else the innermost modal window, else
// the main window.
Gtk::Window* FenetreActive();
// Centres the window on the reference (the main window when none), never off the top-left.
void CentrerSur(Gtk::Window& fenetre, Gtk::Window* reference = nullptr);
// The window keeps its size and takes the main window's left and top.
void PlacerSurPrincipale(Gtk::Window& fenetre);
// With "echellenon", the window is put in the normal state.
void AppliquerSansEchelle(Gtk::Window& fenetre);
