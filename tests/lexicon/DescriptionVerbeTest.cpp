// Verb descriptions, pronominal marks, the two conjugations and the passive test.
#include <gtest/gtest.h>

#include "base/Orthographe.h"
#include "lexicon/DescriptionVerbe.h"
#include "tests/support/OptionsParDefaut.h"

namespace {

// No lexicon is loaded here: each test builds its TInfoVerbe by hand with Verbe, so only the model
// and attributes given matter.
class DescriptionVerbe : public TTestOptionsParDefaut {};

// All persons and tenses are allowed and the attributes default to transitive direct; the other
// parameters keep the value-initialised defaults of the empty braces.
TInfoVerbe Verbe(const char* infinitif, int modele, std::uint32_t attributs = AttrTransitifDirect) {
  TInfoVerbe v{infinitif, {}};
  v.Param.Modele = static_cast<TGrpVerbe>(modele);
  v.Param.Attributs = attributs;
  v.Param.Personnes = ToutesPersonnes;
  v.Param.TempsSimples = TousTempsSimples;
  v.Param.TempsComposes = TousTempsComposes;
  return v;
}

// Attributes spread over two lines: transitivity or essential pronominality on Ligne1, défectif
// and impersonnel on Ligne2 joined by a comma; unused lines stay empty, and the global
// CouleurGroupe is set too.
TEST_F(DescriptionVerbe, LignesDEmploi) {
  TLbInfoVb info;
  RemplirInfoVerbe(info, Verbe("choir", 54, AttrIntransitif | AttrDefectif));
  EXPECT_EQ(info.Ligne1, "intransitif");
  EXPECT_EQ(info.Ligne2, "défectif");
  EXPECT_EQ(info.Ligne3, "");
  EXPECT_EQ(info.Ligne4, "");
  EXPECT_EQ(info.Groupe, '3');
  EXPECT_EQ(CouleurGroupe, CouleurGroupe3);
  RemplirInfoVerbe(info, Verbe("x", 7, AttrTransitifDirect | AttrTransitifIndirect | AttrImpersonnel));
  EXPECT_EQ(info.Ligne1, "transitif direct et indirect");
  EXPECT_EQ(info.Ligne2, "impersonnel");
  EXPECT_EQ(info.Ligne3, "");
  RemplirInfoVerbe(info, Verbe("x", 7, AttrEssentPronominal | AttrDefectif | AttrImpersonnel));
  EXPECT_EQ(info.Ligne1, "essentiellement pronominal");
  EXPECT_EQ(info.Ligne2, "défectif, impersonnel");
  // The auxiliary text stays 'avoir' despite the essentially pronominal mark, so it does not
  // follow that attribute.
  EXPECT_EQ(info.TexteAuxiliaire, "avoir");
  RemplirInfoVerbe(info, Verbe("maudire", 24));
  // maudire ends in -ir like finir, yet model 24 gives group 3 and model 22 group 2: the group
  // comes from the model, not the ending.
  EXPECT_EQ(info.Groupe, '3');
  RemplirInfoVerbe(info, Verbe("finir", 22));
  EXPECT_EQ(info.Groupe, '2');
  EXPECT_EQ(CouleurGroupe, CouleurGroupe2);
}

TEST_F(DescriptionVerbe, Alternances) {
  struct Cas {
    const char* verbe;
    int modele;
    const char* ligne1;
    const char* ligne2;
  };
  // rapiécer and abréger share model 16 yet get different second lines, so the consonant
  // alternation is read from the infinitive's letters; model 255 gets no alternation line.
  const Cas cas[] = {
      {"céder", 13, "alternance -é-/-è-", ""},
      {"rapiécer", 16, "alternance -é-/-è-", "alternance -c-/-ç-"},
      {"abréger", 16, "alternance -é-/-è-", "alternance -g-/-ge-"},
      {"manger", 14, "alternance -g-/-ge-", ""},
      {"appeler", 11, "alternance -el-/-ell-", ""},
      {"jeter", 11, "alternance -et-/-ett-", ""},
      {"payer", 8, "alternance -ay-/-ai- ou -ai-", ""},
      {"aimer", 255, "", ""},
  };
  for (const Cas& c : cas) {
    TLbInfoVb info;
    RemplirInfoVerbe(info, Verbe(c.verbe, c.modele));
    EXPECT_EQ(info.LigneAlternance1, c.ligne1) << c.verbe;
    EXPECT_EQ(info.LigneAlternance2, c.ligne2) << c.verbe;
    EXPECT_EQ(info.Groupe, '1');
  }
}

TEST_F(DescriptionVerbe, TexteHEtTerminaisons) {
  // The H text needs the infinitive to start with h: aimer with the aspirated-h flag gives an
  // empty string, and habiter without the flag gives 'H muet'.
  EXPECT_EQ(TexteH("hacher", AttrHAspire), "H aspiré");
  EXPECT_EQ(TexteH("habiter", 0), "H muet");
  EXPECT_EQ(TexteH("aimer", AttrHAspire), "");
  for (const char* t : {"aimer", "finir", "haïr", "prendre", "fiche"}) EXPECT_TRUE(EstTerminaisonInfinitif(t)) << t;
  // A bare 'r' is refused, so an ending needs letters before it; 'fiche' passes though it ends in
  // neither -er, -ir nor -re.
  for (const char* t : {"amical", "r", "ami"}) EXPECT_FALSE(EstTerminaisonInfinitif(t)) << t;
}

TEST_F(DescriptionVerbe, MarquesPronominales) {
  EXPECT_EQ(SansMarquePronominale("laver (se)"), "laver");
  EXPECT_EQ(SansMarquePronominale("absenter (s')"), "absenter");
  EXPECT_EQ(SansMarquePronominale("aimer"), "aimer");
  // A stray parenthesis, as a forged lexicon can hold: five characters go, never half a letter.
  EXPECT_EQ(SansMarquePronominale("ab (éé) c"), "ab c");
  EXPECT_EQ(SansMarquePronominale("av 7( 9être)"), "av tre)");
  EXPECT_EQ(SansMarquePronominale("ré(abcd"), "rd");
  // The mark moves before the infinitive, elided or not; an unmarked infinitive comes back
  // unchanged, and AvecMarquePronominale picks '(s')' when its flag is true.
  EXPECT_EQ(InfinitifPronominal("entr'appeler (s')"), "s'entr'appeler");
  EXPECT_EQ(InfinitifPronominal("laver (se)"), "se laver");
  EXPECT_EQ(InfinitifPronominal("aimer"), "aimer");
  EXPECT_EQ(AvecMarquePronominale("absenter", true), "absenter (s')");
  EXPECT_EQ(AvecMarquePronominale("laver", false), "laver (se)");
}

TEST_F(DescriptionVerbe, NouvelleOrthographeMarquee) {
  // NouvelleOrthographe is a global flag: when on, the marker is added once and never twice; when
  // off, it is removed. The test ends with it off.
  NouvelleOrthographe = true;
  EXPECT_EQ(TexteNouvelleOrthographe("Consulter"), "Consulter (Nouvelle orthographe)");
  EXPECT_EQ(TexteNouvelleOrthographe("Consulter (Nouvelle orthographe)"), "Consulter (Nouvelle orthographe)");
  NouvelleOrthographe = false;
  EXPECT_EQ(TexteNouvelleOrthographe("Consulter (Nouvelle orthographe)"), "Consulter");
  // 23 bytes: ' (Nouvelle orthographe)' with its leading space.
  EXPECT_EQ(MarqueNouvelleOrthographe.size(), 23u);
}

TEST_F(DescriptionVerbe, DeuxConjugaisons) {
  struct Cas {
    const char* verbe;
    int modele;
    bool deux;
  };
  // sentir shares model 27 with sortir and déchoir model 54 with choir, yet each is false: the
  // model alone does not decide.
  const Cas cas[] = {{"balayer", 7, true}, {"aimer", 7, false},    {"fleurir", 22, true}, {"finir", 22, false},
                     {"sortir", 27, true}, {"sentir", 27, false},  {"saillir", 35, true}, {"asseoir", 50, true},
                     {"choir", 54, true},  {"déchoir", 54, false}, {"ouïr", 87, true},    {"chauvir", 92, true},
                     {"bruire", 99, true}, {"rassir", 104, true}};
  for (const Cas& c : cas) EXPECT_EQ(ADeuxConjugaisons(Verbe(c.verbe, c.modele)), c.deux) << c.verbe;
}

TEST_F(DescriptionVerbe, ChoisirConjugaison) {
  TInfoVerbe v = Verbe("balayer", 7);
  // Choice 0 keeps the stored model and choice 1 takes the variant: balayer goes from 7 to 6.
  ChoisirConjugaison(v, 0);
  EXPECT_EQ(v.Param.Modele, 7);
  ChoisirConjugaison(v, 1);
  EXPECT_EQ(v.Param.Modele, 6);

  v = Verbe("sortir", 27, AttrTransitifDirect | AttrIntransitif);
  v.Param.TypeAux = taAvoirEtre;
  // For sortir the variant rewrites persons, attributes and auxiliary too: Auxiliaire becomes
  // avoir though the TypeAux set above allows both.
  ChoisirConjugaison(v, 1);
  EXPECT_EQ(v.Param.Modele, 22);
  EXPECT_EQ(v.Param.Personnes, (TPersonneSet{pIl, pIls}));
  EXPECT_EQ(v.Param.Attributs, 0x21u);
  EXPECT_EQ(v.Param.Auxiliaire, auxAvoir);

  v = Verbe("repartir", 27);
  // repartir keeps model 27 under choice 1; only the auxiliary kind changes, to être.
  ChoisirConjugaison(v, 1);
  EXPECT_EQ(v.Param.TypeAux, taEtre);
  EXPECT_EQ(v.Param.Auxiliaire, auxEtre);  // follows the auxiliary kind
  EXPECT_EQ(v.Param.Modele, 27);

  v = Verbe("saillir", 35, AttrIntransitif);
  // From the same intransitive input the two choices leave different attributes and agreement, so
  // both choices rewrite them.
  ChoisirConjugaison(v, 0);
  EXPECT_EQ(v.Param.Attributs, 0x04u);
  EXPECT_EQ(v.Param.AccordParPas, apInvarPar);
  v = Verbe("saillir", 35, AttrIntransitif);
  ChoisirConjugaison(v, 1);
  EXPECT_EQ(v.Param.Modele, 22);
  EXPECT_EQ(v.Param.Attributs, 0x01u);
  EXPECT_EQ(v.Param.AccordParPas, apVarComp);

  v = Verbe("bruire", 99, AttrIntransitif);
  // The variant narrows the simple tenses to six and keeps every compound tense.
  ChoisirConjugaison(v, 1);
  EXPECT_EQ(v.Param.Modele, 24);
  EXPECT_EQ(v.Param.TempsSimples, (TTpSimpleSet{TpInfPre, TpParPre, TpIndPre, TpIndImp, TpIndFsi, TpCndPre}));
  EXPECT_EQ(v.Param.TempsComposes, TousTempsComposes);
  EXPECT_EQ(v.Param.AccordParPas, apInvarComp);
}

TEST(DescriptionVerbeMort, ChoisirConjugaisonModeleSansVariante) {
  TInfoVerbe v = Verbe("aimer", 25);
  // A model with no second conjugation ends the process, with a distinct exit code for each
  // choice.
  EXPECT_EXIT(ChoisirConjugaison(v, 1), testing::ExitedWithCode(32), "");
  EXPECT_EXIT(ChoisirConjugaison(v, 0), testing::ExitedWithCode(33), "");
}

TEST_F(DescriptionVerbe, FamilleAppelerJeterEtPassif) {
  // Compounds and the '(s')'-marked form belong to the family; épeler, étiqueter and geler end the
  // same way yet stay out.
  for (const char* v : {"appeler", "rappeler", "entr'appeler (s')", "entrappeler", "jeter", "rejeter", "projeter"})
    EXPECT_TRUE(EstFamilleAppelerJeter(v)) << v;
  for (const char* v : {"épeler", "étiqueter", "geler"}) EXPECT_FALSE(EstFamilleAppelerJeter(v)) << v;
  // nuire and obéir are both indirect transitive yet only obéir has the passive; an invariable
  // participle or no compound tense at all also rules it out.
  EXPECT_TRUE(PassifExceptionnel(Verbe("aimer", 255)));
  EXPECT_TRUE(PassifExceptionnel(Verbe("obéir", 22, AttrTransitifIndirect)));
  EXPECT_FALSE(PassifExceptionnel(Verbe("nuire", 73, AttrTransitifIndirect)));
  TInfoVerbe pouvoir = Verbe("pouvoir", 43);
  pouvoir.Param.AccordParPas = apInvarComp;
  EXPECT_FALSE(PassifExceptionnel(pouvoir));  // «je suis pu» is not French
  TInfoVerbe sansParticipe = Verbe("x", 7);
  sansParticipe.Param.TempsComposes = {};
  EXPECT_FALSE(PassifExceptionnel(sansParticipe));
}

}  // namespace
