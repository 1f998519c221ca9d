// Child processes.
#include "gui/platform/Processus.h"

#include <signal.h>

#include "app/UtilsFrm.h"
#include "gui/platform/BoiteMessage.h"

namespace {

// The standard output of an awaited program; throws Glib::SpawnError when it cannot run.
std::string Sortie(const std::vector<std::string>& arguments) {
  std::string sortie;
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
    return NoyauHorsWSL(Sortie({"uname", "-a"}));
  } catch (const Glib::Error&) {
    return true;
  }
}

bool LancerProgramme(const std::vector<std::string>& arguments) {
  try {
    Glib::spawn_async("", arguments, Glib::SPAWN_SEARCH_PATH);
    return true;
  } catch (const Glib::Error&) {
    return false;
  }
}

bool TProcessusSuivi::Lancer(const std::vector<std::string>& arguments) {
  Arreter();
  try {
    Glib::spawn_async("", arguments, Glib::SPAWN_DO_NOT_REAP_CHILD, sigc::slot<void>(), &pid_);
  } catch (const Glib::Error&) {
    return false;
  }
  // The watch reaps the child whenever it ends, even after this object forgot it.
  enCours_ = std::make_shared<bool>(true);
  Glib::signal_child_watch().connect(
      [enCours = enCours_](Glib::Pid pid, int) {
        Glib::spawn_close_pid(pid);
        *enCours = false;
      },
      pid_);
  return true;
}

bool TProcessusSuivi::EnCours() const { return enCours_ && *enCours_; }

void TProcessusSuivi::Arreter() {
  if (EnCours()) ::kill(pid_, SIGTERM);
  enCours_.reset();
}
