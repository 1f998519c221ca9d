// The verb selection's core: the copy of the table the displays read, the incremental
// search in the list, the two items of the variant window, and the display modes the
// screen admits.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "app/FichierParametres.h"
#include "conjugation/FlechirVerbe.h"

// A copy of TableConjugaison, alive while a display window is shown.
extern std::optional<tTableVbCnj> TableConjugaisonCopie;

// The first of the listed verbs (indices into ListeVerbes) whose item begins with the key
// (exact comparison), as a position in `affiches`; -1 when none does.
int PremierCommencantPar(const std::vector<int>& affiches, std::string_view cle);

// The two conjugations offered for a verb that has two ("1- forme en ..ai..").
std::array<std::string_view, 2> ChoixMorphologiques(const TInfoVerbe& verbe);

// The display menu's item for the mode is enabled on this screen.
bool AffichageDisponible(TDisplayConjugation affichage, TScreenSize ecran);
