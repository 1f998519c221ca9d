// The colours of a wrong answer in the exercise windows: a dark fuchsia that white text and
// a white background both read against (contrast above 4.5:1).
#pragma once

#include "base/Couleur.h"

inline constexpr TCouleurRvb FuchsiaErreur{176, 0, 176};
inline constexpr TCouleurRvb TexteSurErreur{255, 255, 255};
