// What the GUI tests share, and their main: a test program without a display restarts
// itself under xvfb-run.
#include "tests/gui/support/Gui.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <gdk/gdkx.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>

// Runs pending events without blocking, at most 10000 of them, so a source that keeps posting
// events cannot hold the test forever.
void Traiter() {
  for (int i = 0; i < 10000 && Gtk::Main::events_pending(); ++i) Gtk::Main::iteration(false);
}

// Polls the condition, handling events and sleeping 10 ms between tries, for at most 5 seconds. It
// returns true as soon as the condition holds, even at the first try, and false once the time is
// up.
bool Attendre(const std::function<bool()>& condition) {
  const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > fin) return false;
    Traiter();
    ::usleep(10000);
  }
  return true;
}

namespace {

// Dispatches the event at once, as if it came from the server, then frees it. Freeing also drops
// the reference each caller takes on the event's window with g_object_ref.
void Envoyer(GdkEvent* evenement) {
  gtk_main_do_event(evenement);
  gdk_event_free(evenement);
}

}  // namespace

// Sends a press and then a release of the keyval to the window. The hardware keycode and group
// come from the first keymap entry for the keyval, so handlers that go by keycode match; a keyval
// with no entry gets 0. Events queued by the handlers are drained before returning.
void Touche(Gtk::Window& fenetre, guint touche, guint etat) {
  GdkKeymapKey* cles = nullptr;
  gint n = 0;
  gdk_keymap_get_entries_for_keyval(gdk_keymap_get_default(), touche, &cles, &n);
  for (GdkEventType type : {GDK_KEY_PRESS, GDK_KEY_RELEASE}) {
    GdkEvent* e = gdk_event_new(type);
    e->key.window = GDK_WINDOW(g_object_ref(fenetre.get_window()->gobj()));
    e->key.send_event = TRUE;
    e->key.time = GDK_CURRENT_TIME;
    e->key.state = etat;
    e->key.keyval = touche;
    e->key.hardware_keycode = n > 0 ? static_cast<guint16>(cles[0].keycode) : 0;
    e->key.group = n > 0 ? static_cast<guint8>(cles[0].group) : 0;
    Envoyer(e);
  }
  g_free(cles);
  Traiter();
}

namespace {

// A crossing event on the window, which Cliquer and Survoler use to put the pointer over a control
// without moving the real one.
void Entrer(GdkWindow* fenetre, GdkEventType type) {
  GdkEvent* e = gdk_event_new(type);
  e->crossing.window = GDK_WINDOW(g_object_ref(fenetre));
  e->crossing.send_event = TRUE;
  e->crossing.time = GDK_CURRENT_TIME;
  e->crossing.mode = GDK_CROSSING_NORMAL;
  e->crossing.detail = GDK_NOTIFY_ANCESTOR;
  Envoyer(e);
}

}  // namespace

void Cliquer(Gtk::Button& bouton) {
  // A button takes its clicks on its own input window, not on its parent's. An unrealized button
  // has none, so the ASSERT fails the test and returns from Cliquer.
  GdkWindow* fenetre = GTK_BUTTON(bouton.gobj())->event_window;
  ASSERT_NE(fenetre, nullptr) << "button not realized";
  const Gtk::Allocation a = bouton.get_allocation();
  Entrer(fenetre, GDK_ENTER_NOTIFY);  // a button clicks only with the pointer on it
  for (GdkEventType type : {GDK_BUTTON_PRESS, GDK_BUTTON_RELEASE}) {
    GdkEvent* e = gdk_event_new(type);
    e->button.window = GDK_WINDOW(g_object_ref(fenetre));
    e->button.send_event = TRUE;
    e->button.time = GDK_CURRENT_TIME;
    // Coordinates are in the event window, whose origin is the button's corner, so half the
    // allocation is its middle.
    e->button.x = a.get_width() / 2.0;
    e->button.y = a.get_height() / 2.0;
    e->button.button = 1;
    e->button.device = gdk_device_get_core_pointer();
    Envoyer(e);
  }
  // The pointer leaves again, so the button is not left under it for the next step.
  Entrer(fenetre, GDK_LEAVE_NOTIFY);
  Traiter();
}

