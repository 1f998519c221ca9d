// Child processes, always started from an argument list and never through a shell: the
// two probes the program awaits, and viewers it starts and may tell to close.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "gui/platform/Gtk.h"

// `stat --format=%A path`: may the file be executed? When stat cannot run, false after a
// plain message box naming the error.
bool FichierExecutable(const std::string& chemin);
// `uname -a`: false under the Windows Subsystem for Linux; true when uname cannot run.
bool HorsWSL();

// Starts a program without waiting for it (looked up on the search path when the name has
// no separator). False when it could not be started.
bool LancerProgramme(const std::vector<std::string>& arguments);

// A program started and followed until it ends, so that it can be told to close.
class TProcessusSuivi {
 public:
  bool Lancer(const std::vector<std::string>& arguments);
  bool EnCours() const;
  // Asks the program to end (SIGTERM) when it still runs.
  void Arreter();

 private:
  Glib::Pid pid_{};
  std::shared_ptr<bool> enCours_;
};
