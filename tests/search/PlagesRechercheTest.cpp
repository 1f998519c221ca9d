// Narrowing of a pattern search to stretches of the sorted list: it must never lose a
// verb that a scan of the whole list finds, on awkward items as on the real lexicon.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "base/Lettres.h"
#include "search/Correspondance.h"
#include "search/FiltreVerbes.h"
#include "search/PlagesRecherche.h"
#include "tests/search/ListeDeTest.h"

namespace {

// The reference result: every index of ListeVerbes, in list order, that VerbeRetenu accepts, with
// the pattern folded by ReplierAccents once before the scan.
std::vector<int> ParcoursComplet(const TParamGrep& criteres) {
  const std::string modeleCode = ReplierAccents(criteres.FormeRecherchee);
  std::vector<int> retenus;
  TParamVerbe p;
  for (int i = 0; i < ListeVerbes.Count(); ++i) {
    ParamVerbeParIndex(p, i);
    if (VerbeRetenu(criteres, modeleCode, ListeVerbes.Infinitif(i), p)) retenus.push_back(i);
  }
  return retenus;
}

// Stretches are read as half-open, from Debut up to Fin excluded; the set counts once an item
// covered by overlapping stretches.
std::set<std::string> ElementsDesPlages(std::string_view modeleCode) {
  std::set<std::string> elements;
  for (const TPlage& plage : PlagesAExplorer(modeleCode))
    for (int i = plage.Debut; i < plage.Fin; ++i) elements.insert(ListeVerbes.Infinitif(i));
  return elements;
}

// "absenter (s')" gives "absenter", so the literal patterns built from an item match the bare
// word.
std::string SansMarque(const std::string& element) {
  const std::size_t marque = element.find(" (");
  return marque == std::string::npos ? element : element.substr(0, marque);
}

// Coded patterns: leading literals (accented or not), leading groups and negated groups
// over the given characters, and patterns that cannot be narrowed.
std::vector<std::string> Motifs(const std::vector<std::string>& infinitifs, std::string_view caracteres) {
  // Patterns that match everything or start with a wildcard, a literal prefix, bracket groups of
  // one or more characters, a negated group, and leading apostrophe, hyphen or exclamation mark.
  std::vector<std::string> motifs = {"*", "?*", "*er", "gaz*", "[a]bc*", "[ab]*", "[a2]*", "[!a]*", "'*", "-*", "!*"};
  for (char c : caracteres) motifs.push_back(std::string(1, c) + "*");
  // One range and its negation for each ordered pair whose first character sorts no later than the
  // second, about n(n+1)/2 pairs for n characters.
  for (char bas : caracteres)
    for (char haut : caracteres)
      if (ComparerCaracteres(bas, haut) <= 0) {
        motifs.push_back(std::string("[") + bas + "-" + haut + "]*");
        motifs.push_back(std::string("[!") + bas + "-" + haut + "]?*");
      }
  for (const std::string& infinitif : infinitifs) {
    const std::string code = ReplierAccents(SansMarque(infinitif));
    std::string base;
    // Folding each character alone with ReplierAccent gives a second spelling of every prefix
    // beside the coded one.
    for (char c : code) base += ReplierAccent(c);
    motifs.push_back(code);
    // Prefixes of one to five characters, capped at the code's length: "gaz" gives "g*", "ga*" and
    // "gaz*", each also in its base and "?*" forms.
    for (std::size_t n = 1; n <= std::min<std::size_t>(code.size(), 5); ++n) {
      motifs.push_back(code.substr(0, n) + "*");
      motifs.push_back(base.substr(0, n) + "*");
      motifs.push_back(code.substr(0, n) + "?*");
    }
  }
  return motifs;
}

void ComparerAuParcoursComplet(const std::vector<std::string>& motifs) {
  std::size_t trouves = 0;
  TParamGrep criteres = CriteresParDefaut;
  for (const std::string& motif : motifs) {
    criteres.FormeRecherchee = motif;
    const std::vector<int> complet = ParcoursComplet(criteres);
    // The narrowed search must return the very indices of the full scan, in the same order.
    EXPECT_EQ(VerbesRetenus(criteres), complet) << "« " << motif << " »";
    trouves += complet.size();
  }
  // More hits than patterns, so the test cannot pass merely because both sides come back empty.
  EXPECT_GT(trouves, motifs.size());  // the patterns do find verbs
}

// Items that sit at awkward points of the sort: capitals, accents and ligatures, apostrophes and
// hyphens, a leading digit, a pronominal mark, one-letter and repeated-letter words.
const std::vector<std::string> ElementsDifficiles = {
    "aimer",   "Aimer",   "abîmer",    "à-valoir",    "absenter (s')", "açaï",       "ça",       "2cv",   "écrire",
    "éclore",  "effacer", "emmener",   "entr'ouvrir", "entraîner",     "entre-haïr", "entrer",   "ester", "être",
    "gaz",     "gazer",   "gazéifier", "gazouiller",  "œuvrer",        "ouvrir",     "'tention", "-ment", "zézayer",
    "zozoter", "z",       "zzz"};

}  // namespace

