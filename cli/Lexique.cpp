// Start-up of the lexicon for the command line, as the desktop program does it.
#include <iostream>

#include "base/DossierProgramme.h"
#include "base/Typographie.h"
#include "cli/Commandes.h"
#include "lexicon/Lexique.h"

// Each line break becomes a blank, so "a\nb" gives "a b". No other character changes.
std::string EnUneLigne(std::string_view message) {
  std::string ligne(message);
  for (char& c : ligne)
    if (c == '\n') c = ' ';
  return ligne;
}

std::string MessageEnLigne(std::string_view message) { return TexteAffiche(EnUneLigne(message)); }

// Returns false after a load error, whose message goes to standard error on one line, or when
// IndexerGroupes fails. The verb list is sorted before the group indexes are built.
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
