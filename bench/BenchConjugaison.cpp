// Cost of a complete conjugation table per verb of the lexicon, in each voice, and of
// rewriting a table in a sentence form.
#include <benchmark/benchmark.h>

#include <vector>

#include "conjugation/ChoixVerbe.h"
#include "conjugation/DataCnj.h"
#include "conjugation/FlechirVerbe.h"
#include "lexicon/DescriptionVerbe.h"
#include "lexicon/Lexique.h"

namespace {

struct TVerbePret {
  TInfoVerbe Verbe;
  TVoix Voix;
};

// The lexicon's verbs set up for the voice (those that admit it).
std::vector<TVerbePret> Verbes(TVoix voix) {
  static const bool charge = [] {
    ChargerLexique(TARNEL_DOSSIER_PROGRAMME);
    ListeVerbes.Trier();
    return true;
  }();
  (void)charge;
  std::vector<TVerbePret> verbes;
  for (int i = 0; i < ListeVerbes.Count(); ++i)
    if (ConjuguerDemande({ListeVerbes.Infinitif(i), 1, voix, {}}) == nullptr) verbes.push_back({VerbeCourant, voix});
  return verbes;
}

void Flechir(benchmark::State& state, TVoix voix) {
  const std::vector<TVerbePret> verbes = Verbes(voix);
  std::size_t i = 0;
  for (auto _ : state) {
    TVerbePret v = verbes[i++ % verbes.size()];
    if (voix == vPassive) {
      VoixCourante = vActive;
      FlechirVerbe(v.Verbe);
    }
    VoixCourante = v.Voix;
    FlechirVerbe(v.Verbe);
    benchmark::DoNotOptimize(TableConjugaison[TpIndPre][pJe].data());
  }
  state.counters["verbes"] = static_cast<double>(verbes.size());
}

void FormeDePhrase(benchmark::State& state) {
  ConjuguerDemande({"aimer", 1, vActive, {}});
  tTableVbCnj copie;
  TDataCnj data(copie);
  data.ElisionVerbe = true;
  const auto forme = static_cast<TForme>(state.range(0));
  for (auto _ : state) {
    data.Construire(forme);
    benchmark::DoNotOptimize(copie[TpIndPre][pJe].data());
  }
}

}  // namespace

BENCHMARK_CAPTURE(Flechir, active, vActive);
BENCHMARK_CAPTURE(Flechir, passive, vPassive);
BENCHMARK_CAPTURE(Flechir, pronominale, vPronominale);
BENCHMARK(FormeDePhrase)->DenseRange(fAffirmative, fInterronegative);
