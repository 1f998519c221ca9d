// Setting up the verb to conjugate.
#include "conjugation/ChoixVerbe.h"

#include "conjugation/FlechirVerbe.h"
#include "conjugation/Flexion.h"
#include "conjugation/Pronoms.h"
#include "conjugation/SaisieVerbe.h"
#include "lexicon/DescriptionVerbe.h"
#include "lexicon/Lexique.h"

const char* const rsmesspassifimpossible = "Ce verbe ne se conjugue pas à la voix passive";
const char* const rsmessvoixpronominaleseule = "Ce verbe ne se conjugue qu'à la voix pronominale";
const char* const rsmessauxiliaireavoirseul = "Ce verbe ne se conjugue qu'avec l'auxiliaire avoir";
const char* const rsmessauxiliaireetreseul = "Ce verbe ne se conjugue qu'avec l'auxiliaire être";

// IndexVerbe must find the entry and its infinitive must equal the text exactly. Anything else,
// including a near match, goes to ResoudreVerbeSaisi.
const char* ChoisirVerbe(std::string_view texte) {
  int index = -1;
  if (IndexVerbe(texte, index) && ListeVerbes.Infinitif(index) == texte) {
    InfoVerbeParIndex(VerbeCourant, index);
    const bool pronominal = EstEssentPronominal(VerbeCourant.Param.Attributs);
    // The starting voice comes from the entry's attributes alone: pronominal for an essentially
    // pronominal verb, otherwise active.
    VoixCourante = pronominal ? vPronominale : vActive;
    // Every model from TGroupe1OptMin upward is replaced by model 7.
    if (VerbeCourant.Param.Modele >= TGroupe1OptMin) VerbeCourant.Param.Modele = 7;
    return nullptr;
  }
  return ResoudreVerbeSaisi(texte);
}

bool VoixModifiable(const TInfoVerbe& verbe) {
  const std::uint32_t a = verbe.Param.Attributs;
  // For model 47 transitivity is ignored: only chaloir's voice is fixed.
  if (verbe.Param.Modele == 47) return verbe.Infinitif != "chaloir";
  return EstTransitifDirect(a) || EstTransitifIndirect(a);
}

namespace {

// Verbs whose voice can change but that French never uses pronominally («je m'ai», «il se faut»).
constexpr std::string_view SansVoixPronominale[] = {"avoir", "falloir"};

}  // namespace

bool SansPronominal(std::string_view infinitif) {
  for (std::string_view sans : SansVoixPronominale)
    if (infinitif == sans) return true;
  return false;
}

bool PronominalPossible(const TInfoVerbe& verbe) {
  return !SansPronominal(verbe.Infinitif) && (VoixModifiable(verbe) || EstEssentPronominal(verbe.Param.Attributs));
}

// Keeping the chosen voice is always accepted. A passive request is refused when
// PassifExceptionnel is false, and a pronominal one when PronominalPossible is false. After that,
// a verb whose voice can change is accepted; otherwise the refusal names the pronominal-only or
// the passive case.
const char* VerifierVoix(const TInfoVerbe& verbe, TVoix choisie, TVoix demandee) {
  if (demandee == choisie) return nullptr;
  if (demandee == vPassive && !PassifExceptionnel(verbe)) return rsmesspassifimpossible;
  if (demandee == vPronominale && !PronominalPossible(verbe)) return rserrvoixpronominale;
  if (VoixModifiable(verbe)) return nullptr;
  if (demandee == vPronominale) return rserrvoixpronominale;
  return choisie == vPronominale ? rsmessvoixpronominaleseule : rsmesspassifimpossible;
}

// Only taAvoirEtre verbs take the requested auxiliary. Others accept only their own: asking être
// of an avoir-only verb returns rsmessauxiliaireavoirseul.
const char* ChoisirAuxiliaire(TInfoVerbe& verbe, TAuxiliaire aux) {
  TParamVerbe& p = verbe.Param;
  if (p.TypeAux == taAvoirEtre)
    p.Auxiliaire = aux;
  else if (p.Auxiliaire != aux)
    return p.Auxiliaire == auxAvoir ? rsmessauxiliaireavoirseul : rsmessauxiliaireetreseul;
  return nullptr;
}

// The pronominal mark is stripped first. For the passive, an active flexion runs before the
// passive one, and VoixCourante is left as the requested voice.
void ConjuguerDansLaVoix(TInfoVerbe& verbe, TVoix voix) {
  verbe.Infinitif = SansMarquePronominale(verbe.Infinitif);
  if (voix == vPassive) {
    VoixCourante = vActive;
    FlechirVerbe(verbe);
  }
  VoixCourante = voix;
  FlechirVerbe(verbe);
}

bool ElisionDuVerbe(const TInfoVerbe& verbe) { return ElisionPossible(verbe.Infinitif, verbe.Param.Attributs); }

// Works on a throwaway flexion record, so the verb itself is unchanged. Models outside the first
// group are returned without analysis.
TGrpVerbe ModeleDAlternance(const TInfoVerbe& verbe) {
  const TGrpVerbe modele = verbe.Param.Modele >= TGroupe1OptMin ? 7 : verbe.Param.Modele;
  if (!EstModelePremierGroupe(modele)) return modele;
  TInfoFlexionVerbe flexion;
  flexion.ModeleInterne = modele;
  flexion.Infinitif = SansMarquePronominale(verbe.Infinitif);
  flexion.Attributs = verbe.Param.Attributs;
  AnalyserAlternance(flexion);
  return flexion.ModeleInterne;
}

// Order matters: ChoisirVerbe sets VerbeCourant and VoixCourante, the 1-based Variante picks
// conjugation index 0 or 1, and the default voice is the one just set. A refusal returns before
// TableConjugaison is rebuilt.
const char* ConjuguerDemande(const TDemandeConjugaison& demande) {
  if (const char* refus = ChoisirVerbe(demande.Verbe)) return refus;
  if (ADeuxConjugaisons(VerbeCourant)) ChoisirConjugaison(VerbeCourant, demande.Variante - 1);
  const TVoix voix = demande.Voix.value_or(VoixCourante);
  if (const char* refus = VerifierVoix(VerbeCourant, VoixCourante, voix)) return refus;
  if (demande.Auxiliaire)
    if (const char* refus = ChoisirAuxiliaire(VerbeCourant, *demande.Auxiliaire)) return refus;
  ConjuguerDansLaVoix(VerbeCourant, voix);
  return nullptr;
}
