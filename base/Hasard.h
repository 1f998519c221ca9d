// The program's one pseudo-random generator (MT19937): it unscrambles the lexicon, then
// serves every random draw of the exercises once reseeded from the clock.
#pragma once

#include <cstdint>
#include <random>

// A uniform draw in 0..n-1: the 32-bit output times n, shifted right by 32 bits.
std::uint32_t TirageUniforme(std::mt19937& generateur, std::uint32_t n);

std::mt19937& GenerateurProgramme();
void SemerHasard(std::uint32_t graine);
void SemerHasardHorloge();
// A draw of the program's generator in 0..n-1.
std::uint32_t Random(std::uint32_t n);
