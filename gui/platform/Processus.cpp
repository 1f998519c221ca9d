// Child processes.
#include "gui/platform/Processus.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

#include "app/UtilsFrm.h"
#include "gui/platform/BoiteMessage.h"

namespace {

// The standard output of an awaited program; throws Glib::SpawnError when it cannot run.
std::string Sortie(const std::vector<std::string>& arguments) {
  std::string sortie;
  // Only standard output is collected; standard error is discarded, so a failing probe only shows
  // through its output or a thrown error.
  Glib::spawn_sync("", arguments, Glib::SPAWN_SEARCH_PATH | Glib::SPAWN_STDERR_TO_DEV_NULL, sigc::slot<void>(),
                   &sortie);
  return sortie;
}

void SignalerErreurSonde(const std::string& genre, const std::string& message) {
  BoiteMessageSimple("erreur: " + genre + "\r\n" + message);
}

}  // namespace

bool FichierExecutable(const std::string& chemin) {
  try {
    // Any Glib error from running stat is reported in a plain box, and false is returned.
    return PermissionsExecutables(Sortie({"stat", "--format=%A", chemin}));
  } catch (const Glib::SpawnError& e) {
    SignalerErreurSonde("SpawnError", e.what());
  } catch (const Glib::Error& e) {
    SignalerErreurSonde("Error", e.what());
  }
  return false;
}

bool HorsWSL() {
  try {
    // When uname cannot run, the program counts as outside WSL.
    return NoyauHorsWSL(Sortie({"uname", "-a"}));
  } catch (const Glib::Error&) {
    return true;
  }
}

bool LancerProgramme(const std::vector<std::string>& arguments) {
  try {
    // Without SPAWN_DO_NOT_REAP_CHILD, GLib reaps the child itself; nothing here follows it
    // further.
    Glib::spawn_async("", arguments, Glib::SPAWN_SEARCH_PATH);
    return true;
  } catch (const Glib::Error&) {
    return false;
  }
}

TProcessusSuivi::~TProcessusSuivi() { FermerEntree(); }

bool TProcessusSuivi::Lancer(const std::vector<std::string>& arguments, bool avecEntree) {
  // A program already followed gets SIGTERM and its input is closed before pid_ and entree_ are
  // reused.
  Arreter();
  try {
    // SPAWN_DO_NOT_REAP_CHILD leaves the reaping to the watch below, which also records the end.
    Glib::spawn_async_with_pipes("", arguments, Glib::SPAWN_DO_NOT_REAP_CHILD, sigc::slot<void>(), &pid_,
                                 avecEntree ? &entree_ : nullptr);
  } catch (const Glib::Error&) {
    return false;
  }
  // The watch reaps the child whenever it ends, even after this object forgot it.
  enCours_ = std::make_shared<bool>(true);
  // A fresh flag for each launch: the old watch keeps its own copy, so an earlier child that ends
  // cannot mark the new one ended. The flag also outlives the object for a late watch.
  Glib::signal_child_watch().connect(
      [enCours = enCours_](Glib::Pid pid, int) {
        Glib::spawn_close_pid(pid);
        *enCours = false;
      },
      pid_);
  return true;
}

bool TProcessusSuivi::EnCours() const { return enCours_ && *enCours_; }

bool TProcessusSuivi::Ecrire(const std::string& texte) {
  // Nothing is written without an input pipe or after the watch has seen the end.
  if (entree_ < 0 || !EnCours()) return false;
  // A reader that has gone away raises SIGPIPE: it is held back for this write and
  // taken off again, so that only the failed write tells.
  sigset_t tuyau, avant;
  sigemptyset(&tuyau);
  sigaddset(&tuyau, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &tuyau, &avant);
  std::size_t ecrits = 0;
  bool reussi = true;
  while (ecrits < texte.size()) {
    const ssize_t n = ::write(entree_, texte.data() + ecrits, texte.size() - ecrits);
    // A write interrupted by a signal is retried.
    if (n < 0 && errno == EINTR) continue;
    // A write of zero is treated as a failure, so the loop cannot spin forever.
    if (n <= 0) {
      reussi = false;
      break;
    }
    ecrits += static_cast<std::size_t>(n);
  }
  // The blocked SIGPIPE is pending on this thread. Waiting on it with a zero timeout consumes it,
  // so restoring the mask does not deliver it.
  if (!reussi && errno == EPIPE) {
    const timespec aussitot{0, 0};
    sigtimedwait(&tuyau, nullptr, &aussitot);
  }
  pthread_sigmask(SIG_SETMASK, &avant, nullptr);
  // A failed write closes the input, so every later Ecrire returns false at once.
  if (!reussi) FermerEntree();
  return reussi;
}

void TProcessusSuivi::FermerEntree() {
  if (entree_ >= 0) ::close(entree_);
  // Reset to -1, so a second call, for example from the destructor after Arreter, closes nothing.
  entree_ = -1;
}

void TProcessusSuivi::Arreter() {
  FermerEntree();
  // SIGTERM goes only to a child the watch has not yet reaped, so a pid already released is never
  // signalled. There is no wait here; the watch still reaps it.
  if (EnCours()) ::kill(pid_, SIGTERM);
  enCours_.reset();
}
