// The commands of tarnel-cli; each returns the process exit status.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

using TArguments = std::vector<std::string>;

// Loads and sorts the lexicon from the program folder; false (message printed) on failure.
bool PreparerLexique();
// Calls `traiter` for each text given, or, when none is, for each non-empty line of
// standard input.
void PourChaqueEntree(const std::vector<std::string>& textes, const std::function<void(const std::string&)>& traiter);

// A message written for a window, as one line of standard error: French typography, its line
// feeds turned into blanks.
std::string MessageEnLigne(std::string_view message);

int CommandeLister(const TArguments& arguments);
int CommandeConjuguer(const TArguments& arguments);
int CommandeRechercher(const TArguments& arguments);
int CommandeInfos(const TArguments& arguments);
int CommandeVerifier(const TArguments& arguments);
int CommandeExercice(const TArguments& arguments);
