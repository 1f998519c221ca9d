// French, locale-aware text services from ICU: case mapping and the collation that sorts
// and searches the verb list (case-insensitive, accented letters with their base letter).
#pragma once

#include <string>
#include <string_view>

std::string MajusculesFrancais(std::string_view texte);
std::string MinusculesFrancais(std::string_view texte);

// -1, 0 or 1 as the collation orders the two texts.
int ComparerFrancais(std::string_view a, std::string_view b);
