// Cost of one filtering of the verb list by a pattern, on the lexicon and on a synthetic
// list of 8,500 infinitives (the size of the complete lexicon).
#include <benchmark/benchmark.h>

#include <array>
#include <random>
#include <string>

#include "lexicon/Lexique.h"
#include "search/FiltreVerbes.h"

namespace {

// The real lexicon, loaded and sorted before the timed loop.
void PreparerLexique() {
  ChargerLexique(TARNEL_DOSSIER_PROGRAMME);
  ListeVerbes.Trier();
}

// Infinitives made of French-looking syllables, accents and pronominal marks included.
void PreparerListeSynthetique() {
  // Multibyte syllables such as "é", "ço" or "mê" and the apostrophe of "entr'" make the filter
  // handle UTF-8 and elided forms.
  constexpr std::array<const char*, 24> syllabes = {"a",  "bé", "ca", "dé", "en", "fa", "ga",  "hu",
                                                    "é",  "jo", "la", "mê", "no", "ou", "pa",  "ré",
                                                    "sa", "tè", "u",  "va", "ço", "tr", "gaz", "entr'"};
  constexpr std::array<const char*, 5> finales = {"er", "ir", "re", "oir", "ïr"};
  constexpr std::array<std::uint32_t, 5> modeles = {7, 210, 22, 40, 255};
  // Fixed seed: every run builds the same 8,500 infinitives, so results compare from one run to
  // the next.
  std::mt19937 hasard(1234);
  // Gives a value in [0, n).
  const auto tirage = [&](std::size_t n) { return static_cast<std::size_t>(hasard() % n); };
  ListeVerbes.Vider();
  for (int i = 0; i < 8500; ++i) {
    std::string infinitif;
    // Two to four syllables per infinitive: 2 + tirage(3) is 2, 3 or 4.
    for (std::size_t k = 2 + tirage(3); k > 0; --k) infinitif += syllabes[tirage(syllabes.size())];
    infinitif += finales[tirage(finales.size())];
    // About one infinitive in twenty gets the pronominal mark.
    if (tirage(20) == 0) infinitif += " (se)";
    // Each entry takes one of the five listed models and a parameter line below
    // NbLignesParametres.
    ListeVerbes.Ajouter(infinitif, TRecordVerb::De(modeles[tirage(modeles.size())],
                                                   static_cast<std::uint32_t>(tirage(NbLignesParametres))));
  }
  // Sorted after filling, as the real lexicon is.
  ListeVerbes.Trier();
}

void Filtrer(benchmark::State& state, void (*preparer)(), const char* motif) {
  // Preparation replaces ListeVerbes, so each benchmark sets up its own list before timing starts.
  preparer();
  TParamGrep criteres = CriteresParDefaut;
  criteres.FormeRecherchee = motif;
  std::size_t retenus = 0;
  for (auto _ : state) {
    // Only the filtering is timed; the count from the last run feeds the "retenus" counter.
    retenus = VerbesRetenus(criteres).size();
    benchmark::DoNotOptimize(retenus);
  }
  state.counters["verbes"] = ListeVerbes.Count();
  state.counters["retenus"] = static_cast<double>(retenus);
}

}  // namespace

// A leading "*" scans the whole list; a leading literal or group scans its stretches only.
BENCHMARK_CAPTURE(Filtrer, lexique_etoile_er, PreparerLexique, "*er")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Filtrer, lexique_a_etoile, PreparerLexique, "a*")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Filtrer, lexique_sans_motif, PreparerLexique, "")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Filtrer, synthetique_etoile_er, PreparerListeSynthetique, "*er")->Unit(benchmark::kMicrosecond);
// One pattern combining a negated group, a star and a single-character wildcard.
BENCHMARK_CAPTURE(Filtrer, synthetique_groupe, PreparerListeSynthetique, "[!a-e]*?r")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Filtrer, synthetique_e_accent, PreparerListeSynthetique, "é*")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Filtrer, synthetique_gaz, PreparerListeSynthetique, "gaz*")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Filtrer, synthetique_sans_motif, PreparerListeSynthetique, "")->Unit(benchmark::kMicrosecond);
