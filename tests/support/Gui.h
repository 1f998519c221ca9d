// What the GUI tests share: running the main loop, keys and clicks sent through GTK's own
// event functions, the message box seam, steps run inside a modal window, screenshots.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/BoiteMessage.h"
#include "platform/Gtk.h"

// Runs the main loop until no event is pending.
void Traiter();
// Runs the main loop until the condition holds (or about five seconds passed).
bool Attendre(const std::function<bool()>& condition);

// A key pressed and released in the window (state: GDK_CONTROL_MASK...).
void Touche(Gtk::Window& fenetre, guint touche, guint etat = 0);
// A left click in the middle of a button (push, check or radio).
void Cliquer(Gtk::Button& bouton);
// The pointer enters a control.
void Survoler(Gtk::Widget& controle);

// Runs the step once the loop is idle: inside a modal window that an action opens.
void EnsuitePendantModal(std::function<void()> etape);

// The visible toplevel window of that type, or nullptr.
template <typename T>
T* FenetreOuverte() {
  for (Gtk::Window* w : Gtk::Window::list_toplevels())
    if (auto* f = dynamic_cast<T*>(w); f && f->get_visible()) return f;
  return nullptr;
}
// Every label text and every button caption inside a widget, in order.
std::vector<std::string> Textes(Gtk::Widget& racine);
Gtk::Button* BoutonLegende(Gtk::Widget& racine, const std::string& legende);

// Records every message the program shows and answers with `reponse`.
class TMessagesVus {
 public:
  explicit TMessagesVus(TModalResult reponse = mrOk);
  ~TMessagesVus();
  std::vector<TMessageVu> Liste;
  TModalResult Reponse;
};

// Saves a PNG of the window in $TARNEL_CAPTURES when that variable is set.
void Capturer(Gtk::Window& fenetre, const std::string& nom);
