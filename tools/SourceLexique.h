// Reading of data/lexique.tsv, the lexicon source reviewed by people: one verb a line,
// checked field by field; a fault names the file line.
#pragma once

#include <istream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "lexicon/ParametresVerbe.h"

class EErreurSource : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct TEntreeSource {
  std::string Infinitif;
  int Modele = 0;
  TLigneParametres Parametres{};  // Complement is assigned when the lexicon is built
  std::string Constructions;      // "0;12;106;" or empty
  int NumeroLigne = 0;
};

extern const std::string EnteteSourceLexique;

// Parses one data line (without its end); throws EErreurSource naming the line.
TEntreeSource LireLigneSource(std::string_view ligne, int numero);
// Parses the whole source: the header line, then one verb a line; no infinitive twice.
std::vector<TEntreeSource> LireSourceLexique(std::istream& entree);

// The text of a field as the source writes it.
std::string TexteAuxiliaire(std::uint8_t typeAux);
std::string TextePersonnes(std::uint8_t personnes);
std::string TexteAccord(std::uint8_t accord);
std::string TexteAttributs(std::uint32_t attributs);
std::string TexteFrequence(std::uint32_t frequence);
// One source line for an entry (the inverse of LireLigneSource).
std::string LigneSource(const TEntreeSource& entree);
