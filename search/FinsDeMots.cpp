// Lookups from the end of a word: the irregular stems and the endings of the blocks, each
// in a trie read backwards.
#include "search/FinsDeMots.h"

#include <algorithm>

#include "base/Categories.h"

namespace {

// Texts stored from their last byte, each with a value: walking a word from its end passes
// through every text it ends with. Once filled, every node also takes in the values of the
// nodes above it, so that a lookup only has to reach the deepest node.
template <typename TValeur>
class TArbreInverse {
 public:
  TArbreInverse() : noeuds_(1) {}

  // The value of the text, its nodes created as needed.
  TValeur& Valeur(std::string_view texte) {
    std::uint32_t noeud = 0;
    for (auto c = texte.rbegin(); c != texte.rend(); ++c) noeud = Enfant(noeud, *c);
    return noeuds_[noeud].Valeur;
  }

  // cumuler(valeur, valeurDuParent); a node always comes after its parent.
  template <typename F>
  void Cumuler(F cumuler) {
    for (std::size_t n = 1; n < noeuds_.size(); ++n) cumuler(noeuds_[n].Valeur, noeuds_[noeuds_[n].Parent].Valeur);
  }

  // The value of the longest text the word ends with (the root's for none).
  const TValeur& Chercher(std::string_view mot) const {
    if (mot.empty()) return noeuds_[0].Valeur;
    std::uint32_t noeud = racine_[static_cast<unsigned char>(mot.back())];
    if (noeud == 0) return noeuds_[0].Valeur;
    for (auto c = mot.rbegin() + 1; c != mot.rend(); ++c) {
      const std::uint32_t enfant = EnfantExistant(noeud, *c);
      if (enfant == 0) break;
      noeud = enfant;
    }
    return noeuds_[noeud].Valeur;
  }

 private:
  struct TNoeud {
    std::vector<std::pair<char, std::uint32_t>> Enfants;
    std::uint32_t Parent = 0;
    TValeur Valeur{};
  };

  // 0, the root, when there is none.
  std::uint32_t EnfantExistant(std::uint32_t noeud, char c) const {
    for (const auto& [octet, enfant] : noeuds_[noeud].Enfants)
      if (octet == c) return enfant;
    return 0;
  }
  std::uint32_t Enfant(std::uint32_t noeud, char c) {
    if (const std::uint32_t enfant = EnfantExistant(noeud, c)) return enfant;
    const auto nouveau = static_cast<std::uint32_t>(noeuds_.size());
    noeuds_.emplace_back();
    noeuds_.back().Parent = noeud;
    noeuds_[noeud].Enfants.emplace_back(c, nouveau);
    if (noeud == 0) racine_[static_cast<unsigned char>(c)] = nouveau;
    return nouveau;
  }

  std::vector<TNoeud> noeuds_;
  std::array<std::uint32_t, 256> racine_{};  // the root's children by byte: the root has many
};

TArbreInverse<std::vector<TRadicalTrouve>> IndexerRadicaux() {
  TArbreInverse<std::vector<TRadicalTrouve>> arbre;
  for (std::size_t ligne = 0; ligne < RadicauxIrreguliers.size(); ++ligne)
    for (std::size_t r = 0; r < RadicauxIrreguliers[ligne].Radicaux.size(); ++r) {
      const std::string_view radical = RadicauxIrreguliers[ligne].Radicaux[r];
      if (radical.empty()) break;
      arbre.Valeur(radical).push_back({static_cast<std::uint8_t>(ligne), static_cast<std::uint8_t>(r)});
    }
  arbre.Cumuler([](std::vector<TRadicalTrouve>& trouves, const std::vector<TRadicalTrouve>& plusCourts) {
    trouves.insert(trouves.end(), plusCourts.begin(), plusCourts.end());
    std::sort(trouves.begin(), trouves.end());
    trouves.erase(std::unique(trouves.begin(), trouves.end(),
                              [](const TRadicalTrouve& a, const TRadicalTrouve& b) { return a.Ligne == b.Ligne; }),
                  trouves.end());
  });
  return arbre;
}

std::array<std::vector<TCaseBloc>, BlocsTempsSimples.size()> OrdonnerCases() {
  std::array<std::vector<TCaseBloc>, BlocsTempsSimples.size()> cases;
  for (std::size_t b = 0; b < BlocsTempsSimples.size(); ++b) {
    const TBlocDesinences& bloc = BlocsTempsSimples[b];
    for (std::int8_t ligne : bloc.Lignes) {
      if (ligne < 0) break;
      for (int i = 0; i < NbPersonnes; ++i)
        cases[b].push_back({ligne, static_cast<std::int8_t>(bloc.DeIlsAJe ? NbPersonnes - 1 - i : i)});
    }
  }
  return cases;
}

TArbreInverse<TMasquesBlocs> IndexerDesinences() {
  static_assert(std::tuple_size_v<decltype(TBlocDesinences::Lignes)> * NbPersonnes <= 64, "a block's cells fit a mask");
  TArbreInverse<TMasquesBlocs> arbre;
  for (std::size_t b = 0; b < BlocsTempsSimples.size(); ++b) {
    const std::vector<TCaseBloc>& cases = CasesBloc(b);
    for (std::size_t k = 0; k < cases.size(); ++k)
      arbre.Valeur((*BlocsTempsSimples[b].Table)[cases[k].Ligne][cases[k].Personne])[b] |= std::uint64_t{1} << k;
  }
  arbre.Cumuler([](TMasquesBlocs& masques, const TMasquesBlocs& plusCourtes) {
    for (std::size_t b = 0; b < masques.size(); ++b) masques[b] |= plusCourtes[b];
  });
  return arbre;
}

}  // namespace

const std::vector<TRadicalTrouve>& RadicauxTerminant(std::string_view mot) {
  static const TArbreInverse<std::vector<TRadicalTrouve>> radicaux = IndexerRadicaux();
  return radicaux.Chercher(mot);
}

const std::vector<TCaseBloc>& CasesBloc(std::size_t bloc) {
  static const auto cases = OrdonnerCases();
  return cases[bloc];
}

TMasquesBlocs CasesTerminant(std::string_view mot) {
  static const TArbreInverse<TMasquesBlocs> desinences = IndexerDesinences();
  return mot.empty() ? TMasquesBlocs{} : desinences.Chercher(mot);
}
