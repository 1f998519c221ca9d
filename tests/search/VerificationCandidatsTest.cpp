// Verification helpers: the pronouns removed from the cells a word is compared with, and
// the entries of verbs with two conjugations kept once.
#include "search/VerificationCandidats.h"

#include <gtest/gtest.h>

#include "conjugation/ChoixVerbe.h"
#include "conjugation/FlechirVerbe.h"
#include "tests/support/Lexique.h"

namespace {

// Each case conjugates the verb into TableConjugaison, then RetirerPronoms strips the pronouns
// from its cells in place. Simple tenses, the imperative, the infinitive and the present
// participle lose them, elided ones included (habiter). Compound tenses keep theirs with the
// table's spacing.
TEST(VerificationCandidats, PronomsRetires) {
  ChargerLexiqueDuProgramme();
  struct TCas {
    const char* Verbe;
    TVoix Voix;
    TTemps Temps;
    TPersonne Personne;
    const char* Cellule;
  };
  const TCas cas[] = {
      {"aimer", vActive, TpIndPre, pJe, "aime"},
      {"aimer", vActive, TpSubPre, pIl, "aime"},
      {"aimer", vActive, TpSubImp, pNous, "aimassions"},
      {"laver", vPronominale, TpIndPre, pNous, "lavons"},
      {"laver", vPronominale, TpSubPre, pJe, "lave"},
      {"laver", vPronominale, TpImpPre, pTu, "lave"},
      {"laver", vPronominale, TpImpPre, pVous, "lavez"},
      {"laver", vPronominale, TpInfPre, pJe, "laver"},
      {"habiter", vPronominale, TpInfPre, pJe, "habiter"},
      {"habiter", vPronominale, TpIndPre, pJe, "habite"},
      {"laver", vPronominale, TpParPre, pJe, "lavant"},
      {"habiter", vPronominale, TpParPre, pJe, "habitant"},
      // The compound tenses keep their pronouns: they are searched by what they contain.
      {"laver", vPronominale, TpIndPco, pJe, "je    me   suis     lavé"},
  };
  for (const TCas& c : cas) {
    // A null result means the conjugation succeeded. ASSERT stops the test here because otherwise
    // the table would still hold the previous verb.
    ASSERT_EQ(ConjuguerDemande({c.Verbe, 1, c.Voix, {}}), nullptr);
    // RetirerPronoms works on the table the previous call filled, so it must come right after that
    // call.
    RetirerPronoms(c.Voix);
    EXPECT_EQ(TableConjugaison[c.Temps][c.Personne], c.Cellule) << c.Verbe << " " << int(c.Temps);
  }
}

// A list without repeats comes back unchanged, order included. With repeats, each entry is kept
// once, and the result is ordered by the text key shown below.
TEST(VerificationCandidats, Dedoublonner) {
  TArrayDesinence differentes = {{TpIndPre, pJe, vActive}, {TpParPas, pJe, vActive}, {TpIndPsi, pJe, vActive}};
  const TArrayDesinence avant = differentes;
  Dedoublonner(differentes);
  EXPECT_EQ(differentes, avant);

  TArrayDesinence doubles = {{TpIndPsi, pJe, vActive},
                             {TpParPas, pJe, vActive},
                             {TpIndPre, pNous, vActive},
                             {TpParPas, pJe, vActive},
                             {TpImpPre, pNous, vActive}};
  // The keys compare as text, not as numbers, so "11" sorts before "2".
  Dedoublonner(doubles);
  // "11;0;0" < "2;3;0" < "3;3;0" < "5;0;0"
  EXPECT_EQ(
      doubles,
      (TArrayDesinence{
          {TpParPas, pJe, vActive}, {TpImpPre, pNous, vActive}, {TpIndPre, pNous, vActive}, {TpIndPsi, pJe, vActive}}));
}

}  // namespace
