// French labels of the grammatical categories, as the windows show them.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "base/Categories.h"

struct TLibelleModeTemps {
  std::string Mode;
  std::string Temps;
  TMode ModeDuTemps;
};
extern const std::array<TLibelleModeTemps, NbTemps> LibellesModeTemps;

// The value names of TTemps ("TpIndPre"), as scripts read them.
extern const std::array<std::string_view, NbTemps> NomsTemps;

extern const std::array<std::string, NbModes> LibellesModes;
extern const std::array<std::string, NbLbTemps> LibellesTemps;
extern const std::array<std::string, 4> LibellesFormes;
extern const std::array<std::string, 3> LibellesVoix;
extern const std::array<std::string, 3> EntetesVoix;
extern const std::array<std::string, 3> LibellesGenres;
extern const std::array<std::string, 3> LibellesNombres;
extern const std::array<std::string, 5> MotsNegation;
extern const std::array<std::string, NbPersonnes> LibellesPersonnes;
extern const std::array<std::string, 10> NombresEnLettres;  // 1..10 at index 0..9
// "at least one group", "at least one mood": the search criteria and the exercise options.
inline constexpr std::string_view rsmesschoix = "Vous devez choisir au moins %s %s.";
extern const std::array<std::string, 2> SuffixePluriel;  // by boolean

extern const std::string lbaccordsing;
extern const std::string lbaccordplur;
extern const std::string lbaccordmassing;
extern const std::string lbaccordmasplur;
extern const std::string lbaccordfemsing;
extern const std::string lbaccordfemplur;
