// Builds what the program is given from the lexicon source: the parameter rows shared by
// the verbs, the table of construction entries, and the scrambled verbe00.dat.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "lexicon/ParametresVerbe.h"
#include "tools/SourceLexique.h"

inline constexpr int NbEntreesConstructions = 1831;  // entries 0..1830; 0 is never looked up

struct TVerbeConstruit {
  std::string Infinitif;
  TRecordVerb Record;
};

struct TLexiqueConstruit {
  std::array<TLigneParametres, NbLignesParametres> Lignes{};
  std::array<std::string, NbEntreesConstructions> Constructions;
  std::vector<TVerbeConstruit> Verbes;  // in source order
  int LignesUtilisees = 0;
  int EntreesUtilisees = 0;
};

// Throws EErreurSource when the data needs more rows or entries than the tables hold.
TLexiqueConstruit ConstruireLexique(const std::vector<TEntreeSource>& entrees);

// The plain text of one verbe00.dat line.
std::string LigneLexique(std::uint32_t modele, std::uint32_t ligne, const std::string& infinitif);
// The scrambled file: lines in the given order, with ignored model-0 lines inserted where
// needed so that no stored byte is a line feed or a carriage return. Bytes past the 60th
// of a line are copied plain, as loading drops them unread.
std::string FichierBrouille(const std::vector<std::string>& lignesClaires);
// The lexicon file: the check line of the given lines (those loading takes as verbs), then
// the lines, scrambled.
std::string FichierLexique(const std::vector<std::string>& lignesClaires);

// C++ sources of the generated tables.
std::string SourceTableParametres(const TLexiqueConstruit& lexique);
std::string SourceConstructionsVerbe(const TLexiqueConstruit& lexique);
