// The criteria filter: each criterion on one verb, the list it keeps, and the refills of
// the selection window's list with their skip-if-unchanged rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Lettres.h"
#include "search/FiltreVerbes.h"
#include "tests/search/ListeDeTest.h"

namespace {

// The baseline every case starts from: model 7, auxiliary avoir, variable participle and
// transitive direct; a case changes only what its test needs.
TParamVerbe VerbeOrdinaire() {
  TParamVerbe p;
  p.Modele = 7;
  p.TypeAux = taAvoir;
  p.AccordParPas = apVarComp;
  p.Attributs = AttrTransitifDirect;
  return p;
}

// Each listed group number sets that bit, so {2, 3} leaves bit 1 unset and the first group
// unsearched.
TGroupeVerbe Groupes(std::initializer_list<int> groupes) {
  TGroupeVerbe g;
  for (int n : groupes) g.set(static_cast<std::size_t>(n));
  return g;
}

}  // namespace

TEST(FiltreVerbes, ChaqueCritere) {
  // Captureless lambdas convert to these function pointers, so each case's edit of the criteria
  // and of the verb can sit in one table row.
  struct Cas {
    const char* nom;
    void (*criteres)(TParamGrep&);
    void (*verbe)(TParamVerbe&);
    const char* element;
    bool retenu;
  };
  const Cas cas[] = {
      {"défauts", [](TParamGrep&) {}, [](TParamVerbe&) {}, "aimer", true},
      {"auxiliaire être", [](TParamGrep& c) { c.CritereAuxiliaire = gauxEtre; }, [](TParamVerbe&) {}, "aimer", false},
      {"auxiliaire avoir", [](TParamGrep& c) { c.CritereAuxiliaire = gauxAvoir; }, [](TParamVerbe&) {}, "aimer", true},
      {"avoir et être, verbe qui les prend tous deux", [](TParamGrep& c) { c.CritereAuxiliaire = gauxAvoirEtEtre; },
       [](TParamVerbe& p) { p.TypeAux = taAvoirEtre; }, "monter", true},
      {"avoir, verbe qui prend aussi être", [](TParamGrep& c) { c.CritereAuxiliaire = gauxAvoir; },
       [](TParamVerbe& p) { p.TypeAux = taAvoirEtre; }, "monter", false},
      {"premier groupe écarté",
       [](TParamGrep& c) {
         // Model 7, the baseline, falls outside groups 2 and 3, so "aimer" is dropped.
         c.GroupesRecherches = Groupes({2, 3});
       },
       [](TParamVerbe&) {}, "aimer", false},
      {"modèle 210 du premier groupe",
       [](TParamGrep& c) {
         // Model 210 is dropped as well, so it counts as first group.
         c.GroupesRecherches = Groupes({2, 3});
       },
       [](TParamVerbe& p) { p.Modele = 210; }, "céder", false},
      {"deuxième groupe écarté",
       [](TParamGrep& c) {
         // Model 22 is dropped once group 2 is left out, so it counts as second group.
         c.GroupesRecherches = Groupes({1, 3});
       },
       [](TParamVerbe& p) { p.Modele = 22; }, "finir", false},
      {"avoir, du troisième groupe",
       [](TParamGrep& c) {
         // Model 1 is dropped under groups 1 and 2, while the next case's model 4 is kept even
         // when only group 1 is searched.
         c.GroupesRecherches = Groupes({1, 2});
       },
       [](TParamVerbe& p) { p.Modele = 1; }, "avoir", false},
      {"modèle d'aucun groupe jamais écarté", [](TParamGrep& c) { c.GroupesRecherches = Groupes({1}); },
       [](TParamVerbe& p) { p.Modele = 4; }, "aimer", true},
      {"participe invariable demandé", [](TParamGrep& c) { c.CritereAccordPP = gacpInvariable; }, [](TParamVerbe&) {},
       "aimer", false},
      {"participe invariable, forme unique", [](TParamGrep& c) { c.CritereAccordPP = gacpInvariable; },
       [](TParamVerbe& p) { p.AccordParPas = apInvarComp; }, "nuire", true},
      {"participe variable, forme irrégulière", [](TParamGrep& c) { c.CritereAccordPP = gacpVariable; },
       [](TParamVerbe& p) { p.AccordParPas = apVarCompIrr; }, "devoir", true},
      {"participe variable demandé", [](TParamGrep& c) { c.CritereAccordPP = gacpVariable; },
       [](TParamVerbe& p) { p.AccordParPas = apInvarPar; }, "ester", false},
      {"transitif direct requis", [](TParamGrep& c) { c.AttributsRequis = AttrTransitifDirect; }, [](TParamVerbe&) {},
       "aimer", true},
      {"un des attributs requis manque",
       [](TParamGrep& c) { c.AttributsRequis = AttrTransitifDirect | AttrTransitifIndirect; }, [](TParamVerbe&) {},
       "aimer", false},
      {"intransitif exclu", [](TParamGrep& c) { c.AttributsExclus = AttrIntransitif; },
       [](TParamVerbe& p) { p.Attributs |= AttrIntransitif; }, "habiter", false},
      {"défectif exclu, verbe complet", [](TParamGrep& c) { c.AttributsExclus = AttrDefectif; }, [](TParamVerbe&) {},
       "aimer", true},
      {"fréquence requise absente", [](TParamGrep& c) { c.FrequenceRequise = FreqDictionnaireFondamental; },
       [](TParamVerbe&) {}, "aimer", false},
      {"deux fréquences requises présentes",
       [](TParamGrep& c) { c.FrequenceRequise = FreqDictionnaireFondamental | FreqDuboisBuyse; },
       [](TParamVerbe& p) { p.Frequence = 7; }, "aimer", true},
      {"fréquence exclue présente", [](TParamGrep& c) { c.FrequenceExclue = FreqEducationNationale; },
       [](TParamVerbe& p) { p.Frequence = FreqEducationNationale; }, "aimer", false},
      {"motif sur l'infinitif sans sa marque", [](TParamGrep& c) { c.FormeRecherchee = "*er"; },
       [](TParamVerbe& p) { p.Attributs = AttrEssentPronominal; }, "absenter (s')", true},
      {"marque gardée sans le drapeau pronominal", [](TParamGrep& c) { c.FormeRecherchee = "*er"; },
       [](TParamVerbe&) {}, "absenter (s')", false},
      {"motif codé", [](TParamGrep& c) { c.FormeRecherchee = "cr2er"; }, [](TParamVerbe&) {}, "créer", true},
      {"e n'est pas é", [](TParamGrep& c) { c.FormeRecherchee = "e*"; }, [](TParamVerbe&) {}, "écrire", false},
      {"motif mal formé", [](TParamGrep& c) { c.FormeRecherchee = "[a"; }, [](TParamVerbe&) {}, "aimer", false},
  };
  // Each case starts from fresh defaults and the baseline verb, so no case inherits another's
  // changes.
  for (const Cas& c : cas) {
    TParamGrep criteres = CriteresParDefaut;
    c.criteres(criteres);
    TParamVerbe p = VerbeOrdinaire();
    c.verbe(p);
    // The element is the listed name, mark included: "absenter (s')" matches "*er" only in the
    // case whose verb has AttrEssentPronominal set.
    EXPECT_EQ(VerbeRetenu(criteres, ReplierAccents(criteres.FormeRecherchee), c.element, p), c.retenu) << c.nom;
  }
}

