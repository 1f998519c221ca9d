// What the GUI tests share: running the main loop, keys and clicks sent through GTK's own
// event functions, the message box seam, steps run inside a modal window, screenshots.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "gui/platform/BoiteMessage.h"
#include "gui/platform/Gtk.h"

// Runs the main loop until no event is pending.
void Traiter();
// Runs the main loop until the condition holds (or about five seconds passed).
bool Attendre(const std::function<bool()>& condition);

// A key pressed and released in the window (state: GDK_CONTROL_MASK...).
void Touche(Gtk::Window& fenetre, guint touche, guint etat = 0);
// A left click in the middle of a button (push, check or radio).
void Cliquer(Gtk::Button& bouton);
// A button event in a list's rows (row 0 first): a click, a double click, or a press or
// release alone.
enum TClic { Clic, DoubleClic, Appui, Relache };
void CliquerLigne(Gtk::TreeView& liste, int ligne, guint bouton, TClic clic = Clic);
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
// Runs the steps in the next window of type T once it shows, then closes it if the steps
// did not. The window may open only when the one of the current step has closed: the wait
// retries on a timer, which leaves the loop idle. `vue` tells whether it showed.
inline constexpr int EssaisOuverture = 300;  // three seconds
template <typename T>
void QuandOuverte(std::function<void(T&)> etapes, bool& vue, int essais = EssaisOuverture) {
  auto etape = [etapes = std::move(etapes), &vue, essais]() mutable {
    T* f = FenetreOuverte<T>();
    if (!f) {
      if (essais > 0) QuandOuverte<T>(std::move(etapes), vue, essais - 1);
      return;
    }
    vue = true;
    Traiter();
    etapes(*f);
    if (f->get_visible()) f->Fermer(mrCancel);
  };
  if (essais == EssaisOuverture)
    EnsuitePendantModal(std::move(etape));
  else
    Glib::signal_timeout().connect_once(std::move(etape), 10, Glib::PRIORITY_LOW);
}
// Runs the steps in the window of type T that `ouvrir` opens.
template <typename T>
void Dans(const std::function<void()>& ouvrir, std::function<void(T&)> etapes) {
  bool ouverte = false;
  QuandOuverte<T>(std::move(etapes), ouverte);
  ouvrir();
  EXPECT_TRUE(ouverte) << typeid(T).name();
}

// Every label text and every button caption inside a widget, in order.
std::vector<std::string> Textes(Gtk::Widget& racine);
Gtk::Button* BoutonLegende(Gtk::Widget& racine, const std::string& legende);

// Records every message the program shows and answers with `reponse`.
class TMessagesVus {
 public:
  explicit TMessagesVus(TModalResult reponse = mrOk);
  ~TMessagesVus();
  // Takes the messages back after real boxes were let through.
  void Intercepter();
  std::vector<TMessageVu> Liste;
  TModalResult Reponse;
};

// While it lives, the real message boxes show: a test that must see a box on the screen
// (not only the call that asks for it) answers it itself.
class TBoitesReelles {
 public:
  explicit TBoitesReelles(TMessagesVus& vus) : vus_(vus) { SubstituerBoiteMessage({}); }
  ~TBoitesReelles() { vus_.Intercepter(); }

 private:
  TMessagesVus& vus_;
};

// The top-level windows of every program on the display that show a title, with the
// process that owns each (0 when it does not say).
struct TFenetreX {
  std::string Titre;
  long Pid = 0;
};
std::vector<TFenetreX> FenetresX();

// Saves a PNG of the window in $TARNEL_CAPTURES when that variable is set, once the X
// server has drawn it.
void Capturer(Gtk::Window& fenetre, const std::string& nom);
// With TARNEL_CAPTURES set: the message shown again in the program's own box, and the window
// saved with the box over it, where the box stands on the screen; `messages` records the
// later messages again.
void CapturerMessage(Gtk::Window& fenetre, const std::string& texte, const std::string& nom, TMessagesVus& messages);
