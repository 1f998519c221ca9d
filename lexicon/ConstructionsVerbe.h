// The construction entries of the verbs: entry n (1..1830) lists the codes of the
// constructions a verb takes, each followed by ";" ("0;1;5;20;88;"); entry 0 is unused.
#pragma once

#include <array>
#include <string_view>

inline constexpr int NbEntreesConstructionsVerbe = 1831;

// Generated at build time from the lexicon source.
extern const std::array<std::string_view, NbEntreesConstructionsVerbe> ConstructionsVerbe;
