// The tense window's texts: titles, letter keys, the six lines in both orders with their
// alternative spellings, the negative hints and the lines of the sentence forms.
#include "display/AffichageTemps.h"

#include <gtest/gtest.h>

#include "base/Texte.h"
#include "conjugation/ChoixVerbe.h"
#include "conjugation/FlechirVerbe.h"
#include "lexicon/Lexique.h"
#include "tests/support/Insecables.h"
#include "tests/support/Lexique.h"
#include "tests/support/OptionsParDefaut.h"

namespace {

using TLignes = std::array<std::string, NbPersonnes>;

class AffichageTemps : public TTestOptionsParDefaut {
 protected:
  static void SetUpTestSuite() { ChargerLexiqueDuProgramme(); }
  // Conjuguer sets VerbeCourant through ConjuguerDemande. Every line function below reads from
  // that shared state.
  static void Conjuguer(const char* verbe, TVoix voix = vActive) {
    TDemandeConjugaison demande;
    demande.Verbe = verbe;
    demande.Voix = voix;
    ASSERT_EQ(ConjuguerDemande(demande), nullptr) << verbe;
  }
};

// One row per mood, for its linking word, and each voice's name.
TEST_F(AffichageTemps, Titres) {
  struct Cas {
    TTemps temps;
    TVoix voix;
    const char* titre;
  };
  // Each title is built as tense, then the mood's linking word ("de l'" or "du"), then the voice.
  const Cas cas[] = {
      {TpIndPre, vActive, "Présent de l'Indicatif à la voix active"},
      {TpIndFan, vPronominale, "Futur antérieur de l'Indicatif à la voix pronominale"},
      {TpSubPqp, vActive, "Plus-que-parfait du Subjonctif à la voix active"},
      {TpSubPre, vPassive, "Présent du Subjonctif à la voix passive"},
      {TpCndPf1, vPassive, "Passé 1re forme du Conditionnel à la voix passive"},
      {TpImpPas, vActive, "Passé de l'Impératif à la voix active"},
      {TpImpPre, vPronominale, "Présent de l'Impératif à la voix pronominale"},
      {TpInfPre, vActive, "Présent de l'Infinitif à la voix active"},
      {TpInfPas, vPassive, "Passé de l'Infinitif à la voix passive"},
      {TpParPre, vPronominale, "Présent du Participe à la voix pronominale"},
      {TpParPas, vActive, "Passé du Participe à la voix active"},
  };
  for (const Cas& c : cas) EXPECT_EQ(TitreTemps(c.temps, c.voix), c.titre);
}

// One row per tense button, in each mood's group, and letters that choose nothing.
TEST_F(AffichageTemps, TouchesDesGroupes) {
  struct Cas {
    TMode groupe;
    char touche;
    std::optional<TTemps> temps;
  };
  // The same letter picks a different tense in each group; for example, 'P' is each group's
  // present. Lower case 'p', and letters unused in a group, give no tense.
  const Cas cas[] = {
      {ModeInd, 'P', TpIndPre}, {ModeInd, 'M', TpIndImp}, {ModeInd, 'S', TpIndPsi}, {ModeInd, 'F', TpIndFsi},
      {ModeInd, 'C', TpIndPco}, {ModeInd, 'U', TpIndPqp}, {ModeInd, 'N', TpIndPan}, {ModeInd, 'A', TpIndFan},
      {ModeSub, 'P', TpSubPre}, {ModeSub, 'M', TpSubImp}, {ModeSub, 'A', TpSubPas}, {ModeSub, 'U', TpSubPqp},
      {ModeCnd, 'P', TpCndPre}, {ModeCnd, '1', TpCndPf1}, {ModeCnd, '2', TpCndPf2}, {ModeImp, 'P', TpImpPre},
      {ModeImp, 'A', TpImpPas}, {ModeInf, 'P', TpInfPre}, {ModeInf, 'A', TpInfPas}, {ModePar, 'P', TpParPre},
      {ModePar, 'A', TpParPas}, {ModeInd, '1', {}},       {ModeInd, 'p', {}},       {ModeSub, 'S', {}},
      {ModeSub, 'N', {}},       {ModeCnd, 'A', {}},       {ModeImp, 'M', {}},       {ModePar, 'X', {}},
  };
  // Each key is checked both ways: the key gives the tense, and the button of that tense reports
  // the same key.
  for (const Cas& c : cas) {
    EXPECT_EQ(TempsDeLaTouche(c.groupe, c.touche), c.temps) << c.groupe << " " << c.touche;
    for (const TBoutonTemps& b : BoutonsTemps)
      if (c.temps && b.Temps == *c.temps) {
        EXPECT_EQ(ToucheDuBouton(b), c.touche) << b.Nom;
      }
  }
  EXPECT_EQ(PresentDuMode(ModeCnd), TpCndPre);
  // The colour channels are read separately, so each assertion checks a single component.
  EXPECT_EQ(CouleurIndiceTemps(TpIndFan).Rouge, 255);
  EXPECT_EQ(CouleurIndiceTemps(TpSubPre).Vert, 102);
  EXPECT_EQ(CouleurIndiceTemps(TpSubPre).Bleu, 102);
  EXPECT_EQ(CouleurIndiceTemps(TpSubImp).Bleu, 204);
}

TEST_F(AffichageTemps, LignesEtOrdre) {
  // Each line is the padded pronoun column followed by the form, as in "j'    aime".
  Conjuguer("aimer");
  // The cells keep their column padding.
  EXPECT_EQ(LignesTemps(TpIndPre),
            (TLignes{"j'    aime", "tu    aimes", "il    aime", "nous  aimons", "vous  aimez", "ils   aiment"}));
  // With OrdrePronoms false, the order becomes je, tu, il, ils, nous, vous.
  OrdrePronoms = false;
  EXPECT_EQ(LignesTemps(TpIndPre),
            (TLignes{"j'    aime", "tu    aimes", "il    aime", "ils   aiment", "nous  aimons", "vous  aimez"}));
  // The imperative still keeps its cells at indexes 1, 3 and 4.
  EXPECT_EQ(LignesTemps(TpImpPre), (TLignes{"", "aime", "", "aimons", "aimez", ""}))
      << "the imperative keeps its order";
  // The hint index follows the same reordering, so index 3 is ils here.
  EXPECT_EQ(InfobullesLignes(TpIndPre, false)[3], "ils n'aiment pas");
  Conjuguer("pleuvoir");
  EXPECT_EQ(LignesTemps(TpImpPre), (TLignes{"Ce temps est inusité pour ce verbe.", "", "", "", "", ""}));
}

TEST_F(AffichageTemps, VariantesPouvoirEtClore) {
  Conjuguer("pouvoir");
  // In this window the variants are joined by "/" with no spaces, unlike the " /" used in the mood
  // window.
  EXPECT_TRUE(LignesTemps(TpIndPre)[0].ends_with("peux/puis"));
  EXPECT_EQ(InfobullesLignes(TpIndPre, false)[0], "je ne peux pas/ne puis pas");
  EXPECT_EQ(RemplirFormes(fNegative, TpIndPre, false)[0], "je ne peux pas/ne puis pas");
  EXPECT_EQ(RemplirFormes(fInterrogative, TpIndPre, false)[0], AvecInsecables("puis-je~?"));
  // Only the present has the "puis" variant; the imparfait line has none.
  EXPECT_FALSE(LignesTemps(TpIndImp)[0].ends_with("/puis"));

  // clore's record is reused under the infinitive "éclore" and inflected directly with
  // FlechirVerbe, bypassing ConjuguerDemande. Only that infinitive yields éclot/éclôt; clore
  // itself gives only clôt.
  TInfoVerbe clore;
  ChercherVerbe(clore, "clore");
  clore.Infinitif = "éclore";
  VerbeCourant = clore;
  VoixCourante = vActive;
  FlechirVerbe(VerbeCourant);
  // CompacterForme removes the column padding before the comparison.
  EXPECT_EQ(CompacterForme(LignesTemps(TpIndPre)[2]), "il éclot /il éclôt");
  EXPECT_EQ(RemplirFormes(fInterrogative, TpIndPre, false)[2], AvecInsecables("éclot-il~? /éclôt-il~?"));
  Conjuguer("clore");
  EXPECT_EQ(CompacterForme(LignesTemps(TpIndPre)[2]), "il clôt") << "clore itself has only clôt";

  Conjuguer("vouloir");
  EXPECT_EQ(LignesTemps(TpImpPre), (TLignes{"", "veux/veuille", "", "voulons/veuillons", "voulez/veuillez", ""}));
  EXPECT_EQ(RemplirFormes(fNegative, TpImpPre, false)[4], "ne voulez pas/ne veuillez pas");
  EXPECT_EQ(InfobullesLignes(TpImpPre, false)[1], "ne veux pas/ne veuille pas");
  // The subjunctive of vouloir, and its pronominal imperative, have no variant.
  EXPECT_EQ(LignesTemps(TpSubPre)[0].find('/'), std::string::npos);
  Conjuguer("vouloir", vPronominale);
  EXPECT_EQ(LignesTemps(TpImpPre)[1].find('/'), std::string::npos) << "only the active voice has the usual forms";
}

TEST_F(AffichageTemps, FormesDePhrase) {
  Conjuguer("laver", vPronominale);
  // In a compound tense, ne…pas wraps the reflexive pronoun and the auxiliary, and the participle
  // agrees in the plural.
  EXPECT_EQ(RemplirFormes(fNegative, TpIndPco, false),
            (TLignes{"je ne me suis pas lavé", "tu ne t'es pas lavé", "il ne s'est pas lavé",
                     "nous ne nous sommes pas lavés", "vous ne vous êtes pas lavés", "ils ne se sont pas lavés"}));
  EXPECT_EQ(RemplirFormes(fInterrogative, TpSubPre, false),
            (TLignes{"Inusitée pour ce mode et ce temps.", "", "", "", "", ""}));
  EXPECT_EQ(RemplirFormes(fNegative, TpSubPre, false)[0], "que je ne me lave pas");
  OrdrePronoms = false;
  EXPECT_EQ(RemplirFormes(fInterronegative, TpIndPre, false)[3], AvecInsecables("ne se lavent-ils pas~?"));
  Conjuguer("pleuvoir");
  EXPECT_EQ(RemplirFormes(fNegative, TpImpPre, false)[0], "Ce temps est inusité pour ce verbe.");
  // FenetreForme gives each form window its title and its function-key number.
  EXPECT_STREQ(FenetreForme(fInterrogative).Titre, "Forme interrogative");
  EXPECT_EQ(FenetreForme(fInterronegative).ToucheF, 9);
}

}  // namespace
