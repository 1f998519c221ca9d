// The options of the four exercises: which models, frequency lists, moods, tenses and
// persons each may draw. The settings file keeps them.
#pragma once

#include <cstdint>

#include "base/Categories.h"

enum TOptionTest : std::uint8_t { otId, otCn, otCl, otAc };
enum TOptionPersonne : std::uint8_t {
  opOnePers,
  opAllPers,
  opSingPers,
  opPlurPers,
  opSingPersC,
  opPlurPersC,
  opSiPlPersC,
  opAllPersC
};

struct TParamTest {
  TOptionTest TypeTest = otId;
  std::uint16_t Groupes = 0;            // bit 0, 1, 2: a model of group 1, 2, 3 is chosen
  std::uint16_t Modes = 0;              // bit n = TMode n
  std::uint16_t TempsSimplesTest = 0;   // Présent, Imparfait, Passé simple, Futur simple
  std::uint16_t TempsComposesTest = 0;  // Passé composé .. Passé 2° forme, Passé
  TOptionPersonne OptionPersonne = opOnePers;
  std::uint8_t PersonnesTest = 0;  // bit n = TPersonne n
  bool VerbesModifies = false;
  TGrpVerbSet ModelesChoisis1;
  TGrpVerbSet ModelesChoisis2;
  TGrpVerbSet ModelesChoisis3;
  std::uint32_t FrequenceRequise = 0;
  std::uint32_t FrequenceExclue = 0;
  bool operator==(const TParamTest&) const = default;
};

// The options an exercise has when none were kept.
TParamTest ParamTestParDefaut(TOptionTest exercice);

extern TParamTest ParamTestClasser;
extern TParamTest ParamTestIdentifier;
extern TParamTest ParamTestConjuguer;
extern TParamTest ParamTestAccorder;
