// What the windows say of a verb: the texts of the display windows' information box and
// the summary of the selection window (group, auxiliary, uses and notes, constructions).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "lexicon/ParametresVerbe.h"

extern const char* const rsmessverbeinconnu;  // "INCONNU (verbe non référencé)"
extern const char* const rsmessaucune;        // "Aucune"

struct TTextesInfoVerbe {
  std::string Titre;  // the infinitive, after "s'" or "se " for an essentially pronominal verb
  std::string Groupe;
  std::string Auxiliaire;
  std::array<std::string, 4> Emplois;
  bool Inconnu = false;  // the first use reads rsmessverbeinconnu, drawn in blue
  std::array<std::string, 2> Notes;
};

// The verb is in the list, with or without its pronominal mark.
bool EstVerbeReference(const TInfoVerbe& verbe);
// The information box for the verb; `elision` is ElisionPossible of its infinitive.
TTextesInfoVerbe TextesInfoVerbe(const TInfoVerbe& verbe, bool elision);

struct TResumeVerbe {
  std::string Groupe;
  std::string Auxiliaire;
  std::string Notes;          // uses, alternations and the h, one a line
  std::string Constructions;  // LignesConstructions of the verb's entry
  std::uint32_t Couleur = 0;  // CouleurGroupe of the verb (blue-green-red bytes)
};

// The summary of a verb as the list gives it ("absenter (s')"); its first-group model is
// taken from the spelling of the infinitive, as the conjugation takes it.
TResumeVerbe ResumeVerbe(const TInfoVerbe& verbe);
