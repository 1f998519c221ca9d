// A drag and drop by the X server's pointer.
#include "tests/gui/support/Glisser.h"

#include <sys/wait.h>

#include <string>
#include <vector>

#include "tests/gui/support/Gui.h"

namespace {

// The middle of the control on the screen.
std::pair<int, int> Milieu(Gtk::Widget& controle) {
  int x = 0, y = 0;
  controle.get_window()->get_origin(x, y);
  const Gtk::Allocation a = controle.get_allocation();
  // A control without a window of its own is placed in its parent's.
  if (controle.get_has_window()) return {x + a.get_width() / 2, y + a.get_height() / 2};
  return {x + a.get_x() + a.get_width() / 2, y + a.get_y() + a.get_height() / 2};
}

bool Glisser(std::pair<int, int> depart, Gtk::Widget& cible) {
  Traiter();
  const auto [xs, ys] = depart;
  const auto [xc, yc] = Milieu(cible);
  std::vector<std::string> arguments = {"xdotool", "mousemove", std::to_string(xs), std::to_string(ys),
                                        "sleep",   "0.2",       "mousedown",        "1"};
  // The pauses let the loop see each step: a move past the drag threshold, the way to the
  // target in steps, a last move over it, and the release.
  auto aller = [&](int x, int y) {
    for (const std::string& a :
         {std::string("sleep"), std::string("0.15"), std::string("mousemove"), std::to_string(x), std::to_string(y)})
      arguments.push_back(a);
  };
  aller(xs + 12, ys + 4);
  for (int etape = 1; etape <= 4; ++etape) aller(xs + (xc - xs) * etape / 4, ys + (yc - ys) * etape / 4);
  aller(xc + 1, yc);
  aller(xc, yc);
  for (const char* a : {"sleep", "0.3", "mouseup", "1", "sleep", "0.2"}) arguments.push_back(a);
  Glib::Pid pid = 0;
  Glib::spawn_async("", Glib::ArrayHandle<std::string>(arguments),
                    Glib::SPAWN_SEARCH_PATH | Glib::SPAWN_DO_NOT_REAP_CHILD, sigc::slot<void>(), &pid);
  int statut = 0;
  bool fini = false;
  Attendre([&] {
    fini = ::waitpid(pid, &statut, WNOHANG) == pid;
    return fini;
  });
  Glib::spawn_close_pid(pid);
  Traiter();
  return fini && WIFEXITED(statut) && WEXITSTATUS(statut) == 0;
}

}  // namespace

bool GlisserDeposer(Gtk::Widget& source, Gtk::Widget& cible) {
  Traiter();
  return Glisser(Milieu(source), cible);
}

bool GlisserLigne(Gtk::TreeView& liste, int ligne, Gtk::Widget& cible) {
  Traiter();
  Gdk::Rectangle cellule;
  liste.get_cell_area(Gtk::TreePath(std::to_string(ligne)), *liste.get_column(0), cellule);
  int x = 0, y = 0;
  liste.get_bin_window()->get_origin(x, y);
  return Glisser({x + cellule.get_x() + 10, y + cellule.get_y() + cellule.get_height() / 2}, cible);
}
