// tarnel-cli lister: the infinitives as the selection window lists them.
#include <cstdio>
#include <iostream>

#include "cli/Commandes.h"
#include "lexicon/Lexique.h"

int CommandeLister(const TArguments& arguments) {
  if (!arguments.empty()) {
    std::cerr << "tarnel-cli lister : option inconnue « " << arguments.front() << " »\n";
    return 2;
  }
  if (!PreparerLexique()) return 1;
  std::string sortie;
  for (int i = 0; i < ListeVerbes.Count(); ++i) sortie += ListeVerbes.Infinitif(i) + '\n';
  std::fwrite(sortie.data(), 1, sortie.size(), stdout);
  return 0;
}
