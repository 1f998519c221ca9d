// Start-up of the lexicon for the command line, as the desktop program does it.
#include <iostream>

#include "base/DossierProgramme.h"
#include "cli/Commandes.h"
#include "lexicon/Lexique.h"

bool PreparerLexique() {
  try {
    ChargerLexique(DossierProgramme());
  } catch (const EInOutError& e) {
    std::cerr << e.what() << '\n';
    return false;
  } catch (const ERangeError& e) {
    std::cerr << e.what() << '\n';
    return false;
  }
  ListeVerbes.Trier();
  return IndexerGroupes(IndexGroupe2, IndexGroupe3);
}
