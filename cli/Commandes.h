// The commands of tarnel-cli; each returns the process exit status.
#pragma once

#include <string>
#include <vector>

using TArguments = std::vector<std::string>;

// Loads and sorts the lexicon from the program folder; false (message printed) on failure.
bool PreparerLexique();

int CommandeLister(const TArguments& arguments);
int CommandeConjuguer(const TArguments& arguments);
int CommandeRechercher(const TArguments& arguments);
int CommandeInfos(const TArguments& arguments);
