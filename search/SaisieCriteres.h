// The logic of the search dialog: what its boxes show for a record of criteria, the record
// its boxes make, and the checks of "Valider" with their messages.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "search/ParamGrep.h"

inline constexpr std::string_view lbgroupe = "groupe";
inline constexpr std::string_view rsmesspronominal = "Un verbe pronominal ou réciproque se conjugue avec être";

// A three-state box: checked = the flag is required, unchecked = excluded, grayed =
// indifferent.
enum TEtatCase : std::uint8_t { ecCochee, ecDecochee, ecGrisee };

// What the dialog's controls hold.
struct TControlesCriteres {
  std::array<bool, 3> Groupes{};                                     // ChkGrp1..ChkGrp3
  TGrepAuxiliaire Auxiliaire = gauxAvoirOuEtre;                      // the checked radio button
  TEtatCase AccordPP = ecGrisee;                                     // ChkPPInv: checked = invariable
  std::array<TEtatCase, AttributsRecherches.size()> Attributs{};     // in the order of AttributsRecherches
  std::array<TEtatCase, FrequencesRecherchees.size()> Frequences{};  // in the order of FrequencesRecherchees
  std::string Motif;                                                 // edPatternGrep
};

// The controls as activation loads them; raises ECritereInconnu for an auxiliary or
// participle value outside its enumeration.
TControlesCriteres ControlesDesCriteres(const TParamGrep& criteres);
// The working copy the controls make (the pattern as it stands in the edit).
TParamGrep CriteresDesControles(const TControlesCriteres& controles);

// The control that takes the focus after a refusal.
enum TControleFautif : std::uint8_t {
  cfChkGrp1,
  cfRadioAuxiliaire,  // the checked radio button
  cfEdPatternGrep
};
struct TRefusCriteres {
  std::string Message;
  TControleFautif Controle;
  bool operator==(const TRefusCriteres&) const = default;
};

// The checks of "Valider" in their order: at least one group, no essentially pronominal
// verb with avoir or avoir et être, then the pattern, trimmed in place first (bytes up to
// 32 at both ends, then at most 255 bytes) and valid or empty. Nothing when all pass.
std::optional<TRefusCriteres> VerifierCriteres(TParamGrep& copie);
