// Defaults of the exercise options.
#include "exercises/OptionsExercice.h"

namespace {

constexpr std::uint16_t TousLesModes = 0x3F;
constexpr std::uint16_t ModesPersonnels = 0x0F;  // Indicatif, Subjonctif, Conditionnel, Impératif
constexpr std::uint16_t TousLesTempsSimples = 0x0F;
constexpr std::uint16_t TousLesTempsComposes = 0x7F;
constexpr std::uint16_t TempsComposesIndicatif = 0x0F;  // Passé composé .. Futur antérieur
constexpr std::uint8_t ToutesLesPersonnes = 0x3F;

}  // namespace

TParamTest ParamTestParDefaut(TOptionTest exercice) {
  TParamTest p;
  p.TypeTest = exercice;
  p.Groupes = 7;
  p.Modes = TousLesModes;
  p.TempsSimplesTest = TousLesTempsSimples;
  p.TempsComposesTest = TousLesTempsComposes;
  p.OptionPersonne = opAllPers;
  p.VerbesModifies = true;
  p.ModelesChoisis1 = TGrpVerbSet{{210, 210}, {220, 220}, {224, 255}};
  p.ModelesChoisis2 = TGrpVerbSet{{22, 24}};
  // Outside the classify exercise, the defective models 99..111 are left out.
  p.ModelesChoisis3 = exercice == otCl ? TGrpVerbSet{{1, 2}, {25, 85}, {87, 87}, {90, 111}}
                                       : TGrpVerbSet{{1, 2}, {25, 85}, {87, 87}, {90, 98}};
  switch (exercice) {
    case otCn:
      p.Modes = ModesPersonnels;
      p.PersonnesTest = ToutesLesPersonnes;
      break;
    case otAc:
      p.Modes = 1u << ModeInd;
      p.TempsComposesTest = TempsComposesIndicatif;
      p.OptionPersonne = opAllPersC;
      p.PersonnesTest = ToutesLesPersonnes;
      break;
    case otId:
    case otCl:
      break;
  }
  return p;
}

TParamTest ParamTestClasser = ParamTestParDefaut(otCl);
TParamTest ParamTestIdentifier = ParamTestParDefaut(otId);
TParamTest ParamTestConjuguer = ParamTestParDefaut(otCn);
TParamTest ParamTestAccorder = ParamTestParDefaut(otAc);
