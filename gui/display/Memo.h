// The read-only memos of the display windows: six lines of text written at once.
#pragma once

#include <array>
#include <string>

#include "gui/platform/Gtk.h"

// A read-only memo without caret; `police` is a Pango font name ("" keeps the window's). A
// line too long for the memo wraps, its continuation indented under the first word.
void PreparerMemo(Gtk::TextView& memo, const std::string& police = "");
// The memo in a box that scrolls vertically (`vertical`: always or when its lines overflow),
// so that wrapped lines are never cut at the bottom.
Gtk::ScrolledWindow& DefilementMemo(Gtk::TextView& memo, Gtk::PolicyType vertical);
void EcrireLignes(Gtk::TextView& memo, const std::array<std::string, 6>& lignes);
// The text of the memo's line (0-based), as shown.
std::string LigneMemo(Gtk::TextView& memo, int ligne);
