// A verb typed as a user types it: the entry and voice it resolves to, or its message.
#include <gtest/gtest.h>

#include "conjugation/FlechirVerbe.h"
#include "conjugation/SaisieVerbe.h"
#include "tests/support/Lexique.h"

namespace {

class SaisieVerbe : public testing::Test {
 protected:
  static void SetUpTestSuite() { ChargerLexiqueDuProgramme(); }
};

TEST_F(SaisieVerbe, Refus) {
  struct Cas {
    const char* saisie;
    const char* message;
  };
  const Cas cas[] = {
      {"", rserrchoixverbe},
      {"    ", rserrchoixverbe},
      {"aujourd'hui", rserrcaractereverbe},
      {"porte monnaie", rserrcaractereverbe},
      {"-aimer", rserrcaractereverbe},
      {"sur--aimer", rserrcaractereverbe},
      {"a-b-c-der", rserrcaractereverbe},
      {"\xC3(er", rserrcaractereverbe},  // not UTF-8
      {"aim\xE9r", rserrcaractereverbe},
      {"aimer\x1B[2J", rserrcaractereverbe},  // an escape sequence
      {"ai\tmer", rserrcaractereverbe},
      {"ami", rserrlongueurverbe},
      {"amical", rserrterminaisonverbe},
      {"tweetir", rserrverbehorsliste},
      {"se zorglonner", rserrverbehorsliste},
      {"se périr", rserrvoixpronominale},
      {"s'aller", nullptr},  // aller takes the pronominal voice (s'en aller)
  };
  for (const Cas& c : cas) {
    const char* obtenu = ResoudreVerbeSaisi(c.saisie);
    if (c.message) {
      ASSERT_NE(obtenu, nullptr) << c.saisie;
      EXPECT_STREQ(obtenu, c.message) << c.saisie;
    } else {
      EXPECT_EQ(obtenu, nullptr) << c.saisie;
    }
  }
  EXPECT_STREQ(rserrterminaisonverbe, "Un verbe à l'infinitif se termine par : \n er\n ir\n ïr\n re");
  EXPECT_STREQ(rserrvoixpronominale, "Ce verbe ne se conjugue pas \nà la voix pronominale");
}

TEST_F(SaisieVerbe, Resolution) {
  struct Cas {
    const char* saisie;
    const char* infinitif;
    TVoix voix;
    int modele;
  };
  const Cas cas[] = {
      {"aimer", "aimer", vActive, 7},
      {"  aimer ", "aimer", vActive, 7},
      {"se laver", "laver", vPronominale, 7},
      {"s'absenter", "absenter (s')", vPronominale, 7},
      {"se absenter", "absenter (s')", vPronominale, 7},
      {"absenter", "absenter (s')", vPronominale, 7},
      {"s'en aller", "aller", vPronominale, 25},
      {"en aller", "aller", vPronominale, 25},
      {"s'entr'appeler", "entr'appeler (s')", vPronominale, 7},
      {"zorglonner", "zorglonner", vActive, 7},
      {"se  souvenir", "souvenir (se)", vPronominale, 26},
      // French has both: the plain verb and the pronominal entry beside it.
      {"ruer", "ruer", vActive, 7},
      {"se ruer", "ruer (se)", vPronominale, 7},
      {"s'agir", "agir (s')", vPronominale, 22},
      {"agir", "agir", vActive, 22},
  };
  for (const Cas& c : cas) {
    ASSERT_EQ(ResoudreVerbeSaisi(c.saisie), nullptr) << c.saisie;
    EXPECT_EQ(VerbeCourant.Infinitif, c.infinitif) << c.saisie;
    EXPECT_EQ(VoixCourante, c.voix) << c.saisie;
    EXPECT_EQ(VerbeCourant.Param.Modele, c.modele) << c.saisie;
  }
}

// A typed "se ..." is taken when the verb is transitive, direct or indirect, or has no
// attribute against it; an intransitive-only verb or an impersonal one without vous refuses it.
TEST_F(SaisieVerbe, VoixPronominaleSelonLesAttributs) {
  struct Cas {
    const char* saisie;
    const char* infinitif;  // nullptr: refused
  };
  const Cas cas[] = {
      {"se baisser", "baisser"},             // td, in
      {"se nuire", "nuire"},                 // ti, in
      {"se plaire", "plaire"},               // ti, in
      {"se suffire", "suffire"},             // ti, in
      {"se lire", "lire"},                   // td, ti, in
      {"se geler", "geler"},                 // td, in, im
      {"s'évanouir", "évanouir (s')"},       // ep
      {"s'antiparasiter", "antiparasiter"},  // none of them
      {"se périr", nullptr},                 // in
      {"se mourir", "mourir (se)"},          // in, with an ep entry beside it
      {"se neiger", nullptr},                // in, im
      {"se falloir", nullptr},               // im, il only
  };
  for (const Cas& c : cas) {
    const char* refus = ResoudreVerbeSaisi(c.saisie);
    if (!c.infinitif) {
      EXPECT_STREQ(refus, rserrvoixpronominale) << c.saisie;
      continue;
    }
    ASSERT_EQ(refus, nullptr) << c.saisie << " : " << refus;
    EXPECT_EQ(VerbeCourant.Infinitif, c.infinitif) << c.saisie;
    EXPECT_EQ(VoixCourante, vPronominale) << c.saisie;
  }
}

}  // namespace
