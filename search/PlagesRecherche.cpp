// Narrowing of a pattern search to stretches of the sorted verb list.
//
// The text matched is the item or the item without its pronominal mark, which ends it
// (the lexicon writer sees to that): either way it begins the item. The list is sorted
// by the French collation, in which an accented letter weighs as its base letter first:
// every item that begins with the letters "cr", accented or not, lies between the key
// "cr" and the key "cr" + U+FFFF, a character the collation sorts after every other one.
// A code of the pattern may stand for its accented letter or for the digit (or ":", ";")
// itself, so it opens both stretches. A capital or another non-ASCII letter can sit
// anywhere among the letters, hence no narrowing when one can match.
#include "search/PlagesRecherche.h"

#include <algorithm>
#include <string>

#include "base/Lettres.h"
#include "base/TexteLocale.h"
#include "lexicon/Lexique.h"
#include "search/Correspondance.h"

namespace {

constexpr std::string_view AuDelaDuPrefixe = "\uFFFF";

// A lower-case letter, the apostrophe or the hyphen: the byte begins the item's text as
// it is, and weighs as itself in the collation.
bool EstCaractereSimple(char c) { return (c >= 'a' && c <= 'z') || c == '\'' || c == '-'; }

// Index of the first item after the key (or not before it).
int Borne(std::string_view cle, bool strictementApres) {
  int bas = 0, haut = ListeVerbes.Count();
  while (bas < haut) {
    const int milieu = bas + (haut - bas) / 2;
    const int ordre = ComparerFrancais(ListeVerbes.Infinitif(milieu), cle);
    if (ordre < 0 || (strictementApres && ordre == 0))
      bas = milieu + 1;
    else
      haut = milieu;
  }
  return bas;
}

TPlage PlageDuPrefixe(const std::string& prefixe) {
  return {Borne(prefixe, false), Borne(prefixe + std::string(AuDelaDuPrefixe), true)};
}

std::vector<TPlage> Fusionner(std::vector<TPlage> plages) {
  std::sort(plages.begin(), plages.end(), [](const TPlage& a, const TPlage& b) { return a.Debut < b.Debut; });
  std::vector<TPlage> resultat;
  for (const TPlage& p : plages) {
    if (p.Debut >= p.Fin) continue;
    if (!resultat.empty() && p.Debut <= resultat.back().Fin)
      resultat.back().Fin = std::max(resultat.back().Fin, p.Fin);
    else
      resultat.push_back(p);
  }
  return resultat;
}

}  // namespace

std::vector<TPlage> PlagesAExplorer(std::string_view modeleCode) {
  const std::vector<TPlage> toutes = {{0, ListeVerbes.Count()}};
  if (modeleCode.empty() || !ListeVerbes.EstTriee()) return toutes;
  std::size_t finPremier = 1;
  if (modeleCode[0] == '[') {
    finPremier = modeleCode.find(']');
    if (finPremier == std::string_view::npos) return toutes;
    ++finPremier;
  }
  // The first characters an item can begin with, tried one by one on the first literal
  // or group: this follows the matcher exactly, negation and ranges included.
  const std::string_view premier = modeleCode.substr(0, finPremier);
  std::vector<std::string> prefixes;
  for (int octet = 0; octet < 256; ++octet) {
    const char c = static_cast<char>(octet);
    if (ComparerModele(premier, std::string_view(&c, 1)) != correspondanceValide) continue;
    if (EstCaractereSimple(c)) {
      prefixes.emplace_back(1, c);
    } else if (EstCodeAccent(c)) {
      prefixes.emplace_back(1, ReplierAccent(c));
      prefixes.emplace_back(1, c);
    } else {
      return toutes;
    }
  }
  if (prefixes.empty()) return toutes;
  if (prefixes.size() == 1)
    for (std::size_t k = finPremier; k < modeleCode.size() && EstCaractereSimple(modeleCode[k]); ++k)
      prefixes.front() += modeleCode[k];
  std::vector<TPlage> plages;
  for (const std::string& prefixe : prefixes) plages.push_back(PlageDuPrefixe(prefixe));
  return Fusionner(std::move(plages));
}
