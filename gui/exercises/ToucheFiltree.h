// The answer fields of the exercises drop a typed character outside their keys; a text
// chosen from a list or set by the window is left as it is.
#pragma once

#include <string>

#include "gui/platform/Gtk.h"

// The keys of a field where a verb or a conjugated form is typed: lower-case letters, the
// accented ones and œ, the apostrophe, the blank and the hyphen.
const std::string& ClavierReponse();

// A typed character not in `clavier` is dropped; backspace, Enter, Tab, keys without a
// character and shortcuts pass.
void FiltrerTouches(Gtk::Entry& champ, std::string clavier);
