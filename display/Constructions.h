// The constructions of verbs: the pattern texts by code ("à qqn", "se de qqc") and the
// lines the verb summary lists for an entry of ConstructionsVerbe.
#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

inline constexpr int NbConstructionsSimples = 223;  // codes 0..222; 0 is never shown
inline constexpr int PremiereConstructionPronominale = 500;
inline constexpr int NbConstructionsPronominales = 105;  // codes 500..604

extern const std::array<std::string_view, NbConstructionsSimples> ConstructionsSimples;
extern const std::array<std::string_view, NbConstructionsPronominales> ConstructionsPronominales;

extern const char* const rsconstructioninconnue;  // "inconnu"

// A field of an entry that is not a decimal number.
class EConvertError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

// The construction lines of entry `index` (1..1830), joined by line feeds: " " + the
// pattern for a known code, "inconnu" for any other, nothing for code 0. An index outside
// the table gives nothing; a field that is not a number raises EConvertError.
std::string LignesConstructions(int index);
// The same for an entry's text ("0;1;5;").
std::string LignesConstructions(std::string_view entree);