void CliquerLigne(Gtk::TreeView& liste, int ligne, guint bouton, TClic clic) {
  Gdk::Rectangle cellule;
  // The cell area of the first column is in the list's bin-window coordinates, where the events
  // are sent. x is 10 pixels into the cell and y is its middle.
  liste.get_cell_area(Gtk::TreePath(std::to_string(ligne)), *liste.get_column(0), cellule);
  std::vector<GdkEventType> types;
  switch (clic) {
    case Clic:
      types = {GDK_BUTTON_PRESS, GDK_BUTTON_RELEASE};
      break;
    case DoubleClic:
      // A double click is sent as press, release, press, the double-press event, then release: two
      // presses, one double-press and two releases.
      types = {GDK_BUTTON_PRESS, GDK_BUTTON_RELEASE, GDK_BUTTON_PRESS, GDK_2BUTTON_PRESS, GDK_BUTTON_RELEASE};
      break;
    // Appui and Relache each send one half, for tests that act between press and release.
    case Appui:
      types = {GDK_BUTTON_PRESS};
      break;
    case Relache:
      types = {GDK_BUTTON_RELEASE};
      break;
  }
  for (GdkEventType type : types) {
    GdkEvent* e = gdk_event_new(type);
    e->button.window = GDK_WINDOW(g_object_ref(liste.get_bin_window()->gobj()));
    e->button.send_event = TRUE;
    e->button.time = GDK_CURRENT_TIME;
    e->button.x = cellule.get_x() + 10;
    e->button.y = cellule.get_y() + cellule.get_height() / 2.0;
    e->button.button = bouton;
    e->button.device = gdk_device_get_core_pointer();
    Envoyer(e);
  }
  Traiter();
}

void Survoler(Gtk::Widget& controle) {
  // Buttons receive crossing events on their event window, and other controls on their GdkWindow.
  GdkWindow* fenetre =
      GTK_IS_BUTTON(controle.gobj()) ? GTK_BUTTON(controle.gobj())->event_window : controle.get_window()->gobj();
  ASSERT_NE(fenetre, nullptr);
  Entrer(fenetre, GDK_ENTER_NOTIFY);
  Traiter();
}

void EnsuitePendantModal(std::function<void()> etape) {
  // A low-priority idle runs the step once the loop, including a modal dialog's own loop, has
  // nothing else to do, so it can act on a dialog that is about to block.
  Glib::signal_idle().connect_once(std::move(etape), Glib::PRIORITY_LOW);
}

namespace {

void Parcourir(Gtk::Widget& w, const std::function<void(Gtk::Widget&)>& visiter) {
  // Visits the widget before its children, depth first.
  visiter(w);
  if (auto* c = dynamic_cast<Gtk::Container*>(&w))
    for (Gtk::Widget* enfant : c->get_children()) Parcourir(*enfant, visiter);
}

}  // namespace

// The text of every label under the root, in visiting order.
std::vector<std::string> Textes(Gtk::Widget& racine) {
  std::vector<std::string> textes;
  Parcourir(racine, [&](Gtk::Widget& w) {
    if (auto* l = dynamic_cast<Gtk::Label*>(&w)) textes.push_back(l->get_text());
  });
  return textes;
}

Gtk::Button* BoutonLegende(Gtk::Widget& racine, const std::string& legende) {
  Gtk::Button* trouve = nullptr;
  Parcourir(racine, [&](Gtk::Widget& w) {
    // The first button in visiting order whose label matches. Later matches are ignored, and
    // nullptr means none.
    if (auto* b = dynamic_cast<Gtk::Button*>(&w); b && !trouve && b->get_label() == legende) trouve = b;
  });
  return trouve;
}

// While the object lives, every message box is replaced by a function that records the message and
// answers Reponse without showing anything.
TMessagesVus::TMessagesVus(TModalResult reponse) : Reponse(reponse) { Intercepter(); }
void TMessagesVus::Intercepter() {
  SubstituerBoiteMessage([this](const TMessageVu& m) {
    Liste.push_back(m);
    return Reponse;
  });
}
// An empty function gives message boxes back.
TMessagesVus::~TMessagesVus() { SubstituerBoiteMessage({}); }

