// Cost of one reverse lookup, median over a sample of the lexicon's forms: one word (simple
// tenses, participles), two words (active compound tenses, passive simple tenses) and three
// words (passive compound tenses).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <set>
#include <string>
#include <vector>

#include "base/Texte.h"
#include "conjugation/ChoixVerbe.h"
#include "conjugation/FlechirVerbe.h"
#include "lexicon/Lexique.h"
#include "search/RechercheInfinitif.h"
#include "search/VerificationCandidats.h"

namespace {

// About this many verbs are sampled, evenly spaced over the sorted list.
constexpr int VerbesEchantillon = 100;

// The cell without its first word (the subject): "j' ai aimé" gives "ai aimé".
std::string SansSujet(const std::string& cellule) {
  // Compaction first leaves one blank after the subject, so "j'    ai aimé" becomes "j' ai aimé"
  // and the first blank splits it.
  const std::string forme = CompacterForme(cellule);
  const std::size_t blanc = forme.find(' ');
  // A cell with no blank gives an empty text, removed later with formes.erase("").
  return blanc == std::string::npos ? std::string() : forme.substr(blanc + 1);
}

// The distinct forms of that many words, from verbs spread over the lexicon.
std::vector<std::string> Formes(int mots) {
  // The lexicon is loaded once per process, however many benchmarks call Formes.
  static const bool charge = [] {
    ChargerLexique(TARNEL_DOSSIER_PROGRAMME);
    ListeVerbes.Trier();
    return true;
  }();
  (void)charge;
  std::set<std::string> formes;
  // With 8,500 verbs the step is 85, giving 100 verbs; std::max keeps a list shorter than 100 from
  // giving a step of 0 and looping forever.
  const int pas = std::max(1, ListeVerbes.Count() / VerbesEchantillon);
  for (int i = 0; i < ListeVerbes.Count(); i += pas) {
    const std::string infinitif = ListeVerbes.Infinitif(i);
    if (mots == 1 && ConjuguerDemande({infinitif, 1, vActive, {}}) == nullptr) {
      // Cells from TpIndPre to TpCndPre are taken whole after RetirerPronoms, unlike the compound
      // tenses below, which lose their first word through SansSujet.
      RetirerPronoms(vActive);
      for (int t = TpIndPre; t <= TpCndPre; ++t)
        for (const std::string& cellule : TableConjugaison[t])
          if (!cellule.empty()) formes.insert(cellule);
      // Only the first four participle cells are collected.
      for (int c = 0; c < 4; ++c)
        if (!TableConjugaison[TpParPas][c].empty()) formes.insert(TableConjugaison[TpParPas][c]);
    }
    if (mots == 2 && ConjuguerDemande({infinitif, 1, vActive, {}}) == nullptr)
      for (TTemps t : {TpIndPco, TpIndPqp, TpIndFan})
        for (const std::string& cellule : TableConjugaison[t]) formes.insert(SansSujet(cellule));
    // Passive simple tenses give auxiliary plus participle (two words); passive compound tenses
    // add a second auxiliary (three words).
    static constexpr TTemps PassifDeuxMots[] = {TpIndPre, TpIndFsi}, PassifTroisMots[] = {TpIndPco, TpCndPf1};
    if (mots > 1 && ConjuguerDemande({infinitif, 1, vPassive, {}}) == nullptr)
      for (TTemps t : mots == 2 ? PassifDeuxMots : PassifTroisMots)
        for (const std::string& cellule : TableConjugaison[t]) formes.insert(SansSujet(cellule));
  }
  // Drops the empty text left by SansSujet; the set has already merged duplicate forms.
  formes.erase("");
  return {formes.begin(), formes.end()};
}

void Rechercher(benchmark::State& state, int mots) {
  const std::vector<std::string> formes = Formes(mots);
  std::vector<double> durees;
  // Each form is timed on its own so that a median can be taken, not only the mean per iteration
  // that the library reports.
  for (auto _ : state)
    for (const std::string& forme : formes) {
      const auto debut = std::chrono::steady_clock::now();
      benchmark::DoNotOptimize(RechercherInfinitif(forme));
      durees.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - debut).count());
    }
  // nth_element puts the middle duration in place without a full sort; durees holds the times of
  // all iterations.
  std::nth_element(durees.begin(), durees.begin() + static_cast<long>(durees.size() / 2), durees.end());
  state.counters["mediane_us"] = durees[durees.size() / 2];
  state.counters["formes"] = static_cast<double>(formes.size());
  // kIsIterationInvariantRate multiplies by the iterations and divides by the total time; kInvert
  // turns that rate into time per form.
  state.counters["par_forme"] = benchmark::Counter(
      static_cast<double>(formes.size()), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK_CAPTURE(Rechercher, un_mot, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Rechercher, deux_mots, 2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Rechercher, trois_mots, 3)->Unit(benchmark::kMillisecond);
