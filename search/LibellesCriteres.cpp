// Texts of the criteria panel and of the verb count.
#include "search/LibellesCriteres.h"

namespace {

// "Sauf " + the text when the flag is excluded; required wins over excluded.
std::string LibelleDrapeau(std::string_view texte, std::uint32_t bit, std::uint32_t requis, std::uint32_t exclus) {
  // Required is tested first, so a flag set in both masks shows as required.
  if (requis & bit) return std::string(texte);
  if (exclus & bit) return std::string(rslbsauf) + std::string(texte);
  return {};
}

std::string LibelleGroupes(const TGroupeVerbe& groupes) {
  std::string texte(rslbgroup);
  // With groups 1 and 2 the text is "Groupe :  1, 2," and its comma then becomes a full stop; with
  // no group only "Groupe : " remains.
  for (int groupe = 1; groupe <= 3; ++groupe)
    if (groupes.test(groupe)) texte += lbgroupes[groupe - 1];
  if (texte.ends_with(',')) texte.back() = '.';
  return texte;
}

}  // namespace

TLibellesCriteres LibellesCriteres(const TParamGrep& criteres) {
  // Raises before lbauxiliaires is indexed with an out-of-range auxiliary.
  VerifierValeursCriteres(criteres);
  TLibellesCriteres l;
  l.gLbGroupe = LibelleGroupes(criteres.GroupesRecherches);
  l.gLbAux = std::string(rslbauxiliaire) + std::string(lbauxiliaires[criteres.CritereAuxiliaire]);
  // Under gacpIndifferent neither test holds and the label stays empty.
  if (criteres.CritereAccordPP == gacpInvariable) l.gLbPpInvariable = lbppinvariable;
  if (criteres.CritereAccordPP == gacpVariable) l.gLbPpInvariable = std::string(rslbsauf) + std::string(lbppinvariable);
  for (std::size_t k = 0; k < AttributsRecherches.size(); ++k)
    l.gLbAttributs[k] =
        LibelleDrapeau(lbattributs[k], AttributsRecherches[k], criteres.AttributsRequis, criteres.AttributsExclus);
  // The label only tells whether any frequency bit is required or excluded, not which.
  const bool frequenceActive = criteres.FrequenceRequise != 0 || criteres.FrequenceExclue != 0;
  l.gLbFrequence = frequenceActive ? rslbfrequenceactive : rslbfrequencenonactive;
  l.gLbForme = criteres.FormeRecherchee.empty() ? std::string(rslbaucune) : criteres.FormeRecherchee;
  return l;
}

std::string TexteNombreVerbes(std::size_t nombre) {
  std::string chiffres = std::to_string(nombre);
  // Blanks go in from the right, three digits apart: "1234567" becomes "1234 567", then "1 234
  // 567"; fewer than four digits stay unchanged.
  for (std::size_t k = chiffres.size(); k > 3; k -= 3) chiffres.insert(k - 3, " ");
  return chiffres;
}
