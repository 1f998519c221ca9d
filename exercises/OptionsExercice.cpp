// Defaults, checks and messages of the exercise options.
#include "exercises/OptionsExercice.h"

#include "base/Libelles.h"
#include "base/Texte.h"
#include "exercises/TirageVerbes.h"

// Builds each exercise's default options, checks an option record and holds the four stored
// records. TempsOptions places every tense under its mood and a name bit, and NomDeTempsChoisi and
// ModeAUnTemps read a record's bits through it. ParamTestParDefaut gives the plain defaults, and
// ParamTestParDefautDuLexique also removes models that no lexicon verb uses.
// AjusterOptionsAuLexique gives the lexicon's defaults to each record still at its plain defaults.
// The Valider functions return a French message or an empty string, and RecordConvient runs them
// on a copy to accept a record read from the settings.
const std::array<TTempsOption, NbTemps> TempsOptions = {{
    {ModeInf, 0}, {ModePar, 0}, {ModeImp, 0}, {ModeInd, 0}, {ModeInd, 1}, {ModeInd, 2}, {ModeInd, 3},
    {ModeSub, 0}, {ModeSub, 1}, {ModeCnd, 0}, {ModeInf, 6}, {ModePar, 6}, {ModeImp, 6}, {ModeInd, 0},
    {ModeInd, 1}, {ModeInd, 2}, {ModeInd, 3}, {ModeSub, 6}, {ModeSub, 1}, {ModeCnd, 4}, {ModeCnd, 5},
}};

const std::string rsmessnoverbe = "Il n'y a pas de verbes correspondant aux options choisies.";
const std::string rsmessoption =
    "Il n'y a pas de verbes correspondant aux options choisies.\nVoulez-vous modifier les options\u00A0?";
const std::string rsmessmodesanstemps = " sélectionné, mais vous n'avez pas choisi de temps lui correspondant.";
const std::string rsmessmodepersonne =
    "Vous avez choisi le mode impératif mais\n"
    "vous avez exclu les personnes correspondantes\u00A0:\n"
    "- 2e personne du singulier\u00A0: tu\n"
    "- 1re personne du pluriel\u00A0: nous\n"
    "- 2e personne du pluriel\u00A0: vous.";

namespace {

constexpr std::uint16_t TempsComposesIndicatif = 0x0F;  // Passé composé .. Futur antérieur
// The only persons the imperative has; used to detect an imperative-only choice that excludes all
// of them.
constexpr std::uint8_t PersonnesImperatif = 1u << pTu | 1u << pNous | 1u << pVous;

// The words that fill rsmesschoix.
constexpr const char* ChoixDeuxGroupes[] = {"deux", "groupes"};
constexpr const char* ChoixUnGroupe[] = {"un", "groupe"};
constexpr const char* ChoixUnMode[] = {"un", "mode"};
constexpr const char* ChoixUnTemps[] = {"un", "temps"};
constexpr const char* ChoixUnePersonne[] = {"une", "personne"};

// Fills rsmesschoix with the two words; for example, ChoixUnMode supplies "un" and "mode".
std::string MessageChoix(const char* const (&mots)[2]) { return Formater(rsmesschoix, {mots[0], mots[1]}); }

}  // namespace

bool NomDeTempsChoisi(const TParamTest& param, TTemps temps) {
  // Simple tenses read TempsSimplesTest and compound ones TempsComposesTest, then the tense's
  // BitNom selects the bit, so one name bit covers that name in every mood.
  const std::uint16_t noms = EstTempsSimple(temps) ? param.TempsSimplesTest : param.TempsComposesTest;
  return (noms >> TempsOptions[temps].BitNom) & 1u;
}

bool ModeAUnTemps(const TParamTest& param, TMode mode) {
  for (int t = 0; t < NbTemps; ++t)
    if (TempsOptions[static_cast<std::size_t>(t)].Mode == mode && NomDeTempsChoisi(param, static_cast<TTemps>(t)))
      return true;
  return false;
}

