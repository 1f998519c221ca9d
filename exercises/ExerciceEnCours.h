// The exercise under way: the main window sets it when it launches an exercise window, and
// the exercises' rules read it.
#pragma once

#include <cstdint>

#include "exercises/OptionsExercice.h"

enum TTypeAccorder : std::uint8_t { taVerbe, taPronom };

extern TOptionTest TestEnCours;   // the exercise whose window is shown
extern TTypeAccorder TypeAccord;  // the variant of the agreement exercise
