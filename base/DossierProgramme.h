// The program's own folder, where it finds its files (lexicon, help, settings).
#pragma once

#include <string>
#include <string_view>

// The folder of the running executable, with its trailing separator.
std::string DossierProgramme();
// The folder the program was started from: argument 0 up to its last separator, made
// absolute; the running executable's folder when argument 0 names no folder (a program
// found on the search path). A link to the program started from another folder therefore
// reads its files and keeps its settings there.
std::string DossierDeLancement(std::string_view argument0);
