// Categories: binding order of the enumerations, labels, pure functions, exit statuses.
#include <gtest/gtest.h>

#include "base/Categories.h"
#include "base/Libelles.h"

// Fixes the values of boundary enumerators, so inserting or reordering one fails here. For
// example, TpInfPas = 10 to TpCndPf2 = 20 are the compound tenses that TousTempsComposes holds.
TEST(Categories, OrdinauxContraignants) {
  EXPECT_EQ(TpCndPf2, 20);
  EXPECT_EQ(TpInfPas, 10);
  EXPECT_EQ(pIls, 5);
  EXPECT_EQ(apInvarComp, 3);
  EXPECT_EQ(tlbPf2, 10);
  EXPECT_EQ(trVide, 4);
  EXPECT_EQ(anJamais, 4);
  EXPECT_EQ(PrRef_nul, 3);
}

TEST(Categories, ModesEtTemps) {
  struct Cas {
    TTemps temps;
    TMode mode;
    bool personnel;
    bool simple;
  };
  const Cas cas[] = {
      {TpInfPre, ModeInf, false, true},  {TpParPre, ModePar, false, true}, {TpImpPre, ModeImp, true, true},
      {TpIndPre, ModeInd, true, true},   {TpCndPre, ModeCnd, true, true},  {TpInfPas, ModeInf, false, false},
      {TpParPas, ModePar, false, false}, {TpSubPqp, ModeSub, true, false}, {TpCndPf2, ModeCnd, true, false},
  };
  for (const Cas& c : cas) {
    // The trace names the mode and the tense, so a failure shows which row broke.
    SCOPED_TRACE(LibellesModeTemps[c.temps].Mode + " " + LibellesModeTemps[c.temps].Temps);
    EXPECT_EQ(ModeDuTemps(c.temps), c.mode);
    EXPECT_EQ(EstTempsPersonnel(c.temps), c.personnel);
    EXPECT_EQ(EstTempsSimple(c.temps), c.simple);
    EXPECT_EQ(EstTempsCompose(c.temps), !c.simple);
  }
  // Each simple tense has a compound tense in the same mode.
  for (int t = 0; t < NbTempsSimples; ++t) {
    const TTemps compose = TempsComposeDe(static_cast<TTemps>(t));
    EXPECT_EQ(ModeDuTemps(compose), ModeDuTemps(static_cast<TTemps>(t)));
  }
}

TEST(Categories, Personnes) {
  EXPECT_TRUE(EstPersonneSinguliere(pIl));
  EXPECT_FALSE(EstPersonneSinguliere(pNous));
  EXPECT_TRUE(EstTroisiemePersonne(pIls));
  EXPECT_FALSE(EstTroisiemePersonne(pVous));
  // TextePersonne and PersonneDuTexte are inverse for each person.
  for (int p = 0; p < NbPersonnes; ++p) EXPECT_EQ(PersonneDuTexte(TextePersonne(static_cast<TPersonne>(p))), p);
  EXPECT_EQ(TextePersonne(pNous), "1re personne du pluriel");
}

TEST(Categories, GroupesDesModeles) {
  struct Cas {
    int modele;
    int groupe;
  };
  // The spot checks give models 1–2 group 3, 6–19 group 1, 20–24 group 2, 25–111 group 3, and
  // 210–255 group 1.
  const Cas cas[] = {{1, 3},  {2, 3},   {6, 1},   {19, 1},  {20, 2},  {24, 2},
                     {25, 3}, {111, 3}, {210, 1}, {220, 1}, {224, 1}, {255, 1}};
  for (const Cas& c : cas) EXPECT_EQ(GroupeDuModele(c.modele), c.groupe) << "modèle " << c.modele;
  // Model 215 has no group (GroupeDuModele exits with 100), yet the range test still counts it.
  EXPECT_TRUE(EstModelePremierGroupe(215));  // the range, not the group set
  EXPECT_FALSE(EstModelePremierGroupe(20));
}