namespace {

// A property of an X window as bytes, or nothing.
std::string ProprieteX(Display* affichage, Window fenetre, const char* nom, Atom type) {
  Atom genre = None;
  int format = 0;
  unsigned long nombre = 0, reste = 0;
  unsigned char* donnees = nullptr;
  const Atom propriete = XInternAtom(affichage, nom, False);
  // Reads at most 1024 units of 32 bits of the given type, without deleting the property. A
  // failure or no data gives an empty string.
  if (XGetWindowProperty(affichage, fenetre, propriete, 0, 1024, False, type, &genre, &format, &nombre, &reste,
                         &donnees) != Success ||
      !donnees)
    return {};
  // Xlib returns format-32 items as longs, so their bytes number nombre × sizeof(long); for format
  // 8 they number nombre.
  std::string valeur(reinterpret_cast<char*>(donnees), format == 32 ? nombre * sizeof(long) : nombre);
  XFree(donnees);
  return valeur;
}

}  // namespace

std::vector<TFenetreX> FenetresX() {
  Display* affichage = GDK_DISPLAY_XDISPLAY(gdk_display_get_default());
  // The sync makes the tree reflect every request sent so far.
  XSync(affichage, False);
  Window racine = 0, parent = 0, *enfants = nullptr;
  unsigned int nombre = 0;
  std::vector<TFenetreX> fenetres;
  // Only direct children of the root are walked, and a failed query gives an empty list.
  if (!XQueryTree(affichage, DefaultRootWindow(affichage), &racine, &parent, &enfants, &nombre)) return fenetres;
  for (unsigned int i = 0; i < nombre; ++i) {
    XWindowAttributes attributs{};
    // Windows that are not viewable are skipped, and so are windows without a _NET_WM_NAME title.
    if (!XGetWindowAttributes(affichage, enfants[i], &attributs) || attributs.map_state != IsViewable) continue;
    const std::string titre =
        ProprieteX(affichage, enfants[i], "_NET_WM_NAME", XInternAtom(affichage, "UTF8_STRING", False));
    if (titre.empty()) continue;
    const std::string pid = ProprieteX(affichage, enfants[i], "_NET_WM_PID", XA_CARDINAL);
    // The pid is the first long of _NET_WM_PID, or 0 when the property is missing.
    fenetres.push_back({titre, pid.size() >= sizeof(long) ? *reinterpret_cast<const long*>(pid.data()) : 0});
  }
  if (enfants) XFree(enfants);
  return fenetres;
}

void Capturer(Gtk::Window& fenetre, const std::string& nom) {
  // Nothing is written unless TARNEL_CAPTURES names a directory and the window is realized.
  const char* dossier = std::getenv("TARNEL_CAPTURES");
  if (!dossier || !fenetre.get_window()) return;
  // Five rounds of sync, event handling and a 20 ms pause let the window be mapped and drawn
  // before process_updates forces what is still pending.
  for (int i = 0; i < 5; ++i) {
    gdk_display_sync(gdk_display_get_default());
    Traiter();
    ::usleep(20000);
  }
  fenetre.get_window()->process_updates(true);
  Traiter();
  int largeur = 0, hauteur = 0;
  fenetre.get_window()->get_size(largeur, hauteur);
  // The picture covers the window's own area from its origin and is saved as <nom>.png in the
  // directory.
  Glib::RefPtr<Gdk::Pixbuf> image =
      Gdk::Pixbuf::create(Glib::RefPtr<Gdk::Drawable>(fenetre.get_window()), 0, 0, largeur, hauteur);
  image->save(std::string(dossier) + "/" + nom + ".png", "png");
}

