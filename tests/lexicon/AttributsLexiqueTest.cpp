// The program's lexicon as imported: the attributes of telling verbs, the verbs with two
// conjugations, and the rules every entry follows (spelling classes, marks, group indexes).
#include <gtest/gtest.h>

#include "base/Texte.h"
#include "conjugation/ChoixVerbe.h"
#include "conjugation/FlechirVerbe.h"
#include "lexicon/DescriptionVerbe.h"
#include "lexicon/Lexique.h"
#include "tests/support/Lexique.h"
#include "tests/support/OptionsParDefaut.h"
#include "tools/ClassesPremierGroupe.h"

namespace {

// The shipped lexicon is loaded once, before the suite's first test, so every test here reads the
// same global ListeVerbes and TableParametres.
class AttributsLexique : public TTestOptionsParDefaut {
 protected:
  static void SetUpTestSuite() { ChargerLexiqueDuProgramme(); }
};

// Going by these masks, the person set has one bit per person, je at bit 0 to ils at bit 5: Il is
// bit 2 (0x04), IlIls adds bit 5 (0x20), JeTuIl is bits 0 to 2.
constexpr std::uint8_t Toutes = 0x3F, Il = 0x04, IlIls = 0x24, SaufJeTu = 0x3C, JeTuIl = 0x07;
// Short aliases for the attribute flags, OR-ed together in the table below.
constexpr std::uint32_t td = AttrTransitifDirect, ti = AttrTransitifIndirect, in = AttrIntransitif,
                        ep = AttrEssentPronominal, pi = AttrPronominalSansAccord, de = AttrDefectif,
                        im = AttrImpersonnel, ha = AttrHAspire, sr = AttrSansRedoublement;

// One expected verb: Modele is read from the verb's record, every other field from the parameter
// row that record points to; TempsSimples and TempsComposes are that row's tense-set codes.
struct TAttendu {
  const char* Verbe;
  int Modele;
  TTypeAux Aux;
  std::uint8_t Personnes;
  int TempsSimples;
  int TempsComposes;
  TAccordParPas Accord;
  std::uint32_t Attributs;
};

// The stored row of a listed verb.
TLigneParametres Ligne(const char* verbe, int& modele) {
  // Starts at -1, the value IndexVerbe leaves on a miss, so a failed lookup is caught by the check
  // below.
  int index = -1;
  EXPECT_TRUE(IndexVerbe(verbe, index)) << verbe;
  // After a miss the test has already failed; returning an empty row avoids indexing the lists
  // with -1, and modele keeps the caller's value.
  if (index < 0) return {};
  EXPECT_EQ(ListeVerbes.Infinitif(index), verbe);
  modele = static_cast<int>(ListeVerbes.Record(index).Modele());
  // The record holds only the model and a row number; auxiliary, persons, tense codes, agreement
  // and attributes live in TableParametres at that row, which several records can share.
  return TableParametres[ListeVerbes.Record(index).Ligne()];
}

TEST_F(AttributsLexique, VerbesTemoins) {
  // Pronominal verbs are named with their '(se)' or '(s')' mark, the form the list stores.
  const TAttendu cas[] = {
      // Auxiliaries: être for motion and change of state, both where a transitive use takes avoir.
      {"aller", 25, taEtre, Toutes, 0, 0, apVarComp, in},
      {"naître", 78, taEtre, Toutes, 0, 0, apVarComp, in},
      {"mourir", 30, taEtre, Toutes, 0, 0, apVarComp, in},
      {"tomber", 255, taEtre, Toutes, 0, 0, apVarComp, in},
      {"monter", 255, taAvoirEtre, Toutes, 0, 0, apVarComp, td | in},
      {"descendre", 55, taAvoirEtre, Toutes, 0, 0, apVarComp, td | in},
      {"sortir", 27, taAvoirEtre, Toutes, 0, 0, apVarComp, td | in},
      {"rentrer", 255, taAvoirEtre, Toutes, 0, 0, apVarComp, td | in},
      {"retourner", 255, taAvoirEtre, Toutes, 0, 0, apVarComp, td | in},
      {"être", 2, taAvoir, Toutes, 0, 0, apInvarComp, in},
      // Essentially pronominal: être, no past imperative.
      {"souvenir (se)", 26, taEtre, Toutes, 0, 3, apVarComp, ep},
      {"absenter (s')", 255, taEtre, Toutes, 0, 3, apVarComp, ep},
      {"entr'aimer (s')", 255, taEtre, SaufJeTu, 0, 3, apVarComp, ep},
      // Impersonal verbs: il (and ils), no imperative.
      {"pleuvoir", 48, taAvoir, IlIls, 7, 3, apInvarComp, in | im},
      {"falloir", 47, taAvoir, Il, 13, 3, apInvarComp, im},
      {"neiger", 242, taAvoir, Il, 7, 3, apInvarComp, in | im},
      {"geler", 251, taAvoir, Toutes, 0, 0, apVarComp, td | in | im | sr},
      // Defective verbs: the persons and tenses French has.
      {"choir", 54, taEtre, Toutes, 9, 3, apVarComp, in | de},
      {"échoir", 54, taEtre, IlIls, 10, 3, apVarComp, in | de},
      {"clore", 84, taAvoir, Toutes, 11, 0, apVarComp, td | in | de},
      {"gésir", 33, taAvoir, Toutes, 6, 1, apInvarPar, in | de},
      {"frire", 68, taAvoir, JeTuIl, 3, 3, apVarComp, td | in | de},
      {"pouvoir", 43, taAvoir, Toutes, 7, 3, apInvarComp, td | in | de},
      // Aspirated h.
      {"haïr", 23, taAvoir, Toutes, 0, 0, apVarComp, td | in | ha},
      {"hacher", 255, taAvoir, Toutes, 0, 0, apVarComp, td | in | ha},
      {"habiter", 255, taAvoir, Toutes, 0, 0, apVarComp, td | in},
      // Participles: one invariable form, the irregular dû, mû, absous, agreement.
      {"nuire", 73, taAvoir, Toutes, 0, 0, apInvarComp, ti | in | pi},
      {"plaire", 63, taAvoir, Toutes, 0, 0, apInvarComp, ti | in | pi},
      {"succéder", 210, taAvoir, Toutes, 0, 0, apInvarComp, ti | pi},
      {"régner", 248, taAvoir, Toutes, 0, 0, apInvarComp, in},
      {"parler", 255, taAvoir, Toutes, 0, 0, apVarComp, td | ti | in | pi},
      {"devoir", 45, taAvoir, Toutes, 0, 0, apVarCompIrr, td | ti},
      {"mouvoir", 53, taAvoir, Toutes, 0, 0, apVarCompIrr, td},
      {"absoudre", 80, taAvoir, Toutes, 0, 0, apVarCompIrr, td | in},
      {"obéir", 22, taAvoir, Toutes, 0, 0, apInvarPar, ti | in},
      // First-group spelling classes.
      {"payer", 240, taAvoir, Toutes, 0, 0, apVarComp, td | ti | in},
      {"appeler", 250, taAvoir, Toutes, 0, 0, apVarComp, td | ti | in},
      {"jeter", 252, taAvoir, Toutes, 0, 0, apVarComp, td | ti | in},
      {"acheter", 253, taAvoir, Toutes, 0, 0, apVarComp, td | ti | in | sr},
      {"modeler", 251, taAvoir, Toutes, 0, 0, apVarComp, td | sr},
      {"céder", 210, taAvoir, Toutes, 0, 0, apVarComp, td | ti | in},
      {"envoyer", 236, taAvoir, Toutes, 0, 0, apVarComp, td | ti | in},
      {"asseoir", 50, taAvoir, Toutes, 0, 0, apVarComp, td},
  };
  for (const TAttendu& c : cas) {
    int modele = 0;
    const TLigneParametres l = Ligne(c.Verbe, modele);
    EXPECT_EQ(modele, c.Modele) << c.Verbe;
    EXPECT_EQ(l.TypeAux, c.Aux) << c.Verbe;
    EXPECT_EQ(l.Personnes, c.Personnes) << c.Verbe;
    EXPECT_EQ(l.CodeTempsSimples, c.TempsSimples) << c.Verbe;
    EXPECT_EQ(l.CodeTempsComposes, c.TempsComposes) << c.Verbe;
    EXPECT_EQ(l.Accord, c.Accord) << c.Verbe;
    EXPECT_EQ(l.Attributs, c.Attributs) << c.Verbe;
  }
}

TEST_F(AttributsLexique, SEnAllerEstAllerALaVoixPronominale) {
  // A null return is taken as acceptance; ASSERT stops on refusal so the globals read below never
  // come from an earlier request.
  ASSERT_EQ(ConjuguerDemande({"s'en aller", 1, {}, {}}), nullptr);
  EXPECT_EQ(VerbeCourant.Infinitif, "aller");
  EXPECT_EQ(VoixCourante, vPronominale);
  // The request resolves to aller in the pronominal voice, so the first person of the indicative
  // passé composé carries both the pronoun and 'en'.
  EXPECT_EQ(CompacterForme(TableConjugaison[TpIndPco][0]), "je m' en suis allé");
}

TEST_F(AttributsLexique, DeuxConjugaisons) {
  const char* const deux[] = {"payer",  "balayer",  "essayer", "fleurir", "sortir",   "ressortir",
                              "partir", "repartir", "saillir", "asseoir", "rasseoir", "assoir",
                              "choir",  "échoir",   "ouïr",    "chauvir", "bruire",   "rassir"};
  // Near neighbours of listed verbs (refleurir, répartir, assaillir, déchoir), so the answer must
  // depend on the whole infinitive, not on its ending.
  const char* const une[] = {"aimer", "finir", "déchoir", "refleurir", "répartir", "assaillir"};
  auto aDeux = [](const char* verbe) {
    TInfoVerbe info;
    ChercherVerbe(info, verbe);
    // First-group verbs are stored under a spelling class at or above TGroupe1OptMin; resetting to
    // model 7, the model the DescriptionVerbe tests give balayer and aimer, lets ADeuxConjugaisons
    // judge them as it does there.
    if (info.Param.Modele >= TGroupe1OptMin) info.Param.Modele = 7;
    return ADeuxConjugaisons(info);
  };
  for (const char* verbe : deux) EXPECT_TRUE(aDeux(verbe)) << verbe;
  for (const char* verbe : une) EXPECT_FALSE(aDeux(verbe)) << verbe;
}

TEST_F(AttributsLexique, ToutLeLexique) {
  // A floor on the size of the shipped list, so a file that loads but lost most of its lines still
  // fails.
  EXPECT_GE(ListeVerbes.Count(), 8500);
  int groupe2 = 0, groupe3 = 0;
  for (int i = 0; i < ListeVerbes.Count(); ++i) {
    TInfoVerbe verbe;
    InfoVerbeParIndex(verbe, i);
    const int modele = verbe.Param.Modele;
    // A bool adds 0 or 1, so these count the verbs of each group, to be compared with
    // IndexerGroupes at the end.
    groupe2 += ModelesGroupe2.Contient(modele);
    groupe3 += ModelesGroupe3.Contient(modele);
    const std::uint32_t a = verbe.Param.Attributs;
    // The pronominal mark is stripped so the h and -eler/-eter checks read the bare infinitive,
    // not the trailing '(se)' or '(s')'.
    const std::string infinitif = SansMarquePronominale(verbe.Infinitif);
    if (EstEssentPronominal(a)) {
      EXPECT_EQ(verbe.Param.TypeAux, taEtre) << verbe.Infinitif;
      // Essentially pronominal verbs take être and lack the past imperative, the set that
      // compound-tense code 3 in the table above gives.
      EXPECT_FALSE(verbe.Param.TempsComposes.Contient(TpImpPas)) << verbe.Infinitif;
    }
    EXPECT_TRUE(!EstHAspire(a) || infinitif.starts_with('h')) << verbe.Infinitif;
    EXPECT_TRUE(!EstSansRedoublement(a) || infinitif.ends_with("eler") || infinitif.ends_with("eter"))
        << verbe.Infinitif;
    // Only verbs filed under a first-group spelling class go on to the re-inflection check.
    if (modele < TGroupe1OptMin) continue;
    // A first-group verb is filed under the class its spelling and alternation give.
    VoixCourante = vActive;
    verbe.Infinitif = infinitif;
    verbe.Param.Modele = 7;
    FlechirVerbe(verbe);
    // Inflected as a plain model-7 verb, the infinitive and the model FlechirVerbe leaves in Param
    // must lead ClassePremierGroupe back to the class the lexicon stored.
    EXPECT_EQ(modele, ClassePremierGroupe(infinitif, verbe.Param.Modele)) << infinitif;
  }
  std::vector<int> index2, index3;
  // IndexerGroupes must file exactly as many verbs as the ModelesGroupe2 and ModelesGroupe3 counts
  // above, none dropped.
  ASSERT_TRUE(IndexerGroupes(index2, index3));
  EXPECT_EQ(static_cast<int>(index2.size()), groupe2);
  EXPECT_EQ(static_cast<int>(index3.size()), groupe3);
}

}  // namespace
