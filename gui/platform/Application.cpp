// The application as a whole.
#include "gui/platform/Application.h"

#include <vector>

#include "gui/platform/BoiteMessage.h"
#include "gui/platform/Fenetre.h"

const char* const rsmessdpichangedrestartapp =
    "Tarnel va se fermer. Pour prendre en compte le changement d'échelle, veuillez redémarrer Tarnel.";

namespace {

// Module state shared by every function below; DefinirFenetrePrincipale resets the two closing
// flags.
TFenetre* principale = nullptr;
std::function<void(const std::string&)> gestionnaireIndice;
TGestionnaireAide gestionnaireAide;
// One entry for each running modal loop, newest last; FenetreModaleCourante reads the last.
struct TModale {
  TFenetre* Fenetre;
  Glib::RefPtr<Glib::MainLoop> Boucle;
};
std::vector<TModale> bouclesModales;
bool terminee = false;
bool enFermeture = false;
bool echelleSurveillee = false;

void EchelleChangee(GObject*, GParamSpec*, gpointer) { FermerPourEchelle(); }

}  // namespace

void DefinirFenetrePrincipale(TFenetre* fenetre) {
  principale = fenetre;
  terminee = false;
  enFermeture = false;
}
TFenetre* FenetrePrincipale() { return principale; }

void DefinirGestionnaireIndice(std::function<void(const std::string&)> gestionnaire) {
  gestionnaireIndice = std::move(gestionnaire);
}
void ChangerIndice(const std::string& indice) {
  if (gestionnaireIndice) gestionnaireIndice(indice);
}

void DefinirGestionnaireAide(TGestionnaireAide gestionnaire) { gestionnaireAide = std::move(gestionnaire); }
bool DemanderAide(int contexte) {
  bool parDefaut = true;
  // False when no handler is set.
  return gestionnaireAide && gestionnaireAide(contexte, parDefaut);
}

void CurseurAttente(bool attente) {
  for (Gtk::Window* w : Gtk::Window::list_toplevels()) {
    Glib::RefPtr<Gdk::Window> g = w->get_window();
    if (!g) continue;
    // Windows not yet realized have no GDK window and are skipped; the flush sends the cursor
    // change before a long task holds the loop.
    if (attente)
      g->set_cursor(Gdk::Cursor(Gdk::WATCH));
    else
      g->set_cursor();
  }
  Gdk::Display::get_default()->flush();
}

void Terminer() {
  // enFermeture stops a second call made while the main window closes; terminee stops any call
  // after it.
  if (terminee || enFermeture) return;
  // The application counts as finished only once the main window has closed: the messages
  // its closing raises (a settings file it cannot write) must still show.
  enFermeture = true;
  if (principale) principale->FermerApplication();
  terminee = true;
  // The modal loops quit newest first, then the main loop if one runs.
  for (auto it = bouclesModales.rbegin(); it != bouclesModales.rend(); ++it) it->Boucle->quit();
  if (Gtk::Main::level() > 0) Gtk::Main::quit();
}
bool ApplicationTerminee() { return terminee; }

void MinimiserApplication() {
  for (Gtk::Window* w : Gtk::Window::list_toplevels())
    if (w->get_visible() && w->get_type_hint() != Gdk::WINDOW_TYPE_HINT_TOOLTIP) w->iconify();
}

void SurveillerEchelle() {
  // Connected once, however often it is called.
  if (echelleSurveillee) return;
  echelleSurveillee = true;
  g_signal_connect(gtk_settings_get_default(), "notify::gtk-xft-dpi", G_CALLBACK(EchelleChangee), nullptr);
}

void FermerPourEchelle() {
  BoiteMessage(rsmessdpichangedrestartapp, mtInformation, mbOK);
  Terminer();
}

void EntrerBoucleModale(TFenetre& fenetre, const Glib::RefPtr<Glib::MainLoop>& boucle) {
  bouclesModales.push_back({&fenetre, boucle});
}
void SortirBoucleModale(TFenetre& fenetre) {
  // Every entry of the window is removed, not just the last one.
  std::erase_if(bouclesModales, [&](const TModale& m) { return m.Fenetre == &fenetre; });
}
TFenetre* FenetreModaleCourante() { return bouclesModales.empty() ? nullptr : bouclesModales.back().Fenetre; }

Gtk::Window* FenetreActive() {
  for (Gtk::Window* w : Gtk::Window::list_toplevels())
    if (w->get_visible() && w->property_is_active()) return w;
  // With no active toplevel, the current modal window, then the main window.
  if (TFenetre* modale = FenetreModaleCourante()) return modale;
  return FenetrePrincipale();
}
