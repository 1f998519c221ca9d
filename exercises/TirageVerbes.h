// The verb pool of the exercises and its random draws: verbs counted by model under the
// frequency filter, the pool an exercise's options give, a verb with a tense and a person,
// and the ten verbs of the classify exercise. Every draw uses the program's generator.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/Categories.h"
#include "exercises/OptionsExercice.h"
#include "lexicon/ParametresVerbe.h"

// Draws of a verb, and of a tense and person for one verb, before the draw gives up.
inline constexpr int LimiteTirages = 11700;
// Longer infinitives do not fit the classify exercise's lists.
inline constexpr std::size_t LongueurMaxInfinitifClasse = 18;
inline constexpr int NbVerbesClasser = 10;

// Results of TirerVerbeTempsPersonne.
inline constexpr int TirageReussi = 0;
inline constexpr int TirageSansVerbe = -1;
inline constexpr int TirageSansTemps = -2;

extern std::array<int, 256> NbVerbesParModele;
extern std::vector<int> VerbesTirage;  // lexicon indices
extern TTemps TempsTire;
extern TPersonne PersonneTiree;
// The lexicon index of the verb TirerVerbeTempsPersonne made current; -1 before any draw.
extern int IndexVerbeTire;

// The model a lexicon verb counts and is drawn under: a stored model no row of the options
// offers is taken as the plain model of its group (6..19 as abaisser, 20, 21, 24 as finir,
// 86, 88, 89 as ouïr, choir, asseoir); with the 1990 spelling, the verbs of appeler's and
// jeter's models outside their own family follow geler and acheter.
int ModeleDuTirage(const std::string& infinitif, int modeleStocke);
// The frequency lists of the verb suit the masks.
bool FrequenceConvient(std::uint32_t frequence, std::uint32_t requise, std::uint32_t exclue);

// The lexicon verbs per model (as ModeleDuTirage gives it) under the frequency masks.
std::array<int, 256> CompterVerbes(std::uint32_t requise, std::uint32_t exclue);
// Removes every model without a verb from the first of the record's sets that holds it.
void RetirerModelesSansVerbe(TParamTest& param, const std::array<int, 256>& nombres);
// NbVerbesParModele := the count under the record's masks; then the models left without a
// verb leave the record's sets.
void CompterVerbesParModele(TParamTest& param);
void PreparerTirage(const TParamTest& param);
void LibererTirage();
// A pool exists (PreparerTirage ran since the last LibererTirage).
bool TirageExiste();
// A uniformly random element of the pool, or -1 when it is empty.
int TirerVerbe();

struct TEnsemblesTemps {
  TTpSimpleSet Simples;
  TTpComposeSet Composes;
};
TEnsemblesTemps EnsemblesTempsTest(const TParamTest& param);
bool TempsAutorise(const TParamTest& param, TTemps temps);
// Reads TableConjugaison.
bool FormeExiste(TTemps temps, TPersonne personne, bool unePersonne);
bool VerbeConvientAuTest(const TInfoVerbe& verbe, const TParamTest& param);
// Sets VerbeCourant (conjugated, active voice, masculine pronouns), TempsTire and
// PersonneTiree. A verb without a tense and person that fit is a rejected draw, so -2 comes
// only when some verb fitted the groups but none had a usable cell.
int TirerVerbeTempsPersonne(const TParamTest& param, bool unePersonne);

// A verb of a classify list: the infinitive as listed and its stored record.
struct TVerbeTire {
  std::string Infinitif;
  TRecordVerb Record;
  bool operator==(const TVerbeTire&) const = default;
};
using TListeVerbesTires = std::vector<TVerbeTire>;

// Appends up to ten distinct pool verbs of the groups (bits 0..2) whose infinitive has at
// most 18 characters; fewer when the pool has fewer such verbs.
void TirerVerbesGroupes(TListeVerbesTires& liste, std::uint16_t groupes);
// Appends ten distinct lexicon verbs mixing the three groups (IndexGroupe2 and IndexGroupe3
// serve the second and third), shuffled; a group short of verbs gives what it has.
void TirerVerbesClasser(TListeVerbesTires& liste);
