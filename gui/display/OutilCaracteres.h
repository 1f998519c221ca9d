// The one-button tool bar that shows or hides a window's special-character bar.
#pragma once

#include "gui/platform/BarreCaracteres.h"
#include "gui/platform/Fenetre.h"

// Puts the button, with its picture and hint, on the tool bar and makes it toggle the bar.
void PreparerOutilCaracteres(TFenetre& fenetre, Gtk::Toolbar& barreOutil, Gtk::ToolButton& bouton,
                             TBarreCaracteres& caracteres);
