// The commands of tarnel-cli; each returns the process exit status.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/Sortie.h"

using TArguments = std::vector<std::string>;

// Loads and sorts the lexicon from the program folder; false (message printed) on failure.
bool PreparerLexique();

// What a command does with one text: an empty result when done, else the message refusing it.
using TTraitement = std::function<std::string(const std::string& texte)>;
// A text longer than this is refused unread: no verb or form comes near it.
inline constexpr std::size_t LongueurMaxEntree = 255;
extern const char* const rsmesstextetroplong;
// The next line of standard input without its end (nor the CR of a CRLF end); past
// LongueurMaxEntree + 1 bytes the rest of the line is read and dropped, so that a huge line
// costs no memory and reads as too long. False at the end of the input.
bool LireLigneEntree(std::string& ligne);
// What a refusal recalls of a text: its beginning when it is too long, its control
// characters escaped.
std::string RappelEntree(std::string_view texte);
// Calls `traiter` for each text given, or, when none is, for each non-empty line of standard
// input; stops once the output cannot be written. Each refusal goes to standard error as
// "text : message" in French typography, after the output so far, with the text's control
// characters escaped.
// True when no text was refused.
bool PourChaqueEntree(const std::vector<std::string>& textes, TSortie& sortie, const TTraitement& traiter);

// A message written for a window, as one line: its line feeds turned into blanks.
std::string EnUneLigne(std::string_view message);
// The same with French typography, for standard error.
std::string MessageEnLigne(std::string_view message);

int CommandeLister(const TArguments& arguments);
int CommandeConjuguer(const TArguments& arguments);
int CommandeRechercher(const TArguments& arguments);
int CommandeInfos(const TArguments& arguments);
int CommandeVerifier(const TArguments& arguments);
int CommandeExercice(const TArguments& arguments);
