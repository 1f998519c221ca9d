// Lookups from the end of a word: a trie of the irregular stems read backwards, and the
// ending cells of each block by their last byte.
#include "search/FinsDeMots.h"

#include <algorithm>
#include <array>

#include "conjugation/Categories.h"
#include "search/TablesRecherche.h"

bool TermineePar(std::string_view mot, std::string_view fin) {
  if (fin.size() > mot.size()) return false;
  for (std::size_t i = 1; i <= fin.size(); ++i)
    if (mot[mot.size() - i] != fin[fin.size() - i]) return false;
  return true;
}

namespace {

// The stems in a trie read from their last byte: walking a word from its end meets every
// stem it ends with.
class TRadicauxInverses {
 public:
  TRadicauxInverses() {
    noeuds_.emplace_back();
    for (std::size_t ligne = 0; ligne < RadicauxIrreguliers.size(); ++ligne)
      for (std::size_t r = 0; r < RadicauxIrreguliers[ligne].Radicaux.size(); ++r) {
        const std::string_view radical = RadicauxIrreguliers[ligne].Radicaux[r];
        if (radical.empty()) break;
        std::size_t noeud = 0;
        for (auto c = radical.rbegin(); c != radical.rend(); ++c) noeud = Enfant(noeud, *c);
        noeuds_[noeud].Fins.push_back({static_cast<std::uint8_t>(ligne), static_cast<std::uint8_t>(r)});
      }
  }

  void Chercher(std::string_view mot, std::vector<TRadicalTrouve>& trouves) const {
    std::size_t noeud = 0;
    for (auto c = mot.rbegin(); c != mot.rend(); ++c) {
      noeud = EnfantExistant(noeud, *c);
      if (noeud == 0) return;
      trouves.insert(trouves.end(), noeuds_[noeud].Fins.begin(), noeuds_[noeud].Fins.end());
    }
  }

 private:
  struct TNoeud {
    std::vector<std::pair<char, std::size_t>> Enfants;
    std::vector<TRadicalTrouve> Fins;
  };

  // 0, the root, when there is none.
  std::size_t EnfantExistant(std::size_t noeud, char c) const {
    for (const auto& [octet, enfant] : noeuds_[noeud].Enfants)
      if (octet == c) return enfant;
    return 0;
  }
  std::size_t Enfant(std::size_t noeud, char c) {
    if (const std::size_t enfant = EnfantExistant(noeud, c)) return enfant;
    noeuds_.emplace_back();
    noeuds_[noeud].Enfants.emplace_back(c, noeuds_.size() - 1);
    return noeuds_.size() - 1;
  }

  std::vector<TNoeud> noeuds_;
};

using TCasesParOctet = std::array<std::vector<TCaseBloc>, 256>;

std::array<TCasesParOctet, BlocsTempsSimples.size()> IndexerCases() {
  std::array<TCasesParOctet, BlocsTempsSimples.size()> cases;
  for (std::size_t b = 0; b < BlocsTempsSimples.size(); ++b) {
    const TBlocDesinences& bloc = BlocsTempsSimples[b];
    for (std::int8_t ligne : bloc.Lignes) {
      if (ligne < 0) break;
      for (int i = 0; i < NbPersonnes; ++i) {
        const auto personne = static_cast<std::int8_t>(bloc.DeIlsAJe ? NbPersonnes - 1 - i : i);
        const std::string_view desinence = (*bloc.Table)[ligne][personne];
        if (!desinence.empty())
          cases[b][static_cast<unsigned char>(desinence.back())].push_back({ligne, personne});
        else
          for (auto& liste : cases[b]) liste.push_back({ligne, personne});
      }
    }
  }
  return cases;
}

}  // namespace

void RadicauxTerminant(std::string_view mot, std::vector<TRadicalTrouve>& trouves) {
  static const TRadicauxInverses radicaux;
  trouves.clear();
  radicaux.Chercher(mot, trouves);
  std::sort(trouves.begin(), trouves.end());
  trouves.erase(std::unique(trouves.begin(), trouves.end(),
                            [](const TRadicalTrouve& a, const TRadicalTrouve& b) { return a.Ligne == b.Ligne; }),
                trouves.end());
}

const std::vector<TCaseBloc>& CasesPossibles(std::size_t bloc, std::string_view mot) {
  static const auto cases = IndexerCases();
  static const std::vector<TCaseBloc> aucune;
  return mot.empty() ? aucune : cases[bloc][static_cast<unsigned char>(mot.back())];
}
