// The help system of the LHelp viewer: a compiled help file whose pages are named by
// keywords "prefix/page", and the one viewer process that shows them.
#pragma once

#include <string>

#include "gui/platform/Processus.h"

class TSystemeAide {
 public:
  void Configurer(std::string fichierAide, std::string prefixe, std::string cheminLecteur);
  bool EstConfigure() const { return !lecteur_.empty(); }
  // Shows the page a keyword names ("Tarnel/Sommaire.htm"): in the viewer already open, or
  // in one started for it. False for another prefix or when the viewer cannot start.
  bool MontrerMotCle(const std::string& motCle);
  // The same, with the viewer's search over the pages.
  bool MontrerRecherche(const std::string& motCle);
  // Tells the viewer to close when it still runs.
  void FermerLecteur();

 private:
  bool Montrer(const std::string& motCle, bool recherche);

  std::string fichier_, prefixe_, lecteur_;
  TProcessusSuivi processus_;
};