TEST(CategoriesMort, ModeleSansGroupe) {
  // EXPECT_EXIT runs the call in a child process; a model without a group ends the program with
  // status 100.
  for (int modele : {0, 3, 5, 112, 215, 221, 223})
    EXPECT_EXIT(GroupeDuModele(modele), testing::ExitedWithCode(100), "") << modele;
}

TEST(Categories, TempsDuLibelle) {
  // The labels match without regard to case, including accented capitals.
  EXPECT_EQ(TempsDuLibelle("indicatif", "passé composé"), TpIndPco);
  EXPECT_EQ(TempsDuLibelle("Conditionnel", "Passé 2e forme"), TpCndPf2);
  EXPECT_EQ(TempsDuLibelle("IMPÉRATIF", "PRÉSENT"), TpImpPre);
  EXPECT_EQ(TempsDuLibelle("subjonctif", "plus-que-parfait"), TpSubPqp);
}

TEST(CategoriesMort, LibellesInconnus) {
  // Each malformed text gives its own exit status: 22 for a tense its mode lacks, and 26, 27 or 29
  // for a person text, depending on the part that fails.
  EXPECT_EXIT(TempsDuLibelle("Impératif", "Futur simple"), testing::ExitedWithCode(22), "");
  EXPECT_EXIT(PersonneDuTexte("4° personne du singulier"), testing::ExitedWithCode(26), "");
  EXPECT_EXIT(PersonneDuTexte(""), testing::ExitedWithCode(26), "");
  EXPECT_EXIT(PersonneDuTexte("1re personne"), testing::ExitedWithCode(27), "");
  EXPECT_EXIT(PersonneDuTexte("3e personne du duel"), testing::ExitedWithCode(29), "");
}

TEST(Categories, AccordEtGenre) {
  const std::pair<TAccordParPas, bool> variables[] = {
      {apInvarPar, false}, {apVarComp, true}, {apVarCompIrr, true}, {apInvarComp, false}};
  for (const auto& [accord, variable] : variables) {
    EXPECT_EQ(EstParPasVariable(accord), variable) << static_cast<int>(accord);
    EXPECT_EQ(EstParPasInvariable(accord), !variable) << static_cast<int>(accord);
  }
  EXPECT_EQ(GenreDeGenreNombre(gnMasPlu), 0);
  EXPECT_EQ(GenreDeGenreNombre(gnFemSing), 1);
}

TEST(Categories, Libelles) {
  EXPECT_EQ(LibellesTemps[tlbPf1], "Passé 1re forme");
  EXPECT_EQ(LibellesFormes[fInterronegative], "interronégative");
  EXPECT_EQ(EntetesVoix[vPronominale], "Pronominal :");
  EXPECT_EQ(MotsNegation[anGuere], "guère ");
  EXPECT_EQ(NombresEnLettres[9], "dix");
  // NombreEnLettres with true writes small numbers as words, and MarquePluriel adds the plural
  // mark from 2 on; 11 stays in digits.
  EXPECT_EQ(NombreEnLettres(1, true) + " erreur" + MarquePluriel(1), "une erreur");
  EXPECT_EQ(NombreEnLettres(2, true) + " erreur" + MarquePluriel(2), "deux erreurs");
  EXPECT_EQ(NombreEnLettres(11), "11");
  EXPECT_EQ(LibellesGenres[gMasFem], "");
}

TEST(Categories, Ensembles) {
  TPersonneSet s{pIl, pIls};
  EXPECT_TRUE(s.Contient(pIls));
  EXPECT_FALSE(s.Contient(pJe));
  s.Exclure(pIl);
  EXPECT_EQ(s.Bits(), 1u << pIls);
  // 0x1FFC00 sets bits 10 to 20, the eleven compound tenses from TpInfPas to TpCndPf2.
  EXPECT_EQ(TousTempsComposes.Bits(), 0x1FFC00u);
  EXPECT_TRUE(ModelesGroupe3.Contient(2));
  EXPECT_FALSE(ModelesGroupe1.Contient(221));
}
