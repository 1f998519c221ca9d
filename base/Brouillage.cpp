// Scrambling and unscrambling of lexicon bytes.
#include "base/Brouillage.h"

#include "base/Hasard.h"

// Each call advances the shared generator by one draw, and OR-ing with 0x01 makes every key odd.
std::uint8_t TFluxBrouillage::Cle() {
  return static_cast<std::uint8_t>(TirageUniforme(generateur_, PorteeBrouillage) | MasqueBrouillage);
}

// This undoes Brouiller only when the generator is at the same draw.
std::uint8_t TFluxBrouillage::Debrouiller(std::uint8_t stocke) {
  return static_cast<std::uint8_t>((stocke - DecalageBrouillage) ^ Cle());
}

std::uint8_t TFluxBrouillage::Brouiller(std::uint8_t clair) {
  return static_cast<std::uint8_t>((clair ^ Cle()) + DecalageBrouillage);
}
