// Loading, reading and checking the search dialog's controls.
#include "search/SaisieCriteres.h"

#include "base/Lettres.h"
#include "base/Libelles.h"
#include "base/Texte.h"
#include "search/Correspondance.h"

namespace {

// Applied in VerifierCriteres after trimming, as a byte count cut by CouperOctets, so a long
// pattern may keep fewer than 255 characters.
constexpr std::size_t LongueurMaxMotif = 255;

// ChkPPInv by TGrepAccordPP.
constexpr std::array<TEtatCase, 3> EtatsAccordPP = {ecCochee, ecDecochee, ecGrisee};

// A bit set in requis shows checked even when exclus also has it; a bit in neither mask shows
// grayed.
TEtatCase EtatDuDrapeau(std::uint32_t bit, std::uint32_t requis, std::uint32_t exclus) {
  if (requis & bit) return ecCochee;
  return (exclus & bit) ? ecDecochee : ecGrisee;
}

// Bits are only ORed in, never cleared, so a grayed box leaves both masks as they were.
void PorterDrapeau(TEtatCase etat, std::uint32_t bit, std::uint32_t& requis, std::uint32_t& exclus) {
  if (etat == ecCochee) requis |= bit;
  if (etat == ecDecochee) exclus |= bit;
}

// Without the bytes up to 32 at both ends.
std::string_view SansBlancsAuxBords(std::string_view s) {
  // The unsigned cast keeps UTF-8 lead and continuation bytes, which are above 127, from counting
  // as blanks, so only spaces, tabs, line ends and other control bytes are trimmed.
  const auto blanc = [](char c) { return static_cast<unsigned char>(c) <= 32; };
  while (!s.empty() && blanc(s.front())) s.remove_prefix(1);
  while (!s.empty() && blanc(s.back())) s.remove_suffix(1);
  return s;
}

}  // namespace

// The values are checked before CritereAccordPP is used to index the three-entry EtatsAccordPP.
TControlesCriteres ControlesDesCriteres(const TParamGrep& criteres) {
  VerifierValeursCriteres(criteres);
  TControlesCriteres controles;
  // The three boxes map to bits 1 to 3 of GroupesRecherches: ChkGrp2 is bit 2, and bit 0 is
  // neither read nor set.
  for (std::size_t g = 0; g < controles.Groupes.size(); ++g)
    controles.Groupes[g] = criteres.GroupesRecherches.test(g + 1);
  controles.Auxiliaire = criteres.CritereAuxiliaire;
  controles.AccordPP = EtatsAccordPP[criteres.CritereAccordPP];
  for (std::size_t k = 0; k < AttributsRecherches.size(); ++k)
    controles.Attributs[k] = EtatDuDrapeau(AttributsRecherches[k], criteres.AttributsRequis, criteres.AttributsExclus);
  for (std::size_t k = 0; k < FrequencesRecherchees.size(); ++k)
    controles.Frequences[k] =
        EtatDuDrapeau(FrequencesRecherchees[k], criteres.FrequenceRequise, criteres.FrequenceExclue);
  controles.Motif = criteres.FormeRecherchee;
  return controles;
}

TParamGrep CriteresDesControles(const TControlesCriteres& controles) {
  TParamGrep criteres;
  criteres.FormeRecherchee = controles.Motif;
  for (std::size_t g = 0; g < controles.Groupes.size(); ++g)
    if (controles.Groupes[g]) criteres.GroupesRecherches.set(g + 1);
  criteres.CritereAuxiliaire = controles.Auxiliaire;
  // Reverse lookup: the index of the matching state becomes the TGrepAccordPP value, so ecDecochee
  // gives 1; the three states differ, so at most one matches.
  for (std::size_t a = 0; a < EtatsAccordPP.size(); ++a)
    if (EtatsAccordPP[a] == controles.AccordPP) criteres.CritereAccordPP = static_cast<TGrepAccordPP>(a);
  for (std::size_t k = 0; k < AttributsRecherches.size(); ++k)
    PorterDrapeau(controles.Attributs[k], AttributsRecherches[k], criteres.AttributsRequis, criteres.AttributsExclus);
  for (std::size_t k = 0; k < FrequencesRecherchees.size(); ++k)
    PorterDrapeau(controles.Frequences[k], FrequencesRecherchees[k], criteres.FrequenceRequise,
                  criteres.FrequenceExclue);
  return criteres;
}

std::optional<TRefusCriteres> VerifierCriteres(TParamGrep& copie) {
  const TGroupeVerbe& groupes = copie.GroupesRecherches;
  // With no group checked, the focus goes to the first group box.
  if (!groupes.test(1) && !groupes.test(2) && !groupes.test(3))
    return TRefusCriteres{Formater(rsmesschoix, {NombreEnLettres(1), lbgroupe}), cfChkGrp1};
  // Only gauxAvoirOuEtre passes with a required essentially pronominal verb.
  const bool avoirPossible = copie.CritereAuxiliaire == gauxAvoir || copie.CritereAuxiliaire == gauxAvoirEtEtre;
  if ((copie.AttributsRequis & AttrEssentPronominal) && avoirPossible)
    return TRefusCriteres{std::string(rsmesspronominal) + ".", cfRadioAuxiliaire};
  // The trimmed and cut pattern is written back into the copy before it is validated, so the
  // caller keeps the normalised text even when the check below refuses it.
  copie.FormeRecherchee = std::string(CouperOctets(SansBlancsAuxBords(copie.FormeRecherchee), LongueurMaxMotif));
  int code = 0;
  // The pattern is checked with its accents folded, and a failure that returns code -1 still
  // passes.
  if (!VerifierModele(ReplierAccents(copie.FormeRecherchee), code) && code != -1)
    return TRefusCriteres{TexteErreurModele(code), cfEdPatternGrep};
  return std::nullopt;
}
