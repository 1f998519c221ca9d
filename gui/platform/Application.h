// The application as a whole: its title, main window, hint and help handlers, the stack of
// modal loops, the busy cursor, termination and the watch on the screen scale.
#pragma once

#include <functional>
#include <string>

#include "gui/platform/Gtk.h"

class TFenetre;

inline constexpr const char* TitreApplication = "Tarnel";

// The main window: its closing ends the program.
void DefinirFenetrePrincipale(TFenetre* fenetre);
TFenetre* FenetrePrincipale();

// The application's hint: every window routes the hint of the control under the pointer
// here when it has no status line of its own. An empty hint restores the default text.
void DefinirGestionnaireIndice(std::function<void(const std::string&)> gestionnaire);
void ChangerIndice(const std::string& indice);

// Handles a help request for a help context (-1: the help index); clearing the flag turns
// off any default processing. True when help was shown.
using TGestionnaireAide = std::function<bool(int contexte, bool& traitementParDefaut)>;
void DefinirGestionnaireAide(TGestionnaireAide gestionnaire);
bool DemanderAide(int contexte);

// The hourglass while the program loads; false restores the default cursor.
void CurseurAttente(bool attente);

// Ends the program: the main window's closing runs (settings written, its messages shown),
// then every modal loop and the main loop stop.
void Terminer();
bool ApplicationTerminee();

// Minimising one window minimises them all.
void MinimiserApplication();

// A change of the screen's density closes the program with a message.
void SurveillerEchelle();
void FermerPourEchelle();
extern const char* const rsmessdpichangedrestartapp;

// The modal windows being shown, innermost last, each with the loop it runs.
void EntrerBoucleModale(TFenetre& fenetre, const Glib::RefPtr<Glib::MainLoop>& boucle);
void SortirBoucleModale(TFenetre& fenetre);
TFenetre* FenetreModaleCourante();
// The window active on the screen: the focused one, else the innermost modal window, else
// the main window.
Gtk::Window* FenetreActive();
