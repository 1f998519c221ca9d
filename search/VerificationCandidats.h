// Verification of the candidates of the reverse conjugation: each is conjugated by the
// engine and the typed form compared with the cells; the matching cells are its entries.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "search/Candidats.h"
#include "search/RechercheInfinitif.h"

// Accepts a candidate (its infinitive as listed, its hypothesis) and appends its entries.
using TCheckInfinitif = std::function<bool(const std::string& infinitif, const THypothese&, TArrayDesinence&)>;

// Removes "que", the subject pronouns and, in the pronominal voice, the reflexive pronouns
// from the cells of TableConjugaison that a one-word form is compared with.
void RetirerPronoms(TVoix voix);
// Drops repeated entries; when there were any, the others are sorted as their texts
// "tense;person;voice" are.
void Dedoublonner(TArrayDesinence& entrees);

// Frees the conjugations kept from one verification of a word to the next.
void OublierConjugaisons();
// One word, compared with the simple tenses and the participles of both conjugations.
bool VerifierSimple(const std::string& infinitif, const THypothese& h, std::string_view w, TArrayDesinence& trouvees);
// An active compound form: auxiliary (padded as in the cells) and participle.
bool VerifierCompose(const THypothese& h, std::string_view forme, std::string_view participeSaisi,
                     TArrayDesinence& trouvees);
// A passive form of two or three words (`texte` as typed, `forme` as the cells write it).
bool VerifierPassif(TInfoVerbe v, std::string_view texte, std::string forme, std::string_view participeSaisi,
                    bool troisMots, TArrayDesinence& trouvees);
