// Pronoun tables, elision, the pronoun classifiers and the auxiliary forms.
#include <gtest/gtest.h>

#include "conjugation/Auxiliaires.h"
#include "conjugation/Pronoms.h"
#include "lexicon/ParametresVerbe.h"

// The pronoun tables store padded column text: subject pronouns take six characters ("nous  ") and
// reflexive ones five ("t'   "). The postposed reflexive row has an empty cell for je.
TEST(Pronoms, TablesCadrees) {
  EXPECT_EQ(PronomsSujets[pNous], "nous  ");
  EXPECT_EQ(PronomsReflechis[trElideTuIl][pTu], "t'   ");
  EXPECT_EQ(PronomsReflechis[trPostPose][pNous], "-nous");
  EXPECT_EQ(PronomsReflechis[trPostPose][pJe], "");
  EXPECT_EQ(PronomJe(true), "j'    ");
  // AppliquerGenrePronom rewrites the shared PronomsSujets table. Value 3 turns pIls into "elles",
  // and value 0 puts "il    " back, so the test restores the table for the tests after it.
  AppliquerGenrePronom(3);
  EXPECT_EQ(PronomsSujets[pIls], "elles ");
  AppliquerGenrePronom(0);
  EXPECT_EQ(PronomsSujets[pIl], "il    ");
}

TEST(Pronoms, Elision) {
  struct Cas {
    const char* mot;
    std::uint32_t attributs;
    bool elision;
  };
  // The cases cover a plain vowel, an accented vowel, a mute h and œ/æ, which all elide. An h
  // flagged AttrHAspire does not elide, nor does a consonant, ÿ or ç.
  const Cas cas[] = {{"aimer", 0, true},  {"écrire", 0, true}, {"habiter", 0, true}, {"hacher", AttrHAspire, false},
                     {"laver", 0, false}, {"ÿ", 0, false},     {"çà", 0, false},     {"œuvrer", 0, true},
                     {"æ", 0, true}};
  for (const Cas& c : cas) EXPECT_EQ(ElisionPossible(c.mot, c.attributs), c.elision) << c.mot;
}

TEST(Pronoms, Classificateurs) {
  int ligne = 0;
  // ChercherPronomDisjoint returns a code and writes a line number into `ligne`. With no disjoint
  // pronoun, as for "ils", it returns 255 and sets ligne to -1.
  EXPECT_EQ(ChercherPronomDisjoint("elle et moi", ligne), 3);
  EXPECT_EQ(ligne, 10);
  EXPECT_EQ(ChercherPronomDisjoint("elle et elles", ligne), 7);
  EXPECT_EQ(ligne, 40);
  EXPECT_EQ(ChercherPronomDisjoint("ils", ligne), 255);
  EXPECT_EQ(ligne, -1);
  // Going by the cases: any "lui" gives 0, only feminine pronouns give 1, and only first- or
  // second-person pronouns give 2.
  EXPECT_EQ(GenreDuPronomDisjoint("elle et lui"), 0);
  EXPECT_EQ(GenreDuPronomDisjoint("elles et elle"), 1);
  EXPECT_EQ(GenreDuPronomDisjoint("toi et moi"), 2);
  EXPECT_TRUE(EstPronomReflechi("t'"));
  EXPECT_TRUE(EstPronomReflechi("-vous"));
  EXPECT_FALSE(EstPronomReflechi("lui"));
  EXPECT_TRUE(EstPronomSujet("on"));
  EXPECT_FALSE(EstPronomSujet("eux"));
  // The person ignores elision and gender: "j'" maps to pJe and "elles" to pIls.
  EXPECT_EQ(PersonneDuPronomSujet("j'"), pJe);
  EXPECT_EQ(PersonneDuPronomSujet("elles"), pIls);
  EXPECT_EQ(GenreDuPronomSujet("elle"), 1);
  EXPECT_EQ(GenreDuPronomSujet("on"), 2);
  EXPECT_EQ(NombreDuPronomSujet("vous"), 1);
  EXPECT_EQ(NombreDuPronomSujet("on"), 0);
}

// These calls end the process instead of returning when the text is not a subject pronoun. They
// exit with code 23 for the person, and code 24 for the gender and the number, including on empty
// text.
TEST(PronomsMort, TexteSansPronom) {
  EXPECT_EXIT(PersonneDuPronomSujet("eux"), testing::ExitedWithCode(23), "");
  EXPECT_EXIT(GenreDuPronomSujet("lui"), testing::ExitedWithCode(24), "");
  EXPECT_EXIT(NombreDuPronomSujet(""), testing::ExitedWithCode(24), "");
}

TEST(Auxiliaires, Formes) {
  TAuxiliaire aux;
  TTemps temps;
  TPersonne personne;
  // AnalyserFormeAuxiliaire fills aux, temps and personne from a bare form. For example, "eûmes"
  // becomes avoir, passé simple, nous. A form of another verb, such as "aimons", returns false.
  ASSERT_TRUE(AnalyserFormeAuxiliaire("eûmes", aux, temps, personne));
  EXPECT_EQ(aux, auxAvoir);
  EXPECT_EQ(temps, TpIndPsi);
  EXPECT_EQ(personne, pNous);
  ASSERT_TRUE(AnalyserFormeAuxiliaire("es", aux, temps, personne));
  EXPECT_EQ(aux, auxEtre);
  EXPECT_FALSE(AnalyserFormeAuxiliaire("aimons", aux, temps, personne));
  // Each compound tense is checked against its auxiliary's form: "avait" for the plus-que-parfait,
  // "fût" for conditional past 2, and "aie"/"ayons" for the past imperative. "ai" is rejected for
  // the plus-que-parfait.
  EXPECT_TRUE(EstFormeAuxiliaire("avait", auxAvoir, TpIndPqp, pIl));
  EXPECT_TRUE(EstFormeAuxiliaire("fût", auxEtre, TpCndPf2, pIl));
  EXPECT_TRUE(EstFormeAuxiliaire("aie", auxAvoir, TpImpPas, pTu));
  EXPECT_TRUE(EstFormeAuxiliaire("ayons", auxAvoir, TpImpPas, pNous));
  EXPECT_FALSE(EstFormeAuxiliaire("ai", auxAvoir, TpIndPqp, pJe));
}

TEST(AuxiliairesMort, TempsSansAuxiliaireConjugue) {
  // For the past participle, EstFormeAuxiliaire exits the process with code 10 rather than
  // answering.
  EXPECT_EXIT(EstFormeAuxiliaire("ayant", auxAvoir, TpParPas, pJe), testing::ExitedWithCode(10), "");
}
