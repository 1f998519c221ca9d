// Fuzz target: any lexicon file loads or fails with a French message, never crashes. The
// input is the plain text, scrambled here as the writer does, so that the fuzzer reaches
// the parsing of the lines rather than stopping at random unscrambled bytes.
#include <cstdint>
#include <fstream>
#include <random>
#include <string>

#include "base/Brouillage.h"
#include "lexicon/Lexique.h"
#include "tests/support/DossierTemporaire.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  static const TDossierTemporaire dossier;
  std::mt19937 generateur(GraineLexique);
  TFluxBrouillage flux(generateur);
  std::string fichier;
  std::size_t colonne = 0;
  for (std::size_t i = 0; i < taille; ++i) {
    const bool finDeLigne = donnees[i] == '\n';
    fichier += finDeLigne || colonne >= LongueurMaxLigneLexique ? static_cast<char>(donnees[i])
                                                                : static_cast<char>(flux.Brouiller(donnees[i]));
    colonne = finDeLigne ? 0 : colonne + 1;
  }
  std::ofstream(dossier.Chemin() + NomFichierLexique, std::ios::binary | std::ios::trunc) << fichier;
  try {
    ChargerLexique(dossier.Chemin());
    ListeVerbes.Trier();
    TInfoVerbe info;
    for (int i = 0; i < ListeVerbes.Count(); ++i) InfoVerbeParIndex(info, i);
  } catch (const EInOutError&) {
  } catch (const ERangeError&) {
  }
  return 0;
}
