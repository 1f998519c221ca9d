// The spelling class 210..255 of a first-group verb, which the exercise options offer as
// models: from its infinitive and the internal model the engine derived from it.
#pragma once

#include <string_view>

// The class of a first-group infinitive whose alternation analysis gave `modeleInterne`
// (6..16); 0 when the internal model is not one the analysis produces.
int ClassePremierGroupe(std::string_view infinitif, int modeleInterne);
