// The program's pseudo-random generator.
#include "base/Hasard.h"

#include <chrono>

#include "base/Brouillage.h"

std::uint32_t TirageUniforme(std::mt19937& generateur, std::uint32_t n) {
  return static_cast<std::uint32_t>((static_cast<std::uint64_t>(generateur()) * n) >> 32);
}

std::mt19937& GenerateurProgramme() {
  // Seeded at start-up with the lexicon seed, as the unscrambling needs.
  static std::mt19937 generateur(GraineLexique);
  return generateur;
}

void SemerHasard(std::uint32_t graine) { GenerateurProgramme().seed(graine); }

void SemerHasardHorloge() {
  const auto maintenant = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  SemerHasard(static_cast<std::uint32_t>(maintenant ^ (maintenant >> 32)));
}

std::uint32_t Random(std::uint32_t n) { return TirageUniforme(GenerateurProgramme(), n); }
