// Stops the program on an impossible internal value.
#include "base/ArretInterne.h"

#include <cstdlib>

void ArretInterne(int statut) { std::exit(statut); }
