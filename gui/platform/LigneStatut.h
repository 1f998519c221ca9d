// The status line at the bottom of a window: a label in a sunken frame of fixed height.
#pragma once

#include "gui/platform/Gtk.h"

// Frames the label (left-aligned, with a margin) and returns the frame, owned by the
// container it is packed into.
Gtk::Frame& CadrerLigneStatut(Gtk::Label& ligne);
