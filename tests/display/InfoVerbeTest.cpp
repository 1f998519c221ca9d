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
  // Looks up the lexicon entry that matches `element`.
  static TInfoVerbe Verbe(const char* element) {
    TInfoVerbe v;
    ChercherVerbe(v, element);
    return v;
  }
};

TEST_F(InfoVerbe, BoiteInformation) {
  TInfoVerbe aimer = Verbe("aimer");
  // The attributes are set explicitly, so the expected uses do not depend on the lexicon's record.
  aimer.Param.Attributs = AttrTransitifDirect | AttrIntransitif;
  const TTextesInfoVerbe textes = TextesInfoVerbe(aimer, false);
  EXPECT_EQ(textes.Titre, "aimer");
  EXPECT_EQ(textes.Groupe, "1");
  EXPECT_EQ(textes.Auxiliaire, "avoir");
  // Uses fill the four slots in order and leave the rest empty. Notes show "Aucune" when there is
  // nothing to note.
  EXPECT_EQ(textes.Emplois, (std::array<std::string, 4>{"transitif direct", "intransitif", "", ""}));
  EXPECT_FALSE(textes.Inconnu);
  EXPECT_EQ(textes.Notes, (std::array<std::string, 2>{"Aucune", ""}));

  // "tarneler" is not in the lexicon. It is flagged Inconnu, with the message in its first use.
  const TTextesInfoVerbe inconnu = TextesInfoVerbe(Verbe("tarneler"), false);
  EXPECT_TRUE(inconnu.Inconnu);
  EXPECT_EQ(inconnu.Emplois[0], "INCONNU (verbe non référencé)");
  EXPECT_EQ(inconnu.Notes[0], "Aucune");

  TInfoVerbe absenter = Verbe("absenter (s')");
  absenter.Infinitif = SansMarquePronominale(absenter.Infinitif);  // as the validation leaves it
  // With the flag true, the title is given back its pronoun ("s'absenter"). An entry already
  // marked "(se)" gets "se souvenir" even with the flag false.
  EXPECT_EQ(TextesInfoVerbe(absenter, true).Titre, "s'absenter");
  EXPECT_EQ(TextesInfoVerbe(absenter, true).Emplois[0], "essentiellement pronominal");
  EXPECT_FALSE(TextesInfoVerbe(absenter, true).Inconnu);
  EXPECT_EQ(TextesInfoVerbe(Verbe("souvenir (se)"), false).Titre, "se souvenir");
  EXPECT_EQ(TextesInfoVerbe(Verbe("monter"), false).Auxiliaire, "avoir ou être");
}

// A listed verb whose uses are not recorded is not an unknown verb.
TEST_F(InfoVerbe, VerbeListeSansEmploi) {
  TInfoVerbe v = Verbe("aimer");
  // Even with every attribute cleared, a listed verb is not marked unknown, and its first use is
  // empty.
  v.Param.Attributs = 0;
  const TTextesInfoVerbe textes = TextesInfoVerbe(v, false);
  EXPECT_FALSE(textes.Inconnu);
  EXPECT_EQ(textes.Emplois[0], "");
}

// The summary of a verb record: its notes indented as the summary lays them out, the
// alternation of its first-group model, the h, the group colour and the constructions.
TEST_F(InfoVerbe, Resume) {
  struct Cas {
    const char* infinitif;
    int modele;
    std::uint32_t attributs;
    const char* groupe;
    const char* notes;
    std::uint32_t couleur;
  };
  // Short names for the attribute bits keep each case on a single table row.
  const std::uint32_t td = AttrTransitifDirect, ti = AttrTransitifIndirect, in = AttrIntransitif,
                      ep = AttrEssentPronominal, de = AttrDefectif, im = AttrImpersonnel, ha = AttrHAspire,
                      sr = AttrSansRedoublement;
  // Notes join the uses with '\n'. Direct and indirect transitive uses combine into one line.
  // Further attributes are indented two spaces when the verb has both a transitive and an
  // intransitive line (geler, jeter), but not otherwise (neiger, choir). With model 255, efforcer
  // still gets -c-/-ç- while aimer gets no alternation. Models 22 and 54 give groups "2" and "3",
  // and the colour follows the group.
  const Cas cas[] = {
      {"aimer", 255, td, "1", "transitif direct", CouleurGroupe1},
      {"céder", 210, td | ti | in, "1", "transitif direct et indirect\nintransitif\nalternance -é-/-è-",
       CouleurGroupe1},
      {"geler", 251, td | in | im | sr, "1", "transitif direct\nintransitif\n  impersonnel\nalternance -e-/-è-",
       CouleurGroupe1},
      {"jeter", 252, td | in | ep | de, "1",
       "transitif direct\nintransitif\n  essentiellement pronominal\n  défectif\nalternance -et-/-ett-",
       CouleurGroupe1},
      {"hurler", 255, td | in | ha, "1", "transitif direct\nintransitif\nH aspiré", CouleurGroupe1},
      {"habiter", 255, td | in, "1", "transitif direct\nintransitif\nH muet", CouleurGroupe1},
      {"finir", 22, td | in, "2", "transitif direct\nintransitif", CouleurGroupe2},
      {"absenter (s')", 255, ep, "1", "essentiellement pronominal", CouleurGroupe1},
      {"efforcer (s')", 255, ep, "1", "essentiellement pronominal\nalternance -c-/-ç-", CouleurGroupe1},
      {"choir", 54, in | de, "3", "intransitif\ndéfectif", CouleurGroupe3},
      {"neiger", 242, in | im, "1", "intransitif\nimpersonnel\nalternance -g-/-ge-", CouleurGroupe1},
  };
  for (const Cas& c : cas) {
    TInfoVerbe v{c.infinitif, {}};
    v.Param.Modele = static_cast<TGrpVerbe>(c.modele);
    v.Param.Attributs = c.attributs;
    const TResumeVerbe r = ResumeVerbe(v);
    EXPECT_EQ(r.Groupe, c.groupe) << c.infinitif;
    EXPECT_EQ(r.Auxiliaire, "avoir") << c.infinitif;
    EXPECT_EQ(r.Notes, c.notes) << c.infinitif;
    EXPECT_EQ(r.Couleur, c.couleur) << c.infinitif;
    // None of these cases sets Complement, and all give empty constructions.
    EXPECT_EQ(r.Constructions, "") << c.infinitif;
  }
  TInfoVerbe v{"tarner", {}};
  // Complement 3 gives the same lines as LignesConstructions(3) in the constructions test.
  v.Param.Complement = 3;
  EXPECT_EQ(ResumeVerbe(v).Constructions, " à ce que V subj.\n à qqc\n à V inf.\n pour qqc");
}

}  // namespace
