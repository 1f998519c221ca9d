// The help system of the LHelp viewer.
#include "gui/platform/Aide.h"

void TSystemeAide::Configurer(std::string fichierAide, std::string prefixe, std::string cheminLecteur) {
  fichier_ = std::move(fichierAide);
  prefixe_ = std::move(prefixe) + "/";
  lecteur_ = std::move(cheminLecteur);
}

bool TSystemeAide::MontrerMotCle(const std::string& motCle) {
  if (!EstConfigure() || !motCle.starts_with(prefixe_)) return false;
  // The viewer takes the page as a compiled-help address: file::/page. It is started
  // again for each page, since it is driven only by its command line.
  return processus_.Lancer({lecteur_, fichier_ + "::/" + motCle.substr(prefixe_.size())});
}
