// Fuzz target: any pattern is checked, and matched against a few infinitives, in bounded
// time and without a crash.
#include <cstdint>
#include <string>

#include "base/Lettres.h"
#include "search/Correspondance.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  const std::string modele = ReplierAccents(std::string(reinterpret_cast<const char*>(donnees), taille));
  int code = 0;
  VerifierModele(modele, code);
  TexteErreurModele(code);
  for (const char* infinitif : {"aimer", "être", "s'entr'égorger", "créer", "zézayer"})
    ComparerModele(modele, ReplierAccents(infinitif));
  return 0;
}
