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

// A program started and followed until it ends, so that it can be told to close; the
// program may read what this one writes on its standard input.
class TProcessusSuivi {
 public:
  ~TProcessusSuivi();
  bool Lancer(const std::vector<std::string>& arguments, bool avecEntree = false);
  bool EnCours() const;
  // Writes on the program's standard input; false when it has no such input or no longer
  // reads it (this program is not ended by the broken pipe).
  bool Ecrire(const std::string& texte);
  // Closes the program's standard input: it reads its end.
  void FermerEntree();
  // Asks the program to end (SIGTERM) when it still runs.
  void Arreter();

 private:
  Glib::Pid pid_{};
  std::shared_ptr<bool> enCours_;
  int entree_ = -1;
};