class PlagesSurElementsDifficiles : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::uint32_t transitif = LigneAvec(taAvoir, AttrTransitifDirect);
    const std::uint32_t pronominal = LigneAvec(taEtre, AttrEssentPronominal);
    std::vector<TVerbeDeTest> verbes;
    // Every item gets model 7 and a transitive avoir row, except those ending in ")", which get an
    // essentially pronominal être row.
    for (const std::string& e : ElementsDifficiles) verbes.push_back({e, 7, e.ends_with(")") ? pronominal : transitif});
    RemplirListe(verbes);
  }
};

TEST_F(PlagesSurElementsDifficiles, PlagesAttendues) {
  struct Cas {
    const char* modele;
    std::set<std::string> elements;
  };
  const std::set<std::string> tous(ElementsDifficiles.begin(), ElementsDifficiles.end());
  const std::set<std::string> motsEnE = {"écrire",    "éclore",     "effacer", "emmener", "entr'ouvrir",
                                         "entraîner", "entre-haïr", "entrer",  "ester",   "être"};
  std::set<std::string> motsEnEEt2 = motsEnE;
  motsEnEEt2.insert("2cv");  // the code 2 may also be the digit itself
  const Cas cas[] = {
      {"gaz*", {"gaz", "gazer", "gazéifier", "gazouiller"}},
      {"gaz", {"gaz", "gazer", "gazéifier", "gazouiller"}},
      {"z*", {"z", "zzz", "zézayer", "zozoter"}},
      {"entr'*", {"entr'ouvrir"}},
      {"entr2*", {"entr'ouvrir", "entraîner", "entre-haïr", "entrer"}},
      {"e*", motsEnE},
      {"2*", motsEnEEt2},
      {"[c-d]*", {"ça"}},
      {"*", tous},
      {"?*", tous},
      {"[!a-e]*", tous},  // a capital or another letter may follow the range
      {"['-a]*", tous},   // the range holds the capitals
  };
  // The stretches themselves are compared, not the filtered verbs, so each set is what a pattern's
  // stretches must cover exactly.
  for (const Cas& c : cas) EXPECT_EQ(ElementsDesPlages(c.modele), c.elements) << "« " << c.modele << " »";
}

TEST_F(PlagesSurElementsDifficiles, JamaisMoinsQuUnParcoursComplet) {
  // Apostrophe, hyphen, letters, digits, colon and semicolon, so ranges and single-character
  // prefixes straddle the punctuation and digits among the items.
  ComparerAuParcoursComplet(Motifs(ElementsDifficiles, "'-abcdefghijklmnopqrstuvwxyz0123456789:;"));
}

TEST(PlagesSurLeLexique, JamaisMoinsQuUnParcoursComplet) {
  ChargerLexique(TARNEL_DOSSIER_PROGRAMME);
  // Sorted because the stretches are taken in the sorted list.
  ListeVerbes.Trier();
  // About sixty verbs spread over the list give the literal patterns.
  const int pas = std::max(1, ListeVerbes.Count() / 60);
  std::vector<std::string> echantillon;
  for (int i = 0; i < ListeVerbes.Count(); i += pas) echantillon.push_back(ListeVerbes.Infinitif(i));
  ComparerAuParcoursComplet(Motifs(echantillon, "'-a0c1e2i6o8u:z"));
}
