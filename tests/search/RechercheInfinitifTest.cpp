// The reverse conjugation on the program's lexicon: the codes of bad input, the words with
// a rule of their own (puis, crû, mû, dû, haïssons, éclôt), pronominal-only verbs, compound
// and passive forms, the order of the results and of their entries.
#include "search/RechercheInfinitif.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Libelles.h"
#include "base/Orthographe.h"
#include "conjugation/FlechirVerbe.h"
#include "tests/support/Lexique.h"
#include "tests/support/OptionsParDefaut.h"

namespace {

const char* const NomsVoix[] = {"a", "p", "r"};  // active, passive, pronominale

// "aimer TpIndPre 0 a, TpIndPre 2 a | ..." : every result with its entries, in order.
std::string Resultats() {
  std::string texte;
  for (const auto& [infinitif, resultat] : ListeResultats) {
    texte += (texte.empty() ? "" : " | ") + infinitif;
    for (std::size_t i = 0; i < resultat.Desinences.size(); ++i) {
      const TInfoDesinence& e = resultat.Desinences[i];
      texte += std::string(i == 0 ? " " : ", ") + std::string(NomsTemps[e.Temps]) + " " + std::to_string(e.Personne) +
               " " + NomsVoix[e.Voix];
    }
  }
  return texte;
}

class RechercheInfinitif : public TTestOptionsParDefaut {
 protected:
  static void SetUpTestSuite() {
    ChargerLexiqueDuProgramme();
    // éclore, with the record of clore, where the lexicon lacks it.
    int index;
    if (!IndexVerbe("éclore", index) && IndexVerbe("clore", index)) {
      ListeVerbes.Ajouter("éclore", ListeVerbes.Record(index));
      ListeVerbes.Trier();
    }
  }
};

struct TCas {
  const char* Texte;
  int Code;
  const char* Resultats;  // as Resultats() writes them; empty when the code is not crTrouve
};

void Verifier(const std::vector<TCas>& cas) {
  for (const TCas& c : cas) {
    EXPECT_EQ(RechercherInfinitif(c.Texte), c.Code) << "« " << c.Texte << " »";
    EXPECT_EQ(Resultats(), c.Resultats) << "« " << c.Texte << " »";
  }
}

TEST_F(RechercheInfinitif, CodesDesSaisiesRefusees) {
  Verifier({
      {"", crTexteVide, ""},
      {"    ", crTexteVide, ""},
      {"il est venu hier", crTropDeMots, ""},
      {"xyz aimé", crAuxiliaireInconnu, ""},
      {"xyz été aimé", crAuxiliaireInconnu, ""},
      {"aimz", crIntrouvable, ""},
      // avoir and an agreeing participle: nothing in the active pass, and no passive with avoir.
      {"ai aimée", crConfusionAuxiliaire, ""},
      {"avons aimés", crConfusionAuxiliaire, ""},
      {"suis été aimé", crPremierMotAvoir, ""},
      {"ai eu aimé", crDeuxiemeMotEte, ""},
      // "sommes   allé" lies inside "nous sommes allés", whose participle agrees.
      {"sommes allé", crIntrouvable, ""},
      // Bytes no form holds: not UTF-8, or control characters.
      {"aim\xC3ons", crIntrouvable, ""},
      {"aimons\x1B[2J", crIntrouvable, ""},
      {"ai\taimé", crIntrouvable, ""},
  });
}

TEST_F(RechercheInfinitif, MotsAvecUneRegleAPart) {
  Verifier({
      {"puis", crTrouve, "pouvoir TpIndPre 0 a"},
      {"crû", crTrouve, "croître TpParPas 0 a | croitre TpParPas 0 a"},
      {"cru", crTrouve, "croire TpParPas 0 a"},
      {"mû", crTrouve, "mouvoir TpParPas 0 a"},
      {"dû", crTrouve, "devoir TpParPas 0 a"},
      {"haïssons", crTrouve, "haïr TpImpPre 3 a, TpIndPre 3 a"},
      {"hais", crTrouve, "haïr TpImpPre 1 a, TpIndPre 0 a, TpIndPre 1 a"},
      {"éclôt", crTrouve, "éclore TpIndPre 2 a"},
      {"clôt", crTrouve, "clore TpIndPre 2 a"},
      {"seyant", crTrouve, "seoir TpParPre 1 a"},
      // avoir and être are compared without the padding of their forms.
      {"ai", crTrouve, "avoir TpIndPre 0 a"},
      {"fûmes", crTrouve, "être TpIndPsi 3 a"},
  });
}

// An infinitive is proposed even when the stems of another verb were (couver, couvrir), and
// only contondre's participle is read as contus.
TEST_F(RechercheInfinitif, InfinitifsEtParticipesQueDAutresVerbesCachaient) {
  Verifier({
      {"couver", crTrouve, "couver TpInfPre 0 a"},
      {"contusionné", crTrouve, "contusionner TpParPas 0 a"},
      {"suis contusionnée", crTrouve, "contusionner TpIndPre 0 p"},
      {"contuses", crTrouve, "contondre TpParPas 3 a"},
  });
}

TEST_F(RechercheInfinitif, VerbesSeulementPronominaux) {
  Verifier({
      {"absente", crTrouve, "absenter (s') TpImpPre 1 r, TpIndPre 0 r, TpIndPre 2 r, TpSubPre 0 r, TpSubPre 2 r"},
      {"absenter", crTrouve, "absenter (s') TpInfPre 0 r"},
      {"absentant", crTrouve, "absenter (s') TpParPre 0 r"},
      {"souviendrons", crTrouve, "souvenir (se) TpIndFsi 3 r"},
      {"suis absenté", crTrouve, "absenter (s') TpIndPco 0 r"},
      {"sommes absentées", crTrouve, "absenter (s') TpIndPco 3 r"},
  });
}

TEST_F(RechercheInfinitif, FormesComposeesEtPassives) {
  Verifier({
      {"ai aimé", crTrouve, "aimer TpIndPco 0 a"},
      {"suis allée", crTrouve, "aller TpIndPco 0 a"},
      {"êtes allés", crTrouve, "aller TpIndPco 4 a"},
      {"fûmes partis", crTrouve, "partir TpIndPan 3 a"},
      {"étant venu", crTrouve, "venir TpParPas 5 a"},
      {"être allées", crTrouve, "aller TpInfPas 2 a"},
      {"suis aimée", crTrouve, "aimer TpIndPre 0 p"},
      {"avons été aimées", crTrouve, "aimer TpIndPco 3 p"},
      {"être aimées", crTrouve, "aimer TpInfPre 3 p"},
      {"ayant été aimé", crTrouve, "aimer TpParPas 0 p"},
      // A verb with both auxiliaries: the active compound, then the passive present.
      {"est passé", crTrouve, "passer TpIndPco 2 a, TpIndPre 2 p"},
  });
}

TEST_F(RechercheInfinitif, OrdreDesResultatsEtDesEntrees) {
  Verifier({
      // Results in the order generation first accepts them: the passé simple block before
      // the present block, the present block before the auxiliaries.
      {"vis", crTrouve, "voir TpIndPsi 0 a, TpIndPsi 1 a | vivre TpImpPre 1 a, TpIndPre 0 a, TpIndPre 1 a"},
      {"suis", crTrouve, "suivre TpImpPre 1 a, TpIndPre 0 a, TpIndPre 1 a | être TpIndPre 0 a"},
      // Both conjugations: entries written twice are kept once, in the order of their texts
      // "tense;person;voice" (11 sorts before 5).
      {"assis", crTrouve, "asseoir TpParPas 0 a, TpParPas 2 a, TpIndPsi 0 a, TpIndPsi 1 a"},
      {"payons", crTrouve, "payer TpImpPre 3 a, TpIndPre 3 a"},
      {"paye", crTrouve, "payer TpImpPre 1 a, TpIndPre 0 a, TpIndPre 2 a, TpSubPre 0 a, TpSubPre 2 a"},
      // The usual imperative of vouloir, which no cell holds; and the participles in -use.
      {"veuillez", crTrouve, "vouloir TpImpPre 4 a"},
      {"veuille", crTrouve, "vouloir TpImpPre 1 a, TpSubPre 0 a, TpSubPre 2 a"},
      {"incluse", crTrouve, "inclure TpParPas 1 a"},
      {"occluses", crTrouve, "occlure TpParPas 3 a"},
      {"recluse", crTrouve, "reclure TpParPas 1 a"},
  });
}

TEST_F(RechercheInfinitif, GenreDesPronomsGardeEtListesLiberees) {
  GenrePronom = 3;
  EXPECT_EQ(RechercherInfinitif("sont allées"), crTrouve);
  EXPECT_EQ(Resultats(), "aller TpIndPco 5 a");
  EXPECT_EQ(GenrePronom, 3);
  GenrePronom = 0;
  LibererRecherche();
  EXPECT_TRUE(ListeResultats.EstVide());
  // A refused search leaves no result of the one before.
  ASSERT_EQ(RechercherInfinitif("aime"), crTrouve);
  EXPECT_EQ(RechercherInfinitif(""), crTexteVide);
  EXPECT_TRUE(ListeResultats.EstVide());
}

// A form of either spelling is found whatever the option, which is kept; the conjugations
// kept from one search to the next follow the spelling they were made in.
TEST_F(RechercheInfinitif, LesDeuxOrthographes) {
  const std::vector<TCas> cas = {
      {"céderai", crTrouve, "céder TpIndFsi 0 a"},
      {"cèderai", crTrouve, "céder TpIndFsi 0 a"},
      {"intègrerez", crTrouve, "intégrer TpIndFsi 4 a"},
      {"plait", crTrouve, "plaire TpIndPre 2 a"},
      {"plaît", crTrouve, "plaire TpIndPre 2 a"},
      {"ai cèdé", crConfusionAuxiliaire, ""},
      {"aimz", crIntrouvable, ""},
  };
  for (bool nouvelle : {false, true, false}) {
    NouvelleOrthographe = nouvelle;
    Verifier(cas);
    EXPECT_EQ(NouvelleOrthographe, nouvelle);
    EXPECT_EQ(AccentInversion, nouvelle ? "è" : "é");
  }
  NouvelleOrthographe = false;
}

TEST_F(RechercheInfinitif, BlancsEnTrop) { Verifier({{"  ai    aimé ", crTrouve, "aimer TpIndPco 0 a"}}); }

}  // namespace
