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

}  // namespace

bool GlisserDeposer(Gtk::Widget& source, Gtk::Widget& cible) {
  Traiter();
  const auto [xs, ys] = Milieu(source);
  const auto [xc, yc] = Milieu(cible);
  // The pauses let the loop see each step: the press, a move past the drag threshold, the
  // way to the target, and the release over it.
  const std::vector<std::string> arguments = {"xdotool",
                                              "mousemove",
                                              std::to_string(xs),
                                              std::to_string(ys),
                                              "sleep",
                                              "0.2",
                                              "mousedown",
                                              "1",
                                              "sleep",
                                              "0.2",
                                              "mousemove",
                                              std::to_string(xs + 12),
                                              std::to_string(ys + 4),
                                              "sleep",
                                              "0.2",
                                              "mousemove",
                                              std::to_string((xs + xc) / 2),
                                              std::to_string((ys + yc) / 2),
                                              "sleep",
                                              "0.2",
                                              "mousemove",
                                              std::to_string(xc),
                                              std::to_string(yc),
                                              "sleep",
                                              "0.3",
                                              "mouseup",
                                              "1",
                                              "sleep",
                                              "0.2"};
  Glib::Pid pid = 0;
  Glib::spawn_async("", arguments, Glib::SPAWN_SEARCH_PATH | Glib::SPAWN_DO_NOT_REAP_CHILD, {}, &pid);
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
