// The help system of the LHelp viewer: a compiled help file whose pages are named by
// keywords "prefix/page", and the viewer process that shows them.
#pragma once

#include <string>

#include "gui/platform/Processus.h"

class TSystemeAide {
 public:
  void Configurer(std::string fichierAide, std::string prefixe, std::string cheminLecteur);
  bool EstConfigure() const { return !lecteur_.empty(); }
  // Shows the page a keyword names ("Tarnel/Sommaire.htm"); false for another prefix or
  // when the viewer cannot start.
  bool MontrerMotCle(const std::string& motCle);
  // Tells the viewer to close when it still runs.
  void FermerLecteur() { processus_.Arreter(); }

 private:
  std::string fichier_, prefixe_, lecteur_;
  TProcessusSuivi processus_;
};
