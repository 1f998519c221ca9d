// The spelling options the engine reads: the 1990 rectifications and the accent of the
// inverted first person (aimé-je, or aimè-je in the new spelling).
#pragma once

#include <string>

extern bool NouvelleOrthographe;
extern std::string AccentInversion;

// "è" for true, "é" for false; called whenever NouvelleOrthographe changes and at start-up.
void ChoisirAccentInversion(bool nouvelleOrthographe);
