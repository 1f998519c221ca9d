// Start-up of the lexicon for the command line, as the desktop program does it, and the
// texts the commands work on.
#include <iostream>

#include "base/DossierProgramme.h"
#include "base/Typographie.h"
#include "cli/Commandes.h"
#include "lexicon/Lexique.h"

void PourChaqueEntree(const std::vector<std::string>& textes, const std::function<void(const std::string&)>& traiter) {
  if (!textes.empty()) {
    for (const std::string& t : textes) traiter(t);
    return;
  }
  std::ios::sync_with_stdio(false);  // standard input is read by lines only through std::cin
  for (std::string ligne; std::getline(std::cin, ligne);)
    if (!ligne.empty()) traiter(ligne);
}

std::string MessageEnLigne(std::string_view message) {
  std::string ligne(message);
  for (char& c : ligne)
    if (c == '\n') c = ' ';
  return TexteAffiche(ligne);
}

bool PreparerLexique() {
  try {
    ChargerLexique(DossierProgramme());
  } catch (const EInOutError& e) {
    std::cerr << MessageEnLigne(e.what()) << '\n';
    return false;
  } catch (const ERangeError& e) {
    std::cerr << MessageEnLigne(e.what()) << '\n';
    return false;
  }
  ListeVerbes.Trier();
  return IndexerGroupes(IndexGroupe2, IndexGroupe3);
}