void CapturerMessage(Gtk::Window& f, const std::string& texte, const std::string& nom, TMessagesVus& messages) {
  const char* dossier = std::getenv("TARNEL_CAPTURES");
  if (!dossier) return;
  // The recorder is removed, so BoiteMessage below shows a real box.
  SubstituerBoiteMessage({});
  // 300 ms later, inside the box's modal loop, the box is pictured and closed.
  Glib::signal_timeout().connect_once(
      [&f, nom, dossier] {
        TFenetre* boite = FenetreModaleCourante();
        if (!boite) return;
        // Closes the box on every return after this point, so BoiteMessage returns.
        struct TFermeture {
          TFenetre* Boite;
          ~TFermeture() { Boite->Fermer(mrOk); }
        } fermeture{boite};
        Capturer(*boite, nom + "-message");  // waits until the box is drawn
        auto image = [](Gtk::Window& w) {
          int largeur = 0, hauteur = 0;
          w.get_window()->get_size(largeur, hauteur);
          return Gdk::Pixbuf::create(Glib::RefPtr<Gdk::Drawable>(w.get_window()), 0, 0, largeur, hauteur);
        };
        const Glib::RefPtr<Gdk::Pixbuf> fenetre = image(f), message = image(*boite);
        int fx = 0, fy = 0, bx = 0, by = 0;
        f.get_window()->get_origin(fx, fy);
        boite->get_window()->get_origin(bx, by);
        // The picture holds the window and the whole box, with a dark edge where a window
        // manager would draw the box's frame, even where the box overhangs the window.
        const int bord = 2;
        // The picture spans both the window and the box with its edge. A window at (100, 100) of
        // 400 × 300 and a box at (150, 380) of 200 × 80 give left 100, top 100, right 500 and
        // bottom 462, a picture of 400 × 362.
        const int gauche = std::min(fx, bx - bord), haut = std::min(fy, by - bord);
        const int droite = std::max(fx + fenetre->get_width(), bx + message->get_width() + bord);
        const int bas = std::max(fy + fenetre->get_height(), by + message->get_height() + bord);
        const Glib::RefPtr<Gdk::Pixbuf> fond =
            Gdk::Pixbuf::create(Gdk::COLORSPACE_RGB, false, 8, droite - gauche, bas - haut);
        fond->fill(0xffffffff);
        // The order matters: the window goes first, then the dark edge, then the box over the
        // edge's middle, so only a two-pixel frame of the edge shows.
        fenetre->copy_area(0, 0, fenetre->get_width(), fenetre->get_height(), fond, fx - gauche, fy - haut);
        const Glib::RefPtr<Gdk::Pixbuf> cadre = Gdk::Pixbuf::create(
            Gdk::COLORSPACE_RGB, false, 8, message->get_width() + 2 * bord, message->get_height() + 2 * bord);
        cadre->fill(0x404040ff);
        cadre->copy_area(0, 0, cadre->get_width(), cadre->get_height(), fond, bx - bord - gauche, by - bord - haut);
        message->copy_area(0, 0, message->get_width(), message->get_height(), fond, bx - gauche, by - haut);
        fond->save(std::string(dossier) + "/" + nom + ".png", "png");
      },
      300);
  // Blocks in the box's modal loop until the timeout closes it.
  BoiteMessage(texte, mtInformation, mbOK);
  f.present();  // the window takes the keyboard back, as the closing box gives it
  Attendre([&] { return gtk_window_has_toplevel_focus(f.gobj()) != FALSE; });
  // The recorder comes back and writes into the caller's TMessagesVus, so the test sees later
  // messages.
  SubstituerBoiteMessage([&messages](const TMessageVu& m) {
    messages.Liste.push_back(m);
    return messages.Reponse;
  });
}

int main(int argc, char** argv) {
  const char* affichage = std::getenv("DISPLAY");
  // Without a display, the program runs itself again under xvfb-run with a 1280 × 1024 screen of
  // 24 bits and the same arguments; -a picks a free display number.
  if (!affichage || !*affichage) {
    std::vector<char*> arguments = {const_cast<char*>("xvfb-run"), const_cast<char*>("-a"), const_cast<char*>("-s"),
                                    const_cast<char*>("-screen 0 1280x1024x24")};
    for (int i = 0; i < argc; ++i) arguments.push_back(argv[i]);
    arguments.push_back(nullptr);
    ::execvp("xvfb-run", arguments.data());
    // execvp returns only on failure.
    std::perror("xvfb-run");
    return 1;
  }
  // Gtk::Main is set up before gtest, so GTK takes its own options out of argv first.
  Gtk::Main boucle(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
