// The stretches of the sorted verb list that a pattern search must scan: the items
// outside them provably cannot match the pattern.
#pragma once

#include <string_view>
#include <vector>

// Indices [Debut, Fin) of ListeVerbes.
struct TPlage {
  int Debut = 0;
  int Fin = 0;
};

// Disjoint stretches in list order that hold every item whose infinitive can match the
// coded pattern: the items that begin with the pattern's leading literal run, or with a
// letter its leading group admits. The whole list when the pattern begins with "*", "?",
// a negated group or anything else that can admit a capital or a non-letter, and when
// the list is not sorted.
std::vector<TPlage> PlagesAExplorer(std::string_view modeleCode);
