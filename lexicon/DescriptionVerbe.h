// What the windows say of a verb: group, auxiliary, uses and notes; the attribute tests;
// the pronominal mark of infinitives; the verbs with two conjugations; the passive test.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "lexicon/ParametresVerbe.h"

struct TLbInfoVb {
  char Groupe = ' ';
  std::string TexteAuxiliaire;
  std::string Ligne1, Ligne2, Ligne3, Ligne4;
  std::string LigneAlternance1, LigneAlternance2;
};

// Colour of the verb's group (blue-green-red bytes), set by RemplirInfoVerbe.
extern std::uint32_t CouleurGroupe;
inline constexpr std::uint32_t CouleurGroupe1 = 0x00FFFF;
inline constexpr std::uint32_t CouleurGroupe2 = 0xFFFF00;
inline constexpr std::uint32_t CouleurGroupe3 = 0x00FF00;

bool EstTransitifDirectEtIndirect(std::uint32_t attributs);
bool EstTransitifDirect(std::uint32_t attributs);
bool EstTransitifIndirect(std::uint32_t attributs);
bool EstIntransitif(std::uint32_t attributs);
bool EstEssentPronominal(std::uint32_t attributs);
bool EstPronominalFacultatif(std::uint32_t attributs);
bool EstDefectif(std::uint32_t attributs);
bool EstImpersonnel(std::uint32_t attributs);
bool EstHAspire(std::uint32_t attributs);
bool EstSansRedoublement(std::uint32_t attributs);

void RemplirInfoVerbe(TLbInfoVb& info, const TInfoVerbe& verbe);
// "H aspiré" or "H muet" for an infinitive beginning with h, else empty.
std::string TexteH(std::string_view infinitif, std::uint32_t attributs);
// The last two characters are "er", "ir", "ïr", "re" or "he" (fiche).
bool EstTerminaisonInfinitif(std::string_view texte);

extern const std::string MarqueNouvelleOrthographe;  // " (Nouvelle orthographe)"
// Adds the marker when the new spelling is on, removes it when it is off.
std::string TexteNouvelleOrthographe(std::string_view texte);

// "laver (se)" gives "laver".
std::string SansMarquePronominale(std::string_view texte);
// "laver (se)" gives "se laver", "absenter (s')" gives "s'absenter".
std::string InfinitifPronominal(std::string_view texte);
std::string AvecMarquePronominale(std::string_view infinitif, bool elision);

bool ADeuxConjugaisons(const TInfoVerbe& verbe);
// Rewrites the record for conjugation 0 (the first) or 1 (the second); any other model
// stops the program (exit status 33 for variant 0, 32 for variant 1).
void ChoisirConjugaison(TInfoVerbe& verbe, int variante);
// The verbs that double their consonant under the 1990 spelling too.
bool EstFamilleAppelerJeter(std::string_view infinitif);
// The verb has a passive voice.
bool PassifExceptionnel(const TInfoVerbe& verbe);
