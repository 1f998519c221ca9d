// The options of the four exercises: which models, frequency lists, moods, tenses and
// persons each may draw, their defaults, the checks they must pass and their messages. The
// settings file keeps them.
#pragma once

#include <array>
#include <cstdint>
#include <string>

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

// Bits of the moods and of the tense names.
inline constexpr std::uint16_t TousLesModes = 0x3F;
inline constexpr std::uint16_t ModesPersonnels = 0x0F;  // Indicatif, Subjonctif, Conditionnel, Impératif
inline constexpr std::uint16_t ModesImpersonnels = 0x30;
inline constexpr std::uint16_t TousLesTempsSimples = 0x0F;
inline constexpr std::uint16_t TousLesTempsComposes = 0x7F;
inline constexpr std::uint8_t ToutesLesPersonnes = 0x3F;

// Where each tense sits among the option bits: its mood, and its name bit among the simple
// names (Présent, Imparfait, Passé simple, Futur simple) or the compound ones (Passé composé,
// Plus-que-parfait, Passé antérieur, Futur antérieur, Passé 1re forme, Passé 2e forme, Passé).
struct TTempsOption {
  TMode Mode;
  int BitNom;
};
extern const std::array<TTempsOption, NbTemps> TempsOptions;
// The tense's name bit is set (whatever its mood).
bool NomDeTempsChoisi(const TParamTest& param, TTemps temps);
// Some tense of the mood has its name bit set.
bool ModeAUnTemps(const TParamTest& param, TMode mode);

extern const std::string rsmessnoverbe;
extern const std::string rsmessoption;
extern const std::string rsmessmodesanstemps;
extern const std::string rsmessmodepersonne;

// The options an exercise has when none were kept.
TParamTest ParamTestParDefaut(TOptionTest exercice);
// The defaults without the models no lexicon verb uses, as the options window would leave
// them at its first opening; needs the loaded lexicon.
TParamTest ParamTestParDefautDuLexique(TOptionTest exercice);
// Gives each stored record that holds its plain defaults the lexicon's defaults.
void AjusterOptionsAuLexique();
// The record's three model sets are those of the classify defaults.
bool ModelesClasserParDefaut(const TParamTest& param);

// The checks of the options window that read only the record; each returns its French
// message, empty when the check passes. ValiderGroupes also sets Groupes from the sets.
std::string ValiderGroupes(TParamTest& param);
std::string ValiderModesTemps(const TParamTest& param);
std::string ValiderPersonnes(const TParamTest& param);
std::string ValiderImperatif(const TParamTest& param);
// A record read from the settings file suits its exercise: persons, moods and tenses the
// exercise can ask, and the checks above. One that does not returns to its default.
bool RecordConvient(const TParamTest& param);

extern TParamTest ParamTestClasser;
extern TParamTest ParamTestIdentifier;
extern TParamTest ParamTestConjuguer;
extern TParamTest ParamTestAccorder;
// The stored record of an exercise.
TParamTest& ParamTestDe(TOptionTest exercice);
