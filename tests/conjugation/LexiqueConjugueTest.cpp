// Every verb of the lexicon conjugates: no empty cell where it claims a tense and a person,
// and no stored cell longer than 50 bytes.
#include <gtest/gtest.h>

#include "conjugation/ChoixVerbe.h"
#include "conjugation/FlechirVerbe.h"
#include "lexicon/DescriptionVerbe.h"
#include "tests/support/Lexique.h"

namespace {

// The cells a tense fills for the verb's persons.
bool CelluleAttendue(TTemps t, int p, const TParamVerbe& param) {
  // The imperative fills only the tu, nous and vous cells, and only those persons that the verb's
  // own Personnes set contains. For example, a verb whose set lacks pTu expects no cell for tu
  // here.
  if (t == TpImpPre || t == TpImpPas)
    return (p == pTu || p == pNous || p == pVous) && param.Personnes.Contient(static_cast<TPersonne>(p));
  // Both infinitives and the present participle are checked only in cell 0.
  if (t == TpInfPre || t == TpInfPas || t == TpParPre) return p == 0;
  // The past participle is checked in two cells, 0 and 5, and in no others.
  if (t == TpParPas) return p == 0 || p == 5;
  // Every other tense expects exactly the persons that the verb's Personnes set holds.
  return param.Personnes.Contient(static_cast<TPersonne>(p));
}

TEST(LexiqueConjugue, AucuneCelluleManquanteNiTropLongue) {
  ChargerLexiqueDuProgramme();
  int verbes = 0;
  for (int i = 0; i < ListeVerbes.Count(); ++i) {
    // Each verb is conjugated as variant 1. The loop then breaks unless ADeuxConjugaisons reports
    // a second conjugation, so `verbes` counts conjugations, not infinitives.
    for (int variante = 1; variante <= 2; ++variante) {
      const std::string verbe = ListeVerbes.Infinitif(i);
      // A null result means the request was accepted. ASSERT stops the test at the first refusal,
      // because TableConjugaison would otherwise still hold the previous verb's cells.
      ASSERT_EQ(ConjuguerDemande({verbe, variante, {}, {}}), nullptr) << verbe;
      const TParamVerbe& p = VerbeCourant.Param;
      for (int t = 0; t < NbTemps; ++t) {
        const auto temps = static_cast<TTemps>(t);
        // A tense is looked up in TempsSimples or TempsComposes depending on EstTempsSimple, so
        // each tense is checked against only one of the two sets.
        const bool aLeTemps = EstTempsSimple(temps) ? p.TempsSimples.Contient(temps) : p.TempsComposes.Contient(temps);
        for (int c = 0; c < NbPersonnes; ++c) {
          const std::string& cellule = TableConjugaison[t][c];
          // The 50-byte cap is checked on every cell, including cells that no tense or person
          // expects.
          EXPECT_LE(cellule.size(), 50u) << verbe << " " << t << " " << c;
          if (aLeTemps && CelluleAttendue(temps, c, p)) {
            EXPECT_FALSE(cellule.empty())
                << verbe << " (variante " << variante << "), temps " << t << ", cellule " << c;
          }
          // A tense the verb lacks must leave all of its cells empty, not just the expected ones.
          if (!aLeTemps) {
            EXPECT_TRUE(cellule.empty()) << verbe << ", temps absent " << t << " : " << cellule;
          }
        }
      }
      ++verbes;
      if (!ADeuxConjugaisons(VerbeCourant)) break;
    }
  }
  // Guards against an empty lexicon, which would otherwise pass without checking anything.
  EXPECT_GT(verbes, 0);
}

}  // namespace