TParamTest ParamTestParDefaut(TOptionTest exercice) {
  TParamTest p;
  p.TypeTest = exercice;
  // 7 sets the bits of groups 1, 2 and 3.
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
  // Identify and classify keep the shared defaults with PersonnesTest at 0. Conjugate limits the
  // moods to ModesPersonnels, and agreement keeps the indicative with its compound tenses only.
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

TParamTest ParamTestParDefautDuLexique(TOptionTest exercice) {
  TParamTest p = ParamTestParDefaut(exercice);
  // With requise and exclue at 0, every verb's frequency passes, so only models with no verb at
  // all are removed.
  RetirerModelesSansVerbe(p, CompterVerbes(0, 0));
  return p;
}

void AjusterOptionsAuLexique() {
  for (TOptionTest t : {otId, otCn, otCl, otAc}) {
    TParamTest& p = ParamTestDe(t);
    // Only a record still equal to its plain defaults is replaced, so any other record keeps its
    // values.
    if (p == ParamTestParDefaut(t)) p = ParamTestParDefautDuLexique(t);
  }
}

bool ModelesClasserParDefaut(const TParamTest& param) {
  auto memesModeles = [&](const TParamTest& d) {
    return param.ModelesChoisis1 == d.ModelesChoisis1 && param.ModelesChoisis2 == d.ModelesChoisis2 &&
           param.ModelesChoisis3 == d.ModelesChoisis3;
  };
  // The model sets count as default when they match either the lexicon's classify defaults or the
  // plain ones.
  return memesModeles(ParamTestParDefautDuLexique(otCl)) || memesModeles(ParamTestParDefaut(otCl));
}

std::string ValiderGroupes(TParamTest& param) {
  // Groupes is rebuilt from the sets that are not empty: nonempty sets 1 and 3 give 1|4 = 5, which
  // counts as two groups.
  param.Groupes =
      static_cast<std::uint16_t>((param.ModelesChoisis1.EstVide() ? 0 : 1) | (param.ModelesChoisis2.EstVide() ? 0 : 2) |
                                 (param.ModelesChoisis3.EstVide() ? 0 : 4));
  int nombre = 0;
  for (int g = 0; g < 3; ++g) nombre += (param.Groupes >> g) & 1;
  // Classify needs models from two groups, and the other exercises need one.
  if (param.TypeTest == otCl) return nombre < 2 ? MessageChoix(ChoixDeuxGroupes) : "";
  return nombre < 1 ? MessageChoix(ChoixUnGroupe) : "";
}

std::string ValiderModesTemps(const TParamTest& param) {
  // The agreement exercise skips the mood check; any simple or compound name bit satisfies the
  // tense check.
  if (param.TypeTest != otAc && (param.Modes & TousLesModes) == 0) return MessageChoix(ChoixUnMode);
  if ((param.TempsSimplesTest & TousLesTempsSimples) == 0 && (param.TempsComposesTest & TousLesTempsComposes) == 0)
    return MessageChoix(ChoixUnTemps);
  // The last mood found without a tense of its own is named.
  const int dernierMode = param.TypeTest == otCn ? ModeImp : ModePar;
  std::string message;
  // Conjugate checks moods up to ModeImp and the other exercises up to ModePar, both taken by enum
  // value.
  for (int m = ModeInd; m <= dernierMode; ++m)
    if (((param.Modes >> m) & 1u) && !ModeAUnTemps(param, static_cast<TMode>(m)))
      message = LibellesModes[static_cast<std::size_t>(m)] + rsmessmodesanstemps;
  return message;
}

std::string ValiderPersonnes(const TParamTest& param) {
  // Only the conjugate exercise requires a chosen person.
  if (param.TypeTest == otCn && (param.PersonnesTest & ToutesLesPersonnes) == 0) return MessageChoix(ChoixUnePersonne);
  return "";
}

std::string ValiderImperatif(const TParamTest& param) {
  // Fails only when the imperative is the sole mood and tu, nous and vous are all excluded.
  if (param.TypeTest == otCn && (param.Modes & TousLesModes) == 1u << ModeImp &&
      (param.PersonnesTest & PersonnesImperatif) == 0)
    return rsmessmodepersonne;
  return "";
}

bool RecordConvient(const TParamTest& param) {
  // Works on a copy because ValiderGroupes rewrites Groupes.
  TParamTest p = param;
  if (!ValiderGroupes(p).empty()) return false;
  // Classify needs only its groups.
  if (p.TypeTest == otCl) return true;
  // The agreement exercise asks the indicative only, with a disjoint-pronoun option; the
  // infinitive and participle have no column outside the identify exercise.
  if (p.TypeTest == otAc && ((p.Modes & TousLesModes) != 1u << ModeInd || p.OptionPersonne == opOnePers)) return false;
  if (p.TypeTest != otId && (p.Modes & ModesImpersonnels) != 0) return false;
  return ValiderModesTemps(p).empty() && ValiderPersonnes(p).empty() && ValiderImperatif(p).empty();
}

TParamTest ParamTestClasser = ParamTestParDefaut(otCl);
TParamTest ParamTestIdentifier = ParamTestParDefaut(otId);
TParamTest ParamTestConjuguer = ParamTestParDefaut(otCn);
TParamTest ParamTestAccorder = ParamTestParDefaut(otAc);

// Any value other than the three listed returns the agreement record.
TParamTest& ParamTestDe(TOptionTest exercice) {
  switch (exercice) {
    case otId:
      return ParamTestIdentifier;
    case otCn:
      return ParamTestConjuguer;
    case otCl:
      return ParamTestClasser;
    case otAc:
      break;
  }
  return ParamTestAccorder;
}
