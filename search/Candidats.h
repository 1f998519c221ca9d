// Candidate generation of the reverse conjugation: known endings are stripped and known
// stems looked up to propose infinitives, and those the lexicon holds are kept with the
// voice and auxiliary to conjugate them in. Nothing is conjugated here.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/Categories.h"
#include "lexicon/ParametresVerbe.h"
#include "search/ListeObjets.h"

// An accepted proposal: the verb to conjugate (without its pronominal mark) and its voice.
struct THypothese {
  TInfoVerbe VerbeCandidat;
  TVoix Voix = vActive;
};

// State of the pass under way, set by the search.
// The infinitives accepted, as the lexicon lists them, each once in the order of its first
// acceptance, with the hypothesis of that first acceptance (the one verification uses).
extern T_StringObjectList<THypothese> ListeCandidats;
extern bool ControleAuxiliaire;  // keep only the verbs that take the typed auxiliary
extern bool AuxiliaireAvoir;     // the typed auxiliary is avoir (else être)
extern bool ModePassif;          // the passive pass: a form is analysed as a participle only
extern bool SansTrema;           // the word's ï were replaced by i for the analysis

// Starts a pass of generation: no candidate yet, no proposal tried.
void CommencerPasse();
// A word beginning with "haï", "entre-haï", "entrehaï" or "amuï" is analysed with i for every ï: sets SansTrema
// and returns the word to analyse.
std::string PoserSansTrema(std::string w);
// Proposes an infinitive: kept when the lexicon holds it (or its pronominal entry).
void EssayerCandidat(std::string_view x);
// Steps of a one-word analysis up to verification; returns the word to verify with
// (its ï restored).
std::string AnalyserForme(std::string w);
// The proposals from a past participle (any agreement).
void AnalyserParticipe(std::string w);

// The masculine form of a participle with an agreement mark ("aimées" gives "aimés").
std::string SansAccord(std::string_view w);
// The accented forms the participles of devoir, croître, mouvoir... are written with.
std::string ParticipesSpeciaux(std::string_view w);

std::string RemplacerTout(std::string_view texte, std::string_view ancien, std::string_view nouveau);

// 1 "avoir", 2 "eu", 3 "ayant", 4 "être", 5 "été", 6 "étant", 0 otherwise.
int CodeAuxiliaireNonFini(std::string_view mot);
// The auxiliary of a non-finite form, or of the first finite form that begins with the
// word; nothing when none does.
std::optional<TAuxiliaire> AuxiliaireDuMot(std::string_view mot);
