// The options of the engine and the displays that tests change (voice, gender, spelling,
// displayed form, order of the persons): a fixture that starts each test from the program's
// defaults and restores them in TearDown, so that a failing assertion cannot leak them into
// later cases.
#pragma once

#include <gtest/gtest.h>

#include "base/Orthographe.h"
#include "conjugation/FlechirVerbe.h"
#include "display/AffichageModes.h"

inline void RetablirOptionsParDefaut() {
  VoixCourante = vActive;
  GenrePronom = 0;
  OrdrePronoms = true;
  NouvelleOrthographe = false;
  ChoisirAccentInversion(false);
  FormeAffichee = fAffirmative;
}

class TTestOptionsParDefaut : public testing::Test {
 protected:
  void SetUp() override { RetablirOptionsParDefaut(); }
  void TearDown() override { RetablirOptionsParDefaut(); }
};
