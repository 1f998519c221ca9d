// Fuzz target: any text typed into the reverse lookup gives one of its codes, results only
// with crTrouve, entries that name a real cell, and the user's pronoun gender back.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "conjugation/FlechirVerbe.h"
#include "search/RechercheInfinitif.h"
#include "tests/support/Lexique.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  ChargerLexiqueDuProgramme();
  GenrePronom = taille % 2 ? 3 : 0;
  const std::uint8_t genre = GenrePronom;
  const int code = RechercherInfinitif(std::string(reinterpret_cast<const char*>(donnees), taille));
  if (code > crTrouve || code < crDeuxiemeMotEte || GenrePronom != genre) std::abort();
  if ((code == crTrouve) == ListeResultats.EstVide()) std::abort();
  for (const auto& [infinitif, resultat] : ListeResultats) {
    if (resultat.Desinences.empty()) std::abort();
    for (const TInfoDesinence& e : resultat.Desinences)
      if (e.Temps >= NbTemps || e.Personne >= NbPersonnes || e.Voix > vPronominale) std::abort();
  }
  return 0;
}
