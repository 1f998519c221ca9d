// An entry that takes only what passes its filter, whether typed, pasted or set.
#pragma once

#include <functional>

#include "gui/platform/Gtk.h"

// Each text inserted into the entry is replaced by what `filtre` makes of it.
void FiltrerSaisie(Gtk::Entry& saisie, std::function<Glib::ustring(const Glib::ustring&)> filtre);
