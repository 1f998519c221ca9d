// The conjugation request: one call conjugates a verb completely, in the current voice and
// pronoun gender, into the table of 21 tenses by 6 cells every window reads.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/Categories.h"
#include "lexicon/ParametresVerbe.h"

// One padded form per tense and person (cell); at most 50 bytes a cell.
using tTableVbCnj = std::array<std::array<std::string, NbPersonnes>, NbTemps>;

extern tTableVbCnj TableConjugaison;
extern TInfoVerbe VerbeCourant;
extern TVoix VoixCourante;
extern std::uint8_t GenrePronom;  // 0 masculine pronouns, 3 feminine
extern bool OrdrePronoms;         // display option only

// Conjugates the verb into TableConjugaison. Its model comes back normalised (a first-group
// verb gets its internal model 6..19); the passive needs the active conjugation just before.
void FlechirVerbe(TInfoVerbe& verbe);
