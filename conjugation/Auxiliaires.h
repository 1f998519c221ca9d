// The two auxiliaries: their non-finite forms, their finite forms padded to 8 characters,
// and the recognition of an auxiliary form in a typed answer.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "base/Categories.h"

extern const std::array<std::array<std::string_view, 3>, 2> FormesAuxiliaires;  // by TAuxiliaire, flexion
// By TAuxiliaire, simple tense TpIndPre..TpCndPre (index tense - TpIndPre) and person.
extern const std::array<std::array<std::array<std::string, NbPersonnes>, 7>, 2> ConjugaisonAuxiliaires;
const std::string& FormeAuxiliaire(TAuxiliaire aux, TTemps simple, TPersonne p);

// The first (auxiliary, tense, person) whose form, trimmed, equals the text.
bool AnalyserFormeAuxiliaire(std::string_view texte, TAuxiliaire& aux, TTemps& temps, TPersonne& personne);
// The text is the auxiliary form the compound tense uses for that person; a tense that uses
// no conjugated auxiliary stops the program (exit status 10).
bool EstFormeAuxiliaire(std::string_view texte, TAuxiliaire aux, TTemps compose, TPersonne personne);
