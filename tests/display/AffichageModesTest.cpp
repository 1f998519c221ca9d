// The mood and global windows' texts: boxes by mood, memo lines in both orders, the
// alternative spellings by form, the packed imperative and participle, hints and status.
#include "display/AffichageModes.h"

#include <gtest/gtest.h>

#include "conjugation/ChoixVerbe.h"
#include "conjugation/DataCnj.h"
#include "tests/support/Insecables.h"
#include "tests/support/Lexique.h"
#include "tests/support/OptionsParDefaut.h"

namespace {

// The options come from TTestOptionsParDefaut, and the lexicon is loaded once for the whole suite.
class AffichageModes : public TTestOptionsParDefaut {
 protected:
  static void SetUpTestSuite() { ChargerLexiqueDuProgramme(); }
  // The copy in the form, as the windows build it after a conjugation.
  void Construire(const char* verbe, TForme forme, TVoix voix = vActive) {
    TDemandeConjugaison demande;
    demande.Verbe = verbe;
    demande.Voix = voix;
    ASSERT_EQ(ConjuguerDemande(demande), nullptr) << verbe;
    // FormeAffichee is set before Construire runs, alongside the elision flag passed through
    // `data`.
    FormeAffichee = forme;
    // TDataCnj writes into copie_, so each call to Construire overwrites the forms built by the
    // previous one.
    TDataCnj data(copie_);
    data.ElisionVerbe = ElisionDuVerbe(VerbeCourant);
    data.Construire(forme);
  }
  // The built copy of the conjugation is shared by each test's calls to LignesGlobales, LignesMemo
  // and IndiceInfinitif.
  tTableVbCnj copie_;
};

TEST_F(AffichageModes, BoitesParMode) {
  // Counts the boxes a mood shows, taking only the Memos slots that hold a value.
  auto nombre = [](const TModeAffiche& m) {
    return std::count_if(m.Memos.begin(), m.Memos.end(), [](auto t) { return t.has_value(); });
  };
  // The expected counts per mood index are 8, 4, 3, 2, 2 and 2. These match the tense counts per
  // group tested in AffichageTempsTest: indicative 8, subjunctive 4, conditional 3, then two each.
  const int attendus[NbModes] = {8, 4, 3, 2, 2, 2};
  for (int m = 0; m < NbModes; ++m) {
    EXPECT_EQ(nombre(ModesAffiches[m]), attendus[m]) << m;
    EXPECT_TRUE(ModesAffiches[m].Memos[0] && ModesAffiches[m].Memos[1]) << "gpTemps1 and gpTemps5 always show";
  }
  // BoiteDuMemo maps a memo index to a box index. For example, memo 3 goes to box 5, whose legend
  // is "Plus-que-parfait".
  EXPECT_EQ(BoiteDuMemo(0), 0);
  EXPECT_EQ(BoiteDuMemo(1), 4);
  EXPECT_EQ(BoiteDuMemo(3), 5);
  EXPECT_EQ(BoiteDuMemo(6), 3);
  EXPECT_EQ(LegendesBoitesMode[BoiteDuMemo(3)], std::string("Plus-que-parfait"));
}

TEST_F(AffichageModes, ImperatifEtParticipeGlobaux) {
  Construire("aimer", fAffirmative);
  // The imperative packs its three persons into the first three lines. The past participle lists
  // its four agreements and then "ayant aimé".
  EXPECT_EQ(LignesGlobales(copie_, TpImpPre), (TLignesMemo{"aime", "aimons", "aimez", "", "", ""}));
  EXPECT_EQ(LignesGlobales(copie_, TpParPas), (TLignesMemo{"aimé", "aimée", "aimés", "aimées", "ayant aimé", ""}));
  OrdrePronoms = false;
  EXPECT_EQ(LignesGlobales(copie_, TpIndPre)[3], "ils aiment");
  EXPECT_EQ(LignesGlobales(copie_, TpImpPas)[0], "aie aimé");
  // The negative form wraps the imperative in ne…pas and elides "ne" before a vowel.
  Construire("aimer", fNegative);
  EXPECT_EQ(LignesGlobales(copie_, TpImpPre)[0], "n'aime pas");
}

TEST_F(AffichageModes, VariantesParForme) {
  struct Cas {
    TForme forme;
    const char* ligne;
  };
  // The alternative spellings are joined by " /" in each form. The interrogative line keeps only
  // the "puis" spelling.
  const Cas cas[] = {
      {fAffirmative, "je peux /je puis"},
      {fNegative, "je ne peux pas /je ne puis pas"},
      {fInterrogative, "puis-je~?"},
  };
  for (const Cas& c : cas) {
    Construire("pouvoir", c.forme);
    EXPECT_EQ(LignesGlobales(copie_, TpIndPre)[0], AvecInsecables(c.ligne)) << c.forme;
  }
  Construire("vouloir", fAffirmative);
  EXPECT_EQ(LignesGlobales(copie_, TpImpPre),
            (TLignesMemo{"veux /veuille", "voulons /veuillons", "voulez /veuillez", "", "", ""}));
  Construire("vouloir", fNegative);
  EXPECT_EQ(LignesGlobales(copie_, TpImpPre)[2], "ne voulez pas /ne veuillez pas");
  // The subjunctive has no interrogative form, so only a message line is shown.
  Construire("aimer", fInterrogative);
  EXPECT_EQ(LignesGlobales(copie_, TpSubPre), (TLignesMemo{"Inusitée pour ce mode et ce temps.", "", "", "", "", ""}));
}

TEST_F(AffichageModes, IndicesInfinitifEtStatut) {
  Construire("aimer", fAffirmative, vPassive);
  // The passive infinitive hint lists the four agreements of "être aimé", one per line.
  EXPECT_EQ(IndiceInfinitif(LignesMemo(copie_, TpInfPre), TpInfPre, vPassive),
            "être aimé\nêtre aimée\nêtre aimés\nêtre aimées");
  Construire("laver", fAffirmative, vPronominale);
  // The pronominal present infinitive gives no hint. The past infinitive lists four agreements,
  // and its plural ones use "nous".
  EXPECT_EQ(IndiceInfinitif(LignesMemo(copie_, TpInfPre), TpInfPre, vPronominale), "");
  EXPECT_EQ(IndiceInfinitif(LignesMemo(copie_, TpInfPas), TpInfPas, vPronominale),
            "s'être lavé\ns'être lavée\nnous être lavés\nnous être lavées");
  // TextesStatut returns four texts, each starting with a space: voice, mood, form and gender. The
  // voice is the one from the last Construire call, which is pronominal here.
  EXPECT_EQ(TextesStatut(ModeSub), (std::array<std::string, 4>{" Voix pronominale", " Mode subjonctif",
                                                               " Forme affirmative", " Genre masculin"}));
  // GenrePronom 3 is shown as feminine in the status.
  GenrePronom = 3;
  FormeAffichee = fInterronegative;
  EXPECT_EQ(TextesStatut(ModeImp)[1], " Mode impératif");
  EXPECT_EQ(TextesStatut(ModeImp)[2], " Forme interronégative");
  EXPECT_EQ(TextesStatut(ModeImp)[3], " Genre féminin");
}

}  // namespace