// Every agreement kind under each participle criterion.
TEST(FiltreVerbes, ParticipeDeChaqueAccord) {
  struct Cas {
    TAccordParPas accord;
    const char* verbe;
    bool invariable, variable, indifferent;
  };
  // apInvarPar and apInvarComp pass the invariable criterion, apVarComp and apVarCompIrr pass the
  // variable one, and gacpIndifferent keeps all four.
  const Cas cas[] = {
      {apInvarPar, "ester", true, false, true},
      {apVarComp, "aimer", false, true, true},
      {apVarCompIrr, "devoir", false, true, true},
      {apInvarComp, "nuire", true, false, true},
  };
  for (const Cas& c : cas) {
    TParamVerbe p = VerbeOrdinaire();
    p.AccordParPas = c.accord;
    TParamGrep criteres = CriteresParDefaut;
    // The same criteria object is reused and only CritereAccordPP changes each pass, so every
    // other criterion stays at its default.
    for (const auto& [critere, retenu] : {std::pair{gacpInvariable, c.invariable}, std::pair{gacpVariable, c.variable},
                                          std::pair{gacpIndifferent, c.indifferent}}) {
      criteres.CritereAccordPP = critere;
      // An empty pattern is passed, so only the participle criterion can drop the verb; the
      // criterion is cast to int so the failure message can print it.
      EXPECT_EQ(VerbeRetenu(criteres, "", c.verbe, p), retenu) << c.verbe << ", critère " << static_cast<int>(critere);
    }
  }
}

