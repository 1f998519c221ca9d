// A drag and drop made by the X server's own pointer (xdotool), from the middle of one
// control to the middle of another, while the main loop runs.
#pragma once

#include "gui/platform/Gtk.h"

// True when xdotool ran to its end.
bool GlisserDeposer(Gtk::Widget& source, Gtk::Widget& cible);
// The same from a row of a list.
bool GlisserLigne(Gtk::TreeView& liste, int ligne, Gtk::Widget& cible);
