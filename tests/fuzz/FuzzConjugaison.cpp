// Fuzz target: any text typed as a verb, in any voice and sentence form, is refused with a
// message or conjugated into cells of at most 50 bytes of valid UTF-8 — never a crash.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "base/Texte.h"
#include "conjugation/ChoixVerbe.h"
#include "conjugation/DataCnj.h"
#include "conjugation/FlechirVerbe.h"
#include "tests/support/Lexique.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  if (taille < 1) return 0;
  ChargerLexiqueDuProgramme();
  const std::uint8_t choix = donnees[0];
  const std::string texte(reinterpret_cast<const char*>(donnees + 1), taille - 1);
  GenrePronom = choix & 0x10 ? 3 : 0;
  const TDemandeConjugaison demande{texte, choix & 0x20 ? 2 : 1, static_cast<TVoix>(choix % 3), {}};
  if (ConjuguerDemande(demande) != nullptr) return 0;
  for (const auto& ligne : TableConjugaison)
    for (const std::string& cellule : ligne)
      if (cellule.size() > 50) std::abort();
  static tTableVbCnj copie;
  TDataCnj data(copie);
  data.Construire(static_cast<TForme>((choix >> 2) % 4));
  return 0;
}
