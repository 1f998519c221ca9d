// A fixture for the exercises' tests: the program's lexicon loaded, and every global the
// exercises change (the option records, the agreement variant, the pool, the engine's
// options, the seed) back to the program's defaults before and after each test.
#pragma once

#include <gtest/gtest.h>

#include "base/Hasard.h"
#include "exercises/Accord.h"
#include "exercises/ExerciceEnCours.h"
#include "exercises/OptionsExercice.h"
#include "exercises/TirageVerbes.h"
#include "lexicon/Lexique.h"
#include "tests/support/Lexique.h"
#include "tests/support/OptionsParDefaut.h"

inline void RetablirExercices() {
  RetablirOptionsParDefaut();
  for (TOptionTest t : {otId, otCn, otCl, otAc}) ParamTestDe(t) = ParamTestParDefaut(t);
  ParamAccordEnCours = ParamTestParDefaut(otAc);
  TypeAccord = taPronom;
  LibererTirage();
  SemerHasard(1);
}

class TTestExercice : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    ChargerLexiqueDuProgramme();
    IndexerGroupesDuLexique();
  }
  void SetUp() override { RetablirExercices(); }
  void TearDown() override { RetablirExercices(); }
};

// The lexicon index of a listed infinitive; fails the test when it is not listed.
inline int IndexDe(const std::string& infinitif) {
  int index = -1;
  EXPECT_TRUE(IndexVerbe(infinitif, index) && ListeVerbes.Infinitif(index) == infinitif) << infinitif;
  return index;
}
