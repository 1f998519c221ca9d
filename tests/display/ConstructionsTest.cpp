// The construction lines of an entry: simple and pronominal patterns, unknown codes, the
// fixed entries and the faults of an entry's text.
#include "display/Constructions.h"

#include <gtest/gtest.h>

#include "lexicon/ConstructionsVerbe.h"

namespace {

TEST(Constructions, EntreesFixes) {
  // Each construction line starts with a space, and the lines are joined by '\n'. Indexes 0, 1,
  // 1830 and NbEntreesConstructionsVerbe all give empty text.
  EXPECT_EQ(LignesConstructions(3), " à ce que V subj.\n à qqc\n à V inf.\n pour qqc");
  EXPECT_EQ(LignesConstructions(1829), " se ... qqc");
  EXPECT_EQ(LignesConstructions(1), "");
  EXPECT_EQ(LignesConstructions(1830), "");
  EXPECT_EQ(LignesConstructions(0), "") << "index 0 means no constructions";
  EXPECT_EQ(LignesConstructions(NbEntreesConstructionsVerbe), "");
  // Entry 2: 26 codes, code 0 shown as no line.
  const std::string deux = LignesConstructions(2);
  // The 25 lines that remain, joined together, contain 24 newlines.
  EXPECT_EQ(std::count(deux.begin(), deux.end(), '\n'), 24);
  EXPECT_TRUE(deux.starts_with(" à ce que V subj.\n à qqc\n à qqn\n"));
  EXPECT_TRUE(deux.ends_with("\n se ... à qqc\n se ... par qqc\n se ... pour qqc\n se ... qqc"));
}

TEST(Constructions, CodesEtLisibilite) {
  struct Cas {
    const char* entree;
    const char* lignes;
  };
  // Codes are separated by ';'. In these cases, 1 to 222 are simple patterns, 223 and 499 are
  // unknown, 500 and 535 use "se", and 600 to 604 use "s'en". 605 is unknown again.
  const Cas cas[] = {
      {"0;", ""},
      {"1;", " à ce que V subj."},
      {"222;", " vers qqn"},
      {"223;", "inconnu"},
      {"499;", "inconnu"},
      {"500;", " se ... "},
      {"535;", " se ... de qqc"},
      {"600;", " s'en ... "},
      {"602;", " s'en ... à qqn"},
      {"604;", " s'en ... V inf."},
      {"605;", "inconnu"},
      {"74;12", " en ... à qqc\n à qqn"},  // the last field needs no ";"
  };
  for (const Cas& c : cas) EXPECT_EQ(LignesConstructions(std::string_view(c.entree)), c.lignes) << c.entree;
  // Index 0 of the simple table holds the text "0", which matches code 0 producing no line.
  EXPECT_EQ(ConstructionsSimples[0], "0");
  EXPECT_EQ(ConstructionsSimples[188], "qqn qqc");
  EXPECT_EQ(ConstructionsPronominales[0], "se");
  // Every pronominal pattern must start with "se" or "s'en".
  for (std::string_view texte : ConstructionsPronominales)
    EXPECT_TRUE(texte.starts_with("se") || texte.starts_with("s'en")) << texte;
}

TEST(Constructions, ChampNonNumerique) {
  // A field that is not plain digits throws EConvertError: a letter, an empty field between
  // semicolons, "-", or a trailing space.
  for (const char* entree : {"1;x;", "1;;2;", "-;", "1 ;"})
    EXPECT_THROW(LignesConstructions(std::string_view(entree)), EConvertError) << entree;
}

}  // namespace
