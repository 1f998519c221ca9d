// The option tool bars set up for each kind of verb: auxiliaries, voices, passive,
// impersonal and defective verbs, and the pronoun buttons' states.
#include "display/OptionsAffichage.h"

#include <gtest/gtest.h>

#include "conjugation/ChoixVerbe.h"
#include "conjugation/FlechirVerbe.h"
#include "tests/support/Lexique.h"
#include "tests/support/OptionsParDefaut.h"

namespace {

// The lexicon loads once for the whole suite in SetUpTestSuite, not before each test, so every
// case below reads the same verbs.
class OptionsAffichage : public TTestOptionsParDefaut {
 protected:
  static void SetUpTestSuite() { ChargerLexiqueDuProgramme(); }
};

TEST_F(OptionsAffichage, ParVerbe) {
  // Each case names a verb, the voice in force and the nine flags EtatOptions should report, in
  // the order they are checked below.
  struct Cas {
    const char* verbe;
    TVoix voix;
    bool auxiliaire, voixVisible, pronom;  // the three panels
    bool avoirVisible, avoirEnfonce, barreVoix, passif, ordre, genre;
  };
  // Monter shows how the voice changes the flags: in the active voice avoir is visible and
  // pressed, while in the passive voice avoir is hidden. Ester is the only case whose voice panel
  // is hidden. Neiger, falloir and chaloir hide the pronoun panel.
  const Cas cas[] = {
      {"aimer", vActive, false, true, true, true, false, true, true, true, true},
      {"monter", vActive, true, true, true, true, true, true, true, true, true},
      {"monter", vPassive, true, true, true, false, false, true, true, true, true},
      {"aller", vActive, false, true, true, true, false, false, false, true, true},
      {"pouvoir", vActive, false, true, true, true, false, true, false, true, true},
      {"obéir", vActive, false, true, true, true, false, true, true, true, true},
      {"absenter (s')", vPronominale, false, true, true, true, false, false, false, true, true},
      {"descendre", vPronominale, true, true, true, false, false, true, true, true, true},
      {"pleuvoir", vActive, false, true, true, true, false, false, false, true, false},
      {"neiger", vActive, false, true, false, true, false, false, false, false, false},
      {"falloir", vActive, false, true, false, true, false, true, false, false, false},
      {"chaloir", vActive, false, true, false, true, false, false, false, false, false},
      {"ester", vActive, false, false, false, true, false, false, false, true, true},
  };
  for (const Cas& c : cas) {
    // A null result from ChoisirVerbe is taken as success. The ASSERT stops the test, so flags are
    // never read from the verb left by the previous case.
    ASSERT_EQ(ChoisirVerbe(c.verbe), nullptr) << c.verbe;
    // The voice is set after the verb is chosen and before EtatOptions is called, because the
    // expected flags depend on both.
    VoixCourante = c.voix;
    const TEtatOptions e = EtatOptions(VerbeCourant);
    EXPECT_EQ(e.PanneauAuxiliaire, c.auxiliaire) << c.verbe;
    EXPECT_EQ(e.PanneauVoix, c.voixVisible) << c.verbe;
    EXPECT_EQ(e.PanneauPronom, c.pronom) << c.verbe;
    EXPECT_EQ(e.AvoirVisible, c.avoirVisible) << c.verbe;
    EXPECT_EQ(e.AvoirEnfonce, c.avoirEnfonce) << c.verbe;
    EXPECT_EQ(e.BarreVoix, c.barreVoix) << c.verbe;
    EXPECT_EQ(e.PassifDisponible, c.passif) << c.verbe;
    EXPECT_EQ(e.OrdreVisible, c.ordre) << c.verbe;
    EXPECT_EQ(e.GenreVisible, c.genre) << c.verbe;
  }
  // The pronominal button, where the voice bar shows: never for avoir and falloir.
  const std::pair<const char*, bool> pronominaux[] = {{"aimer", true}, {"pouvoir", true}, {"avoir", false}};
  // Each verb is reset to the active voice, so the voice left by the last table case does not
  // carry over.
  for (const auto& [verbe, pronominal] : pronominaux) {
    ASSERT_EQ(ChoisirVerbe(verbe), nullptr) << verbe;
    VoixCourante = vActive;
    EXPECT_EQ(EtatOptions(VerbeCourant).PronominalDisponible, pronominal) << verbe;
  }
}

TEST_F(OptionsAffichage, EtatsDesBoutons) {
  ASSERT_EQ(ChoisirVerbe("monter"), nullptr);
  VoixCourante = vPassive;
  // The returned state is discarded. The call is made for its effect on
  // VerbeCourant.Param.Auxiliaire, which is checked next.
  EtatOptions(VerbeCourant);
  EXPECT_EQ(VerbeCourant.Param.Auxiliaire, auxEtre) << "the passive conjugates with être";
  VoixCourante = vActive;
  EXPECT_FALSE(EtatOptions(VerbeCourant).AvoirEnfonce);
  // AvoirEnfonce follows the verb's auxiliary field. Setting auxAvoir by hand turns the button
  // pressed without choosing the verb again.
  VerbeCourant.Param.Auxiliaire = auxAvoir;
  EXPECT_TRUE(EtatOptions(VerbeCourant).AvoirEnfonce);

  // These globals stay in force across EtatOptions calls, so one state built after setting them
  // reports both buttons pressed.
  OrdrePronoms = false;
  GenrePronom = 3;
  const TEtatOptions e = EtatOptions(VerbeCourant);
  EXPECT_TRUE(e.OrdreEnfonce);
  EXPECT_TRUE(e.GenreEnfonce);
  // Habiter gives an elision and hacher does not, so the flag depends on the verb chosen and not
  // only on its first letter.
  ASSERT_EQ(ChoisirVerbe("habiter"), nullptr);
  EXPECT_TRUE(EtatOptions(VerbeCourant).Elision);
  ASSERT_EQ(ChoisirVerbe("hacher"), nullptr);
  EXPECT_FALSE(EtatOptions(VerbeCourant).Elision);
}

}  // namespace
