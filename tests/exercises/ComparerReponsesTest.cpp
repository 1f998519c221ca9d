// Answer comparisons: folding of case and accents, and the two spellings of an infinitive.
#include <gtest/gtest.h>

#include "exercises/ComparerReponses.h"
#include "tests/support/Exercices.h"

namespace {

using ComparerReponses = TTestExercice;

// SansCasseNiAccents lowers case and drops accents. Its second argument decides the cedilla: with
// false "ç" is kept, with true it becomes "c". The ligature "œ" is left as it is.
TEST(SansCasseNiAccents, Lettres) {
  EXPECT_EQ(SansCasseNiAccents("Élève À Noël ÎLE ôter ÿ ñ", false), "eleve a noel ile oter y n");
  EXPECT_EQ(SansCasseNiAccents("Commençons", false), "commençons") << "the cedilla is no accent";
  EXPECT_EQ(SansCasseNiAccents("Commençons", true), "commencons");
  EXPECT_EQ(SansCasseNiAccents("œuvre", false), "œuvre");
  // EgauxSansCasse folds case only, so "IMPÉRATIF" matches "impératif" but the unaccented
  // "imperatif" does not.
  EXPECT_TRUE(EgauxSansCasse("IMPÉRATIF", "impératif"));
  EXPECT_FALSE(EgauxSansCasse("imperatif", "impératif"));
}

TEST_F(ComparerReponses, DeuxOrthographesDUnInfinitif) {
  struct Cas {
    const char* attendu;
    const char* donne;
    bool equivalents;
  };
  // Each pair is expected answer, given answer, verdict. Only a recorded second spelling passes,
  // in either direction. A moved accent (céder/cèder), a dropped letter or an extra hyphen fails.
  const Cas cas[] = {
      {"connaître", "connaitre", true},
      {"connaitre", "connaître", true},
      {"abîmer", "abimer", true},
      {"asseoir", "assoir", true},
      {"surseoir", "sursoir", true},
      {"entre-tuer (s')", "entretuer (s')", true},
      {"arc-bouter", "arcbouter", true},
      {"entr'ouvrir", "entrouvrir", true},
      {"réglementer", "règlementer", true},
      {"parler", "parler", true},
      {"parler", "parlèr", false},
      {"connaître", "conaître", false},
      {"arc-bouter", "arc-bou-ter", false},
      {"baisser", "baiser", false},
      {"céder", "cèder", false},
  };
  for (const Cas& c : cas) EXPECT_EQ(InfinitifsEquivalents(c.attendu, c.donne), c.equivalents) << c.donne;
  // IndexAutreOrthographe maps a lexicon index to the index of its other spelling, both ways. It
  // returns -1 for a verb with one spelling, such as aimer.
  EXPECT_EQ(IndexAutreOrthographe(IndexDe("connaître")), IndexDe("connaitre"));
  EXPECT_EQ(IndexAutreOrthographe(IndexDe("connaitre")), IndexDe("connaître"));
  EXPECT_EQ(IndexAutreOrthographe(IndexDe("aimer")), -1);
}

}  // namespace
