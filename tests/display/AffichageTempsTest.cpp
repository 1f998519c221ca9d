// The tense window's texts: titles, letter keys, the six lines in both orders with their
// alternative spellings, the negative hints and the lines of the sentence forms.
#include "display/AffichageTemps.h"

#include <gtest/gtest.h>

#include "conjugation/ChoixVerbe.h"
#include "conjugation/FlechirVerbe.h"
#include "lexicon/Lexique.h"
#include "lexicon/Texte.h"
#include "tests/support/Lexique.h"

namespace {

using TLignes = std::array<std::string, NbPersonnes>;

class AffichageTemps : public testing::Test {
 protected:
  static void SetUpTestSuite() { ChargerLexiqueDuProgramme(); }
  void SetUp() override {
    OrdrePronoms = true;
    GenrePronom = 0;
  }
  static void Conjuguer(const char* verbe, TVoix voix = vActive) {
    TDemandeConjugaison demande;
    demande.Verbe = verbe;
    demande.Voix = voix;
    ASSERT_EQ(ConjuguerDemande(demande), nullptr) << verbe;
  }
};

TEST_F(AffichageTemps, Titres) {
  EXPECT_EQ(TitreTemps(TpIndPre, vActive), "Présent de l'Indicatif à la voix active");
  EXPECT_EQ(TitreTemps(TpCndPf1, vPassive), "Passé 1° forme du Conditionnel à la voix passive");
  EXPECT_EQ(TitreTemps(TpParPre, vPronominale), "Présent du Participe à la voix pronominale");
  EXPECT_EQ(TitreTemps(TpImpPas, vActive), "Passé de l'Impératif à la voix active");
  EXPECT_EQ(TitreTemps(TpSubPqp, vActive), "Plus-que-parfait du Subjonctif à la voix active");
}

TEST_F(AffichageTemps, TouchesDesGroupes) {
  struct Cas {
    TMode groupe;
    char touche;
    std::optional<TTemps> temps;
  };
  const Cas cas[] = {
      {ModeInd, 'A', TpIndFan}, {ModeInd, 'C', TpIndPco}, {ModeInd, 'F', TpIndFsi}, {ModeInd, 'M', TpIndImp},
      {ModeInd, 'N', TpIndPan}, {ModeInd, 'P', TpIndPre}, {ModeInd, 'S', TpIndPsi}, {ModeInd, 'U', TpIndPqp},
      {ModeInd, '1', {}},       {ModeSub, 'A', TpSubPas}, {ModeSub, 'M', TpSubImp}, {ModeSub, 'U', TpSubPqp},
      {ModeSub, 'S', {}},       {ModeCnd, '1', TpCndPf1}, {ModeCnd, '2', TpCndPf2}, {ModeCnd, 'P', TpCndPre},
      {ModeImp, 'A', TpImpPas}, {ModeInf, 'P', TpInfPre}, {ModePar, 'A', TpParPas}, {ModePar, 'X', {}},
  };
  for (const Cas& c : cas) EXPECT_EQ(TempsDeLaTouche(c.groupe, c.touche), c.temps) << c.groupe << " " << c.touche;
  EXPECT_EQ(PresentDuMode(ModeCnd), TpCndPre);
  EXPECT_EQ(CouleurIndiceTemps(TpIndFan).Rouge, 255);
  EXPECT_EQ(CouleurIndiceTemps(TpSubPre).Vert, 102);
  EXPECT_EQ(CouleurIndiceTemps(TpSubPre).Bleu, 102);
  EXPECT_EQ(CouleurIndiceTemps(TpSubImp).Bleu, 204);
}

TEST_F(AffichageTemps, LignesEtOrdre) {
  Conjuguer("aimer");
  // The cells keep their column padding.
  EXPECT_EQ(LignesTemps(TpIndPre),
            (TLignes{"j'    aime", "tu    aimes", "il    aime", "nous  aimons", "vous  aimez", "ils   aiment"}));
  OrdrePronoms = false;
  EXPECT_EQ(LignesTemps(TpIndPre),
            (TLignes{"j'    aime", "tu    aimes", "il    aime", "ils   aiment", "nous  aimons", "vous  aimez"}));
  EXPECT_EQ(LignesTemps(TpImpPre), (TLignes{"", "aime", "", "aimons", "aimez", ""}))
      << "the imperative keeps its order";
  EXPECT_EQ(InfobullesLignes(TpIndPre, false)[3], "ils n' aiment pas");
  Conjuguer("pleuvoir");
  EXPECT_EQ(LignesTemps(TpImpPre), (TLignes{"Ce temps est inusité pour ce verbe.", "", "", "", "", ""}));
}

TEST_F(AffichageTemps, VariantesPouvoirEtClore) {
  Conjuguer("pouvoir");
  EXPECT_TRUE(LignesTemps(TpIndPre)[0].ends_with("peux/puis"));
  EXPECT_EQ(InfobullesLignes(TpIndPre, false)[0], "je ne peux pas/ne puis pas");
  EXPECT_EQ(RemplirFormes(fNegative, TpIndPre, false)[0], "je ne peux pas/ne puis pas");
  EXPECT_EQ(RemplirFormes(fInterrogative, TpIndPre, false)[0], "puis-je ?");
  EXPECT_FALSE(LignesTemps(TpIndImp)[0].ends_with("/puis"));

  TInfoVerbe clore;
  ChercherVerbe(clore, "clore");
  clore.Infinitif = "éclore";
  VerbeCourant = clore;
  VoixCourante = vActive;
  FlechirVerbe(VerbeCourant);
  EXPECT_EQ(CompacterForme(LignesTemps(TpIndPre)[2]), "il éclot /il éclôt");
  EXPECT_EQ(RemplirFormes(fInterrogative, TpIndPre, false)[2], "éclot-il ? /éclôt-il ?");
  Conjuguer("clore");
  EXPECT_EQ(CompacterForme(LignesTemps(TpIndPre)[2]), "il clôt") << "clore itself has only clôt";
}

TEST_F(AffichageTemps, FormesDePhrase) {
  Conjuguer("laver", vPronominale);
  EXPECT_EQ(RemplirFormes(fNegative, TpIndPco, false),
            (TLignes{"je ne me suis pas lavé", "tu ne t' es pas lavé", "il ne s' est pas lavé",
                     "nous ne nous sommes pas lavés", "vous ne vous êtes pas lavés", "ils ne se sont pas lavés"}));
  EXPECT_EQ(RemplirFormes(fInterrogative, TpSubPre, false),
            (TLignes{"Inusitée pour ce mode et ce temps.", "", "", "", "", ""}));
  EXPECT_EQ(RemplirFormes(fNegative, TpSubPre, false)[0], "que je ne me lave pas");
  OrdrePronoms = false;
  EXPECT_EQ(RemplirFormes(fInterronegative, TpIndPre, false)[3], "ne se lavent-ils pas ?");
  Conjuguer("pleuvoir");
  EXPECT_EQ(RemplirFormes(fNegative, TpImpPre, false)[0], "Ce temps est inusité pour ce verbe.");
  EXPECT_STREQ(FenetreForme(fInterrogative).Titre, "Forme interrogative");
  EXPECT_EQ(FenetreForme(fInterronegative).ToucheF, 9);
}

}  // namespace
