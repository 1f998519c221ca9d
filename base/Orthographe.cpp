// The spelling options of the engine.
#include "base/Orthographe.h"

bool NouvelleOrthographe = false;
std::string AccentInversion = "é";

void ChoisirAccentInversion(bool nouvelleOrthographe) { AccentInversion = nouvelleOrthographe ? "è" : "é"; }
