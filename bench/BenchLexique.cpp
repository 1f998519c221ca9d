// Start-up cost of the lexicon: load and unscramble verbe00.dat, then sort the list.
#include <benchmark/benchmark.h>

#include "lexicon/Lexique.h"

// Every iteration reloads the lexicon and sorts it again, so the time measured is the whole
// start-up.
static void ChargerEtTrier(benchmark::State& state) {
  for (auto _ : state) {
    ChargerLexique(TARNEL_DOSSIER_PROGRAMME);
    ListeVerbes.Trier();
    benchmark::DoNotOptimize(ListeVerbes.Count());
  }
  state.counters["verbes"] = ListeVerbes.Count();
}
BENCHMARK(ChargerEtTrier)->Unit(benchmark::kMillisecond);

static void RechercherVerbe(benchmark::State& state) {
  // Loading and sorting run once, outside the timed loop; only lookups of one fixed infinitive are
  // measured.
  ChargerLexique(TARNEL_DOSSIER_PROGRAMME);
  ListeVerbes.Trier();
  TInfoVerbe info;
  for (auto _ : state) {
    ChercherVerbe(info, "Apercevoir");
    benchmark::DoNotOptimize(info.Param.Modele);
  }
}
BENCHMARK(RechercherVerbe);