// Each test fills the shared global list with seven verbs and resets both global criteria, and
// TearDown restores them, so other suites still see the default state.
class FiltreSurListe : public ::testing::Test {
 protected:
  void SetUp() override {
    // Three parameter rows are made once and shared: the two pronominal-only verbs use one row,
    // and the four transitive ones another.
    const std::uint32_t transitif = LigneAvec(taAvoir, AttrTransitifDirect);
    const std::uint32_t pronominal = LigneAvec(taEtre, AttrEssentPronominal);
    const std::uint32_t intransitif = LigneAvec(taEtre, AttrIntransitif);
    // Entries are given out of alphabetical order; the kept lists expected below come back
    // alphabetical, with "écrire" between "aimer" and "finir".
    RemplirListe({{"aimer", 7, transitif},
                  {"absenter (s')", 255, pronominal},
                  {"abstenir (s')", 37, pronominal},
                  {"finir", 22, transitif},
                  {"tomber", 255, intransitif},
                  {"écrire", 80, transitif},
                  {"absoudre", 96, transitif}});
    CriteresRecherche = CriteresParDefaut;
    // The applied criteria are value-initialized, not set to the defaults, so they differ from the
    // pending criteria at the start of every test.
    CriteresAppliques = TParamGrep{};
  }
  // No test list and no criteria are left behind.
  void TearDown() override {
    ListeVerbes.Vider();
    CriteresRecherche = CriteresParDefaut;
    CriteresAppliques = TParamGrep{};
  }
};

TEST_F(FiltreSurListe, ListeRetenueDansLOrdre) {
  TParamGrep criteres = CriteresParDefaut;
  EXPECT_EQ(Elements(VerbesRetenus(criteres)), (std::vector<std::string>{"absenter (s')", "absoudre", "abstenir (s')",
                                                                         "aimer", "écrire", "finir", "tomber"}));
  criteres.FormeRecherchee = "abs*";
  EXPECT_EQ(Elements(VerbesRetenus(criteres)),
            (std::vector<std::string>{"absenter (s')", "absoudre", "abstenir (s')"}));
  criteres.AttributsRequis = AttrEssentPronominal;
  criteres.GroupesRecherches = Groupes({3});
  // Of the two pronominal verbs, only the one with model 37 passes a search limited to group 3, so
  // model 255 does not count in group 3.
  EXPECT_EQ(Elements(VerbesRetenus(criteres)), (std::vector<std::string>{"abstenir (s')"}));
  criteres.FormeRecherchee = "xyz*";
  // A pattern matching no name gives an empty list.
  EXPECT_TRUE(VerbesRetenus(criteres).empty());
}

TEST_F(FiltreSurListe, FiltrageSauteSeulementSiRienNaChange) {
  const int tous = ListeVerbes.Count();
  // At start the applied criteria are all zero: the first filtering always runs.
  ASSERT_TRUE(FiltrerVerbes(0).has_value());
  EXPECT_EQ(CriteresAppliques, CriteresParDefaut);
  // Criteria unchanged and the list already showing every verb: no value is returned, meaning no
  // refill is needed.
  EXPECT_FALSE(FiltrerVerbes(tous).has_value());

  CriteresRecherche.FormeRecherchee = "abs*";
  const auto filtres = FiltrerVerbes(tous);
  ASSERT_TRUE(filtres.has_value());
  // The three "abs" verbs are kept, and the applied criteria now record the pattern.
  EXPECT_EQ(filtres->size(), 3u);
  EXPECT_EQ(CriteresAppliques.FormeRecherchee, "abs*");
  // Same criteria, but the list does not show every verb: it is filtered again.
  EXPECT_TRUE(FiltrerVerbes(3).has_value());

  CriteresRecherche.FormeRecherchee = "xyz*";
  const auto vide = FiltrerVerbes(3);
  ASSERT_TRUE(vide.has_value());
  // An empty result is still a value, unlike the skip: the list must be refilled with nothing.
  EXPECT_TRUE(vide->empty());
}

TEST_F(FiltreSurListe, ListeComplete) {
  const int tous = ListeVerbes.Count();
  CriteresRecherche.FormeRecherchee = "abs*";
  // The pending criteria are marked as applied, as after a filtering with "abs*".
  CriteresAppliques = CriteresRecherche;
  // With the whole list shown, nothing is returned and the pending pattern is left as it was.
  EXPECT_FALSE(ListeComplete(tous).has_value());
  EXPECT_EQ(CriteresRecherche.FormeRecherchee, "abs*");

  // With only three verbs shown, every index from 0 to Count() - 1 is returned and both criteria
  // go back to the defaults.
  const auto complete = ListeComplete(3);
  ASSERT_TRUE(complete.has_value());
  EXPECT_EQ(complete->size(), static_cast<std::size_t>(tous));
  EXPECT_EQ(complete->front(), 0);
  EXPECT_EQ(complete->back(), tous - 1);
  EXPECT_EQ(CriteresRecherche, CriteresParDefaut);
  EXPECT_EQ(CriteresAppliques, CriteresParDefaut);
  // The whole list now shows the default criteria: filtering again does nothing.
  EXPECT_FALSE(FiltrerVerbes(tous).has_value());
}
