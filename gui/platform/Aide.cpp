// The help system of the LHelp viewer.
#include "gui/platform/Aide.h"

#include "help/PiloteAide.h"

// The prefix is stored with its "/": with "Tarnel", the keyword "Tarnel/Sommaire.htm" names the
// page "Sommaire.htm".
void TSystemeAide::Configurer(std::string fichierAide, std::string prefixe, std::string cheminLecteur) {
  fichier_ = std::move(fichierAide);
  prefixe_ = std::move(prefixe) + "/";
  lecteur_ = std::move(cheminLecteur);
}

bool TSystemeAide::MontrerMotCle(const std::string& motCle) { return Montrer(motCle, false); }

bool TSystemeAide::MontrerRecherche(const std::string& motCle) { return Montrer(motCle, true); }

bool TSystemeAide::Montrer(const std::string& motCle, bool recherche) {
  if (!EstConfigure() || !motCle.starts_with(prefixe_)) return false;
  const std::string page = motCle.substr(prefixe_.size());
  // One viewer at a time: the one already open shows the new page.
  if (processus_.Ecrire(CommandeAfficher(page) + (recherche ? CommandeRechercher() : ""))) return true;
  std::vector<std::string> arguments{lecteur_, std::string(OptionPilote)};
  if (recherche) arguments.emplace_back(OptionRecherche);
  arguments.push_back(AdresseAide(fichier_, page));
  // Arguments: the viewer's path, the driving option, the search option when asked, then the
  // page's address in the help file.
  return processus_.Lancer(arguments, true);
}

void TSystemeAide::FermerLecteur() {
  processus_.Ecrire(CommandeFermer());
  // The viewer's input is closed after the close command.
  processus_.FermerEntree();
}
