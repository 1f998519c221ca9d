// The exercise under way.
#include "exercises/ExerciceEnCours.h"

TOptionTest TestEnCours = otId;
TTypeAccorder TypeAccord = taPronom;
