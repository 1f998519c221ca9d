// The program's own folder, where it finds its files (lexicon, help, settings).
#pragma once

#include <string>

// The folder of the running executable, with its trailing separator.
std::string DossierProgramme();
