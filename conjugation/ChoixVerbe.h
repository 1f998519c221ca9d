// Setting up the verb to conjugate, as the selection window and the displays do: the entry
// chosen, the voices and auxiliaries it admits, and the request in the chosen voice.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "lexicon/ParametresVerbe.h"

extern const char* const rsmesspassifimpossible;
extern const char* const rsmessvoixpronominaleseule;
extern const char* const rsmessauxiliaireavoirseul;
extern const char* const rsmessauxiliaireetreseul;

// A list item exactly as listed ("absenter (s')") selects that entry; any other text is
// resolved as typed. Sets VerbeCourant and VoixCourante; returns nullptr or the refusal.
const char* ChoisirVerbe(std::string_view texte);
// The displays let the user switch the voice of transitive verbs (and of falloir's kin).
bool VoixModifiable(const TInfoVerbe& verbe);
// French never uses the verb pronominally (avoir, falloir), whatever its attributes.
bool SansPronominal(std::string_view infinitif);
// The pronominal voice exists for the verb: its voice can change and it is not one of those.
bool PronominalPossible(const TInfoVerbe& verbe);
// nullptr when the verb can be shown in `demandee`, starting from the voice it was chosen in.
const char* VerifierVoix(const TInfoVerbe& verbe, TVoix choisie, TVoix demandee);
// Sets the auxiliary of a verb that admits both; nullptr, or the refusal.
const char* ChoisirAuxiliaire(TInfoVerbe& verbe, TAuxiliaire aux);
// Conjugates in the voice (the passive after the active, whose participles it takes).
void ConjuguerDansLaVoix(TInfoVerbe& verbe, TVoix voix);
// ElisionPossible of the verb's infinitive.
bool ElisionDuVerbe(const TInfoVerbe& verbe);
// The model a listed verb is conjugated with: for the first group, the internal model its
// infinitive's spelling alternation gives (13 for céder); any other model as it is.
TGrpVerbe ModeleDAlternance(const TInfoVerbe& verbe);

// A whole request as a user makes it: the verb typed or listed, which of its two
// conjugations, the voice and auxiliary wanted (the verb's own when absent).
struct TDemandeConjugaison {
  std::string Verbe;
  int Variante = 1;
  std::optional<TVoix> Voix;
  std::optional<TAuxiliaire> Auxiliaire;
};
// Fills VerbeCourant, VoixCourante and TableConjugaison; nullptr, or the refusal.
const char* ConjuguerDemande(const TDemandeConjugaison& demande);
