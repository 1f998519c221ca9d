// The information box and the selection summary of a verb: group, auxiliary, uses, notes,
// the h, the unknown verb and the alternation texts taken from the infinitive.
#include "display/InfoVerbe.h"

#include <gtest/gtest.h>

#include "lexicon/DescriptionVerbe.h"
#include "lexicon/Lexique.h"
#include "tests/support/Lexique.h"

namespace {

class InfoVerbe : public testing::Test {
 protected:
  static void SetUpTestSuite() { ChargerLexiqueDuProgramme(); }
  static TInfoVerbe Verbe(const char* element) {
    TInfoVerbe v;
    ChercherVerbe(v, element);
    return v;
  }
};

TEST_F(InfoVerbe, BoiteInformation) {
  const TTextesInfoVerbe aimer = TextesInfoVerbe(Verbe("aimer"), false);
  EXPECT_EQ(aimer.Titre, "aimer");
  EXPECT_EQ(aimer.Groupe, "1");
  EXPECT_EQ(aimer.Auxiliaire, "avoir");
  EXPECT_EQ(aimer.Emplois, (std::array<std::string, 4>{"transitif direct", "", "", ""}));
  EXPECT_FALSE(aimer.Inconnu);
  EXPECT_EQ(aimer.Notes, (std::array<std::string, 2>{"Aucune", ""}));

  const TTextesInfoVerbe tweeter = TextesInfoVerbe(Verbe("tweeter"), false);
  EXPECT_TRUE(tweeter.Inconnu);
  EXPECT_EQ(tweeter.Emplois[0], "INCONNU (verbe non référencé)");
  EXPECT_EQ(tweeter.Notes[0], "Aucune");

  TInfoVerbe absenter = Verbe("absenter (s')");
  absenter.Infinitif = SansMarquePronominale(absenter.Infinitif);  // as the validation leaves it
  EXPECT_EQ(TextesInfoVerbe(absenter, true).Titre, "s'absenter");
  EXPECT_EQ(TextesInfoVerbe(absenter, true).Emplois[0], "essentiellement pronominal");
  EXPECT_FALSE(TextesInfoVerbe(absenter, true).Inconnu);
  EXPECT_EQ(TextesInfoVerbe(Verbe("souvenir (se)"), false).Titre, "se souvenir");
  EXPECT_EQ(TextesInfoVerbe(Verbe("monter"), false).Auxiliaire, "avoir ou être");
}

// A listed verb whose uses are not recorded is not an unknown verb.
TEST_F(InfoVerbe, VerbeListeSansEmploi) {
  TInfoVerbe v = Verbe("aimer");
  v.Param.Attributs = 0;
  const TTextesInfoVerbe textes = TextesInfoVerbe(v, false);
  EXPECT_FALSE(textes.Inconnu);
  EXPECT_EQ(textes.Emplois[0], "");
}

TEST_F(InfoVerbe, Resume) {
  struct Cas {
    const char* element;
    const char* groupe;
    const char* auxiliaire;
    const char* notes;
    std::uint32_t couleur;
  };
  const Cas cas[] = {
      {"aimer", "1", "avoir", "transitif direct", CouleurGroupe1},
      {"céder", "1", "avoir", "transitif direct\nalternance -é-/-è-", CouleurGroupe1},
      {"geler", "1", "avoir", "transitif direct\nintransitif\n  impersonnel\nalternance -e-/-è-", CouleurGroupe1},
      {"hurler", "1", "avoir", "transitif direct\nintransitif\nH aspiré", CouleurGroupe1},
      {"habiter", "1", "avoir", "transitif direct\nintransitif\nH muet", CouleurGroupe1},
      {"finir", "2", "avoir", "transitif direct\nintransitif", CouleurGroupe2},
      {"absenter (s')", "1", "être", "essentiellement pronominal", CouleurGroupe1},
      {"choir", "3", "être", "intransitif\ndéfectif", CouleurGroupe3},
      {"neiger", "1", "avoir", "intransitif\nimpersonnel\nalternance -g-/-ge-", CouleurGroupe1},
  };
  for (const Cas& c : cas) {
    const TResumeVerbe r = ResumeVerbe(Verbe(c.element));
    EXPECT_EQ(r.Groupe, c.groupe) << c.element;
    EXPECT_EQ(r.Auxiliaire, c.auxiliaire) << c.element;
    EXPECT_EQ(r.Notes, c.notes) << c.element;
    EXPECT_EQ(r.Couleur, c.couleur) << c.element;
    EXPECT_EQ(r.Constructions, "") << c.element;
  }
}

// The alternation is read on the infinitive, not on its mark " (s')".
TEST_F(InfoVerbe, ResumeVerbePronominalAlternance) {
  TInfoVerbe v = Verbe("absenter (s')");
  v.Infinitif = "efforcer (s')";
  EXPECT_EQ(ResumeVerbe(v).Notes, "essentiellement pronominal\nalternance -c-/-ç-");
}

}  // namespace
