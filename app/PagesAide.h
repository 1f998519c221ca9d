// The help pages of the help file, indexed by help context number.
#pragma once

#include <string>

inline constexpr int NombrePagesAide = 84;

// The page of a help context ("Sommaire.htm" for 0); empty outside 0..83.
std::string PageAide(int contexte);
