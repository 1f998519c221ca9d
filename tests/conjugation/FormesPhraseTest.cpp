// Negative, interrogative and interro-negative forms of cells, as the displays build them.
#include <gtest/gtest.h>

#include "base/Libelles.h"
#include "base/Orthographe.h"
#include "conjugation/ChoixVerbe.h"
#include "conjugation/DataCnj.h"
#include "conjugation/FlechirVerbe.h"
#include "conjugation/FormesPhrase.h"
#include "tests/support/Lexique.h"
#include "tests/support/OptionsParDefaut.h"

namespace {

// Holds one expected form: verb, voice, sentence form, tense, person or cell index, and the
// expected raw cell. The raw cell keeps the space after an apostrophe, as in "je n' aime pas".
struct Cas {
  const char* verbe;
  TVoix voix;
  TForme forme;
  TTemps temps;
  int personne;
  const char* attendu;
};

// Requests the verb at variant 1 in the given voice. It then builds the table in the requested
// form into a local copy, with the verb's elision set first. A refused request records a failure
// but does not stop the test. The cell is returned as stored, without CompacterForme.
std::string Forme(const Cas& c) {
  EXPECT_EQ(ConjuguerDemande({c.verbe, 1, c.voix, {}}), nullptr) << c.verbe;
  tTableVbCnj copie;
  TDataCnj data(copie);
  data.ElisionVerbe = ElisionDuVerbe(VerbeCourant);
  data.Construire(c.forme);
  return copie[c.temps][c.personne];
}

// The lexicon is loaded once for the suite. The defaults come from TTestOptionsParDefaut, so tests
// that set GenrePronom or NouvelleOrthographe rely on the fixture for every other test.
class FormesPhrase : public TTestOptionsParDefaut {
 protected:
  static void SetUpTestSuite() { ChargerLexiqueDuProgramme(); }
};

// Participle cell 0 stays "aimé" unnegated, while cell 5 is negated around the auxiliary. habiter
// takes "n'" and hacher takes "ne". In the pronominal imperative, ne goes before the pronoun: "ne
// te lave pas".
TEST_F(FormesPhrase, Negative) {
  const Cas cas[] = {
      {"aimer", vActive, fNegative, TpIndPre, pJe, "je n' aime pas"},
      {"aimer", vActive, fNegative, TpIndPco, pJe, "je n' ai pas aimé"},
      {"aimer", vActive, fNegative, TpInfPre, 0, "ne pas aimer"},
      {"aimer", vActive, fNegative, TpParPas, 5, "n' ayant pas aimé"},
      {"aimer", vActive, fNegative, TpParPas, 0, "aimé"},
      {"aimer", vActive, fNegative, TpParPre, 0, "n' aimant pas"},
      {"aimer", vActive, fNegative, TpImpPre, pTu, "n' aime pas"},
      {"aimer", vActive, fNegative, TpImpPas, pTu, "n' aie pas aimé"},
      {"aimer", vActive, fNegative, TpSubPre, pIl, "qu' il n' aime pas"},
      {"aimer", vPassive, fNegative, TpIndPre, pNous, "nous ne sommes pas aimés"},
      {"aimer", vPassive, fNegative, TpParPre, 0, "n' étant pas aimé"},
      {"aimer", vPassive, fNegative, TpImpPre, pTu, "ne sois pas aimé"},
      {"aimer", vPassive, fNegative, TpParPas, 1, "n' ayant pas été aimée"},
      {"aller", vActive, fNegative, TpIndPco, pJe, "je ne suis pas allé"},
      {"habiter", vActive, fNegative, TpIndPre, pJe, "je n' habite pas"},
      {"hacher", vActive, fNegative, TpIndPre, pJe, "je ne hache pas"},
      {"se laver", vPronominale, fNegative, TpIndPco, pJe, "je ne me suis pas lavé"},
      {"se laver", vPronominale, fNegative, TpImpPre, pTu, "ne te lave pas"},
      {"se laver", vPronominale, fNegative, TpImpPre, pNous, "ne nous lavons pas"},
      {"se laver", vPronominale, fNegative, TpParPas, 5, "ne s'étant pas lavé"},
      {"s'en aller", vPronominale, fNegative, TpImpPre, pTu, "ne t'en va pas"},
      {"s'en aller", vPronominale, fNegative, TpImpPre, pNous, "ne nous en allons pas"},
      {"s'en aller", vPronominale, fNegative, TpImpPre, pVous, "ne vous en allez pas"},
      {"s'en aller", vPronominale, fNegative, TpIndPco, pJe, "je ne m' en suis pas allé"},
      {"s'en aller", vPronominale, fNegative, TpParPas, 5, "ne s'en étant pas allé"},
  };
  for (const Cas& c : cas) EXPECT_EQ(Forme(c), c.attendu) << c.verbe;
}

// In the -er present, first person inversion takes é ("aimé-je"), even after a stem change
// ("sèvré-je"). finir falls back to "Est-ce que". The subjunctive gives a message text in place of
// a form.
TEST_F(FormesPhrase, Interrogative) {
  const Cas cas[] = {
      {"aimer", vActive, fInterrogative, TpIndPre, pJe, "aimé-je ?"},
      {"aimer", vActive, fInterrogative, TpIndPre, pTu, "aimes-tu ?"},
      {"aimer", vActive, fInterrogative, TpIndPre, pIl, "aime-t-il ?"},
      {"aimer", vActive, fInterrogative, TpIndPco, pIl, "a-t-il aimé ?"},
      {"aimer", vActive, fInterrogative, TpIndFsi, pIl, "aimera-t-il ?"},
      {"aimer", vActive, fInterrogative, TpIndImp, pIl, "aimait-il ?"},
      {"aimer", vActive, fInterrogative, TpCndPf2, pJe, "eussé-je aimé ?"},
      {"aimer", vActive, fInterrogative, TpSubPre, pJe, "Inusitée pour ce mode et ce temps."},
      {"finir", vActive, fInterrogative, TpIndPre, pJe, "Est-ce que je finis ?"},
      {"finir", vActive, fInterrogative, TpIndPre, pIl, "finit-il ?"},
      {"pouvoir", vActive, fInterrogative, TpIndPre, pJe, "puis-je ?"},
      {"vaincre", vActive, fInterrogative, TpIndPre, pIl, "vainc-t-il ?"},
      {"aller", vActive, fInterrogative, TpIndPre, pIl, "va-t-il ?"},
      {"aller", vActive, fInterrogative, TpIndPsi, pIl, "alla-t-il ?"},
      {"appeler", vActive, fInterrogative, TpIndPre, pJe, "appelé-je ?"},
      {"lever", vActive, fInterrogative, TpIndPre, pJe, "levé-je ?"},
      {"acheter", vActive, fInterrogative, TpIndPre, pJe, "acheté-je ?"},
      {"sevrer", vActive, fInterrogative, TpIndPre, pJe, "sèvré-je ?"},
      {"céder", vActive, fInterrogative, TpIndPre, pJe, "cédé-je ?"},
      {"régler", vActive, fInterrogative, TpIndPre, pJe, "réglé-je ?"},
      {"payer", vActive, fInterrogative, TpIndPre, pJe, "payé-je ?"},
      {"nettoyer", vActive, fInterrogative, TpIndPre, pJe, "nettoyé-je ?"},
      {"envoyer", vActive, fInterrogative, TpIndPre, pJe, "envoyé-je ?"},
      {"aimer", vPassive, fInterrogative, TpIndPre, pJe, "suis-je aimé ?"},
      {"se laver", vPronominale, fInterrogative, TpIndPco, pJe, "me suis-je lavé ?"},
      {"s'en aller", vPronominale, fInterrogative, TpCndPf2, pJe, "m' en fussé-je allé ?"},
  };
  for (const Cas& c : cas) EXPECT_EQ(Forme(c), c.attendu) << c.verbe;
}

// Each case of the rule that puts a t between the verb and il, and the cases where none goes.
TEST_F(FormesPhrase, TEuphonique) {
  // Going by the cases, the t goes in when the inverted verb or auxiliary ends in a vowel or c:
  // "aime-t-il", "a-t-il", "vainc-t-il". It does not go in after t or d: "finit-il", "prend-il".
  // In the passive the inverted word is the auxiliary: "est-il aimé", "sera-t-il aimé".
  const Cas cas[] = {
      // First group: present, passé simple and future, not in the passive.
      {"aimer", vActive, fInterrogative, TpIndPre, pIl, "aime-t-il ?"},
      {"aimer", vActive, fInterrogative, TpIndPsi, pIl, "aima-t-il ?"},
      {"aimer", vActive, fInterrogative, TpIndFsi, pIl, "aimera-t-il ?"},
      {"aimer", vActive, fInterrogative, TpIndImp, pIl, "aimait-il ?"},
      {"aimer", vActive, fInterrogative, TpCndPre, pIl, "aimerait-il ?"},
      {"se laver", vPronominale, fInterrogative, TpIndPre, pIl, "se lave-t-il ?"},
      {"se laver", vPronominale, fInterrogative, TpIndPsi, pIl, "se lava-t-il ?"},
      {"aimer", vPassive, fInterrogative, TpIndPre, pIl, "est-il aimé ?"},
      {"aimer", vPassive, fInterrogative, TpIndPsi, pIl, "fut-il aimé ?"},
      // Third group present ending in a, c or e.
      {"avoir", vActive, fInterrogative, TpIndPre, pIl, "a-t-il ?"},
      {"aller", vActive, fInterrogative, TpIndPre, pIl, "va-t-il ?"},
      {"vaincre", vActive, fInterrogative, TpIndPre, pIl, "vainc-t-il ?"},
      {"convaincre", vActive, fInterrogative, TpIndPre, pIl, "convainc-t-il ?"},
      {"ouvrir", vActive, fInterrogative, TpIndPre, pIl, "ouvre-t-il ?"},
      {"cueillir", vActive, fInterrogative, TpIndPre, pIl, "cueille-t-il ?"},
      {"offrir", vActive, fInterrogative, TpIndPre, pIl, "offre-t-il ?"},
      {"assaillir", vActive, fInterrogative, TpIndPre, pIl, "assaille-t-il ?"},
      {"ouvrir", vPronominale, fInterrogative, TpIndPre, pIl, "s' ouvre-t-il ?"},
      {"ouvrir", vPassive, fInterrogative, TpIndPre, pIl, "est-il ouvert ?"},
      {"finir", vActive, fInterrogative, TpIndPre, pIl, "finit-il ?"},
      {"prendre", vActive, fInterrogative, TpIndPre, pIl, "prend-il ?"},
      {"être", vActive, fInterrogative, TpIndPre, pIl, "est-il ?"},
      {"pouvoir", vActive, fInterrogative, TpIndPre, pIl, "peut-il ?"},
      {"venir", vActive, fInterrogative, TpIndPre, pIl, "vient-il ?"},
      // Passé simple: only the first group and aller.
      {"finir", vActive, fInterrogative, TpIndPsi, pIl, "finit-il ?"},
      {"prendre", vActive, fInterrogative, TpIndPsi, pIl, "prit-il ?"},
      {"aller", vActive, fInterrogative, TpIndPsi, pIl, "alla-t-il ?"},
      {"s'en aller", vPronominale, fInterrogative, TpIndPsi, pIl, "s' en alla-t-il ?"},
      // Future and future perfect, in every group and voice.
      {"finir", vActive, fInterrogative, TpIndFsi, pIl, "finira-t-il ?"},
      {"prendre", vActive, fInterrogative, TpIndFsi, pIl, "prendra-t-il ?"},
      {"être", vActive, fInterrogative, TpIndFsi, pIl, "sera-t-il ?"},
      {"aimer", vPassive, fInterrogative, TpIndFsi, pIl, "sera-t-il aimé ?"},
      {"prendre", vActive, fInterrogative, TpIndFan, pIl, "aura-t-il pris ?"},
      {"aller", vActive, fInterrogative, TpIndFan, pIl, "sera-t-il allé ?"},
      {"aimer", vPassive, fInterrogative, TpIndFan, pIl, "aura-t-il été aimé ?"},
      // Passé composé: only with a.
      {"prendre", vActive, fInterrogative, TpIndPco, pIl, "a-t-il pris ?"},
      {"aimer", vPassive, fInterrogative, TpIndPco, pIl, "a-t-il été aimé ?"},
      {"aller", vActive, fInterrogative, TpIndPco, pIl, "est-il allé ?"},
      {"se laver", vPronominale, fInterrogative, TpIndPco, pIl, "s' est-il lavé ?"},
      // The other compound tenses end in t.
      {"aimer", vActive, fInterrogative, TpIndPqp, pIl, "avait-il aimé ?"},
      {"aimer", vActive, fInterrogative, TpIndPan, pIl, "eut-il aimé ?"},
      {"aimer", vActive, fInterrogative, TpCndPf1, pIl, "aurait-il aimé ?"},
      {"aimer", vActive, fInterrogative, TpCndPf2, pIl, "eût-il aimé ?"},
      {"ouvrir", vActive, fInterronegative, TpIndPre, pIl, "n' ouvre-t-il pas ?"},
  };
  // The failure message adds the tense name, because the same verb appears in many tenses here.
  for (const Cas& c : cas) EXPECT_EQ(Forme(c), c.attendu) << c.verbe << ", " << NomsTemps[c.temps];
}

// With the 1990 spelling and inversion accent switched on, the inverted first person takes è
// instead of é, as in "aimè-je ?".
TEST_F(FormesPhrase, InterrogativeNouvelleOrthographe) {
  NouvelleOrthographe = true;
  ChoisirAccentInversion(true);
  EXPECT_EQ(Forme({"aimer", vActive, fInterrogative, TpIndPre, pJe, ""}), "aimè-je ?");
  EXPECT_EQ(Forme({"appeler", vActive, fInterrogative, TpIndPre, pJe, ""}), "appelè-je ?");
}

// GenrePronom 3 turns the inverted il into elle, with the t kept both in the interrogative and in
// the interro-negative.
TEST_F(FormesPhrase, InterrogativeAuFeminin) {
  GenrePronom = 3;
  EXPECT_EQ(Forme({"aimer", vActive, fInterrogative, TpIndPre, pIl, ""}), "aime-t-elle ?");
  EXPECT_EQ(Forme({"aimer", vActive, fInterronegative, TpIndPco, pIl, ""}), "n' a-t-elle pas aimé ?");
}

// Ne goes before the inverted verb and pas after the pronoun. The "Est-ce que" fallback for finir
// keeps the plain order: "je ne finis pas".
TEST_F(FormesPhrase, Interronegative) {
  const Cas cas[] = {
      {"aimer", vActive, fInterronegative, TpIndPre, pJe, "n' aimé-je pas ?"},
      {"aimer", vActive, fInterronegative, TpIndPco, pIl, "n' a-t-il pas aimé ?"},
      {"aller", vActive, fInterronegative, TpIndPco, pJe, "ne suis-je pas allé ?"},
      {"finir", vActive, fInterronegative, TpIndPre, pJe, "Est-ce que je ne finis pas ?"},
      {"aimer", vPassive, fInterronegative, TpIndPre, pNous, "ne sommes-nous pas aimés ?"},
  };
  for (const Cas& c : cas) EXPECT_EQ(Forme(c), c.attendu) << c.verbe;
}

// An empty cell gives an empty result in all three forms. Each Variante helper returns " /"
// followed by the alternative form, ready to append to a cell. PrefixeNe gives "n' " or "ne "
// before "habite" depending on its flag, and "n' " before "écrit" with the flag false.
// AdmetInterrogation is false for TpSubPre, the tense that gives the message text in
// Interrogative.
TEST_F(FormesPhrase, CelluleVideEtVariantes) {
  TInfoVerbe aimer{"aimer", {}};
  EXPECT_EQ(FormeNegative(aimer, "", pJe, TpIndPre, vActive, false), "");
  EXPECT_EQ(FormeInterrogative(aimer, "", pJe, TpIndPre, vActive), "");
  EXPECT_EQ(FormeInterronegative(aimer, "", pJe, TpIndPre, vActive, false), "");
  EXPECT_EQ(VarianteOt("il clot"), " /il clôt");
  EXPECT_EQ(VariantePuis("je ne peux pas"), " /je ne puis pas");
  EXPECT_EQ(VarianteVeuille("ne voulons pas"), " /ne veuillons pas");
  EXPECT_EQ(VarianteVeuille("veux"), " /veuille");
  EXPECT_EQ(PrefixeNe("habite", true), "n' ");
  EXPECT_EQ(PrefixeNe("habite", false), "ne ");
  EXPECT_EQ(PrefixeNe("écrit", false), "n' ");
  EXPECT_TRUE(AdmetInterrogation(TpCndPf1));
  EXPECT_FALSE(AdmetInterrogation(TpSubPre));
}

}  // namespace
