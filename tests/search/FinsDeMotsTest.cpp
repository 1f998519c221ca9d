// Lookups from the end of a word: the tries give what a plain scan of the tables gives, on
// words built from every ending and every stem.
#include "search/FinsDeMots.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Categories.h"

namespace {

// Every ending and stem, alone and after a few beginnings (accented ones included).
std::vector<std::string> Mots() {
  std::vector<std::string> fins;
  for (const TBlocDesinences& bloc : BlocsTempsSimples)
    for (const TDesinences& ligne : *bloc.Table)
      for (std::string_view desinence : ligne) fins.emplace_back(desinence);
  for (const TRadicauxIrreguliers& ligne : RadicauxIrreguliers)
    for (std::string_view radical : ligne.Radicaux) fins.emplace_back(radical);
  std::vector<std::string> mots;
  for (const char* debut : {"", "a", "aim", "fin", "pré", "ouï", "entr'", "sé", "i"})
    for (const std::string& fin : fins) mots.push_back(debut + fin);
  return mots;
}

TEST(FinsDeMots, CasesCommeUnParcours) {
  for (const std::string& mot : Mots()) {
    const TMasquesBlocs masques = CasesTerminant(mot);
    for (std::size_t b = 0; b < BlocsTempsSimples.size(); ++b) {
      std::uint64_t attendu = 0;
      const std::vector<TCaseBloc>& cases = CasesBloc(b);
      for (std::size_t k = 0; k < cases.size(); ++k)
        if (!mot.empty() && TermineePar(mot, (*BlocsTempsSimples[b].Table)[cases[k].Ligne][cases[k].Personne]))
          attendu |= std::uint64_t{1} << k;
      EXPECT_EQ(masques[b], attendu) << "« " << mot << " », bloc " << b;
    }
  }
}

TEST(FinsDeMots, RadicauxCommeUnParcours) {
  for (const std::string& mot : Mots()) {
    std::vector<TRadicalTrouve> attendus;
    for (std::size_t ligne = 0; ligne < RadicauxIrreguliers.size(); ++ligne)
      for (std::size_t r = 0; r < RadicauxIrreguliers[ligne].Radicaux.size(); ++r) {
        const std::string_view radical = RadicauxIrreguliers[ligne].Radicaux[r];
        if (!radical.empty() && TermineePar(mot, radical)) {
          attendus.push_back({static_cast<std::uint8_t>(ligne), static_cast<std::uint8_t>(r)});
          break;
        }
      }
    EXPECT_EQ(RadicauxTerminant(mot), attendus) << "« " << mot << " »";
  }
}

TEST(FinsDeMots, OrdreDesCases) {
  // The present block is tried from ils down to je, row by row; the imperfect from je.
  const std::vector<TCaseBloc>& present = CasesBloc(BlocPresent);
  ASSERT_EQ(present.size(), 8u * NbPersonnes);
  EXPECT_EQ(present[0].Ligne, 0);
  EXPECT_EQ(present[0].Personne, pIls);
  EXPECT_EQ(present[NbPersonnes].Ligne, 1);
  EXPECT_EQ(present[NbPersonnes + 5].Personne, pJe);
  const std::vector<TCaseBloc>& imparfait = CasesBloc(5);
  ASSERT_EQ(imparfait.size(), std::size_t{NbPersonnes});
  EXPECT_EQ(imparfait[0].Personne, pJe);
  EXPECT_EQ(CasesTerminant(""), TMasquesBlocs{});
}

}  // namespace
