// The search criteria: the record the search dialog edits, the filter applies and the
// settings file keeps.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "lexicon/ParametresVerbe.h"

enum TGrepAccordPP : std::uint8_t { gacpInvariable, gacpVariable, gacpIndifferent };
// The first three values have the ordinals of TTypeAux, with which the filter compares them.
enum TGrepAuxiliaire : std::uint8_t { gauxAvoir, gauxAvoirEtEtre, gauxEtre, gauxAvoirOuEtre };

// The attribute flags the search uses, in the order of their labels and of the dialog's
// boxes; and the three frequency lists, in the order of their bits.
inline constexpr std::array<std::uint32_t, 6> AttributsRecherches = {
    AttrTransitifDirect, AttrTransitifIndirect, AttrIntransitif, AttrEssentPronominal, AttrDefectif, AttrImpersonnel};
inline constexpr std::array<std::uint32_t, 3> FrequencesRecherchees = {FreqDictionnaireFondamental,
                                                                       FreqEducationNationale, FreqDuboisBuyse};

// A set of byte values, of which the groups 1, 2 and 3 are used.
using TGroupeVerbe = std::bitset<256>;

struct TParamGrep {
  std::string FormeRecherchee;  // wildcard pattern, UTF-8, at most 255 bytes; empty: none
  TGroupeVerbe GroupesRecherches;
  std::uint32_t AttributsRequis = 0;
  std::uint32_t AttributsExclus = 0;
  TGrepAccordPP CritereAccordPP = gacpInvariable;
  TGrepAuxiliaire CritereAuxiliaire = gauxAvoir;
  std::uint32_t FrequenceRequise = 0;
  std::uint32_t FrequenceExclue = 0;
  bool operator==(const TParamGrep&) const = default;
};

// The defaults: every group, any auxiliary and participle, no pattern nor attribute.
extern const TParamGrep CriteresParDefaut;
// The current criteria (kept in the settings file).
extern TParamGrep CriteresRecherche;
// The criteria of the last filtering: every field zero at start.
extern TParamGrep CriteresAppliques;

// A stored criterion outside its enumeration, carrying its French message.
class ECritereInconnu : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
inline constexpr std::string_view rserrauxinconnu = "Valeur auxiliaire inconnue";
inline constexpr std::string_view rserrppinconnu = "Valeur partipe passé inconnue";
// Raises ECritereInconnu when CritereAuxiliaire or CritereAccordPP is not one of its values.
void VerifierValeursCriteres(const TParamGrep& criteres);
