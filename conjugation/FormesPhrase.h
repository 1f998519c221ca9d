// Sentence forms of one cell: negative, interrogative and interro-negative, built from the
// affirmative cell the engine stored, and the alternative spellings shown beside a form.
#pragma once

#include <string>
#include <string_view>

#include "base/Categories.h"
#include "lexicon/ParametresVerbe.h"

// The verb begins with an h that lets "ne" elide (n'habite); computed once per verb.
bool EstHMuet(const TInfoVerbe& verbe);
// "n' " before a vowel (or a mute h when the flag says so), "ne " otherwise.
std::string PrefixeNe(std::string_view forme, bool hMuet);
// The indicative and the conditional take the interrogative forms.
bool AdmetInterrogation(TTemps temps);

// An empty cell gives an empty result. The cell must come from the latest request, whose
// pronouns (j', elle) are still in force. `personne` is 5 for the compound participle.
std::string FormeNegative(const TInfoVerbe& verbe, std::string_view cellule, int personne, TTemps temps, TVoix voix,
                          bool hMuet);
std::string FormeInterrogative(const TInfoVerbe& verbe, std::string_view cellule, int personne, TTemps temps,
                               TVoix voix);
std::string FormeInterronegative(const TInfoVerbe& verbe, std::string_view cellule, int personne, TTemps temps,
                                 TVoix voix, bool hMuet);
// The form wanted for a cell: the affirmative cell itself or one of the three forms above.
std::string FormeDePhrase(TForme forme, const TInfoVerbe& verbe, std::string_view cellule, int personne, TTemps temps,
                          TVoix voix, bool hMuet);

// " /" + the form with "ot" spelled "ôt" (il clot /il clôt), or "peux" spelled "puis".
std::string VarianteOt(std::string_view forme);
std::string VariantePuis(std::string_view forme);
// The usual imperative of vouloir beside the rules' one: " /veuille" for "veux",
// " /ne veuillez pas" for "ne voulez pas".
std::string VarianteVeuille(std::string_view forme);
