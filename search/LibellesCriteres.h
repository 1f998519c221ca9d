// The texts the selection window shows for a search: the labels of the criteria panel and
// the number of verbs in the list.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "search/ParamGrep.h"

inline constexpr std::string_view rslbgroup = "Groupe : ";
inline constexpr std::string_view rslbauxiliaire = "Auxiliaire : ";
inline constexpr std::string_view rslbsauf = "Sauf ";
inline constexpr std::string_view rslbfrequenceactive = "actif";
inline constexpr std::string_view rslbfrequencenonactive = "non actif";
inline constexpr std::string_view rslbaucune = "aucune";
inline constexpr std::string_view lbppinvariable = "participe passé invariable";
// The group texts, groups 1..3; the label's final comma becomes a full stop.
inline constexpr std::array<std::string_view, 3> lbgroupes = {" 1,", " 2,", " 3."};
// By TGrepAuxiliaire.
inline constexpr std::array<std::string_view, 4> lbauxiliaires = {"avoir", "avoir et être", "être", "avoir ou être"};
// In the order of AttributsRecherches.
inline constexpr std::array<std::string_view, AttributsRecherches.size()> lbattributs = {
    "transitif direct", "transitif indirect", "intransitif", "essentiellement pronominal", "défectif", "impersonnel"};

// The three frequency lists, in the order of FrequencesRecherchees.
inline constexpr std::string_view rslbfrequencedfg = "Dictionnaire fondamental de la langue française";
inline constexpr std::string_view rslbfrequenceenf = "Liste Éducation nationale française";
inline constexpr std::string_view rslbfrequenceedb = "Échelle orthographique Dubois-Buyse";
inline constexpr std::array<std::string_view, FrequencesRecherchees.size()> LibellesFrequences = {
    rslbfrequencedfg, rslbfrequenceenf, rslbfrequenceedb};

// The labels of the criteria panel pnlGrep, named after them.
struct TLibellesCriteres {
  std::string gLbGroupe;
  std::string gLbAux;
  std::string gLbPpInvariable;
  // gLbTransitifD, gLbTransitifI, gLbIntransitif, gLbPronominal, gLbDefectif, gLbImpersonnel
  std::array<std::string, AttributsRecherches.size()> gLbAttributs;
  std::string gLbFrequence;
  std::string gLbForme;
};

// The panel's labels for the criteria; raises ECritereInconnu for an auxiliary or
// participle value outside its enumeration.
TLibellesCriteres LibellesCriteres(const TParamGrep& criteres);

// A count as lbNbVerbe shows it, thousands set apart by a blank ("8 500").
std::string TexteNombreVerbes(std::size_t nombre);
