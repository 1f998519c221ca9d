// Scrambling of the lexicon file: each byte is combined with a keystream drawn from an
// MT19937 generator that runs on through all bytes of all lines, in file order.
#pragma once

#include <cstdint>
#include <random>

inline constexpr std::uint32_t GraineLexique = 0x544E524C;
inline constexpr std::uint8_t DecalageBrouillage = 0x5B;  // S
inline constexpr std::uint8_t MasqueBrouillage = 0x01;    // M
inline constexpr std::uint32_t PorteeBrouillage = 0xFB;   // N

class TFluxBrouillage {
 public:
  explicit TFluxBrouillage(std::mt19937& generateur) : generateur_(generateur) {}
  // plain = ((stored - S) xor (Random(N) or M)) mod 256
  std::uint8_t Debrouiller(std::uint8_t stocke);
  // stored = ((plain xor (Random(N) or M)) + S) mod 256
  std::uint8_t Brouiller(std::uint8_t clair);

 private:
  std::uint8_t Cle();
  std::mt19937& generateur_;
};
