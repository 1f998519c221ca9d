// The selection's core: the incremental search in the list shown, the items of the variant
// window for each verb with two conjugations, and the displays a screen admits.
#include "display/SelectionVerbe.h"

#include <gtest/gtest.h>

#include "lexicon/DescriptionVerbe.h"
#include "lexicon/Lexique.h"
#include "tests/support/Lexique.h"

namespace {

// The lexicon is loaded once per suite before any search. ListeVerbes must be filled for the
// positions below to mean anything.
class SelectionVerbe : public testing::Test {
 protected:
  static void SetUpTestSuite() { ChargerLexiqueDuProgramme(); }
};

TEST_F(SelectionVerbe, RechercheIncrementale) {
  // The list holds every index of ListeVerbes in order, so a position in it equals the verb's
  // index in the lexicon.
  std::vector<int> tous(static_cast<std::size_t>(ListeVerbes.Count()));
  for (int i = 0; i < ListeVerbes.Count(); ++i) tous[static_cast<std::size_t>(i)] = i;
  const int abs = PremierCommencantPar(tous, "abs");
  ASSERT_GE(abs, 0);
  EXPECT_TRUE(ListeVerbes.Infinitif(abs).starts_with("abs"));
  // The entry just before the match does not start with abs, so the search returns the first verb
  // with the prefix and not just any of them.
  EXPECT_FALSE(ListeVerbes.Infinitif(abs - 1).starts_with("abs")) << "the first of them";
  // An empty prefix matches the very first entry, position 0.
  EXPECT_EQ(PremierCommencantPar(tous, ""), 0);
  EXPECT_EQ(PremierCommencantPar(tous, "Abs"), -1) << "an exact comparison";
  EXPECT_EQ(PremierCommencantPar(tous, "zzz"), -1);
  // A filtered list: positions count in the list shown.
  const std::vector<int> filtre = {tous[10], tous[static_cast<std::size_t>(abs)]};
  EXPECT_EQ(PremierCommencantPar(filtre, "abs"), 1);
}

TEST_F(SelectionVerbe, ChoixMorphologiques) {
  struct Cas {
    const char* verbe;
    const char* premier;
    const char* second;
  };
  const Cas cas[] = {
      {"payer", "1- forme en ..ai..", "2- forme en ..ay.."},
      {"fleurir", "1- Orner de fleurs (fleur-)", "2- Prospérer (alternance fleur/flor)"},
      {"sortir", "1- Sortir : quitter", "2- Sortir : obtenir"},
      {"ressortir", "1- Sortir à nouveau", "2- Être du ressort de"},
      {"repartir", "1- Répondre rapidement", "2- Partir à nouveau"},
      {"partir", "1- S'en aller", "2- Partager"},
      {"saillir", "1- Saillir : faire saillie", "2- Saillir : s'accoupler"},
      {"asseoir", "1- forme en ..soi..", "2- forme en ..sied.."},
      {"choir", "1- forme en ..choi..", "2- forme en ..cher.."},
      {"ouïr", "1- forme en ouï..", "2- forme en oy.."},
      {"chauvir", "1- Désinences du 3e groupe", "2- Désinences du 2e groupe"},
      {"bruire", "1- Désinences du 3e groupe", "2- Désinences du 2e groupe"},
      {"rassir", "1- participe passé : rassis, -se, etc", "2- participe passé : rassi, -ie, etc"},
  };
  for (const Cas& c : cas) {
    TInfoVerbe v;
    ChercherVerbe(v, c.verbe);
    if (v.Param.Modele >= 210) v.Param.Modele = 7;  // as the resolution leaves it
    // Each verb must report two conjugations before its two labels are compared. The std::array
    // comparison checks both strings, numbered "1-" and "2-", in order.
    ASSERT_TRUE(ADeuxConjugaisons(v)) << c.verbe;
    EXPECT_EQ(ChoixMorphologiques(v), (std::array<std::string_view, 2>{c.premier, c.second})) << c.verbe;
  }
}

TEST_F(SelectionVerbe, AffichagesParEcran) {
  // At ss640 only the tense display is available, ss800 adds the mood display, and the global
  // display needs ss1024.
  EXPECT_TRUE(AffichageDisponible(dcTense, ss640));
  EXPECT_FALSE(AffichageDisponible(dcMode, ss640));
  EXPECT_FALSE(AffichageDisponible(dcGlobal, ss640));
  EXPECT_TRUE(AffichageDisponible(dcMode, ss800));
  EXPECT_FALSE(AffichageDisponible(dcGlobal, ss800));
  EXPECT_TRUE(AffichageDisponible(dcGlobal, ss1024));
}

}  // namespace
