// The options window's data: the model tables, the list of a tab under the frequency filter,
// the consistency of the mood and tense boxes, the page checks and the validation.
#include <gtest/gtest.h>

#include "base/Orthographe.h"
#include "exercises/ChoixOptions.h"
#include "tests/support/Exercices.h"

namespace {

using ChoixOptions = TTestExercice;

// Collects each row's model number in row order, so a whole list can be compared by models.
std::vector<int> ModelesDesLignes(const std::vector<TLigneListeModeles>& lignes) {
  std::vector<int> modeles;
  for (const TLigneListeModeles& l : lignes) modeles.push_back(l.Donnees.ModeleNo);
  return modeles;
}

// Every row parses, and the rows offer exactly the models of the classify defaults.
TEST_F(ChoixOptions, TablesDesModeles) {
  // A parsed row gives the verb, its characteristics, the model number, the level and the state:
  // row 2 of the third group is aller, model 25, level -1, state 1.
  const TNodeDataOpt aller = AnalyserLigneModele(ModelesTroisiemeGroupe[2]);
  EXPECT_EQ(aller.VerbeType, "aller");
  EXPECT_EQ(aller.Caracteristiques, "plusieurs bases\u00A0: v-/all-/ir-/aill-");
  EXPECT_EQ(aller.ModeleNo, 25);
  EXPECT_EQ(aller.Niveau, -1);
  EXPECT_EQ(aller.Etat, 1);
  const TNodeDataOpt douloir = AnalyserLigneModele(ModelesTroisiemeGroupe.back());
  EXPECT_EQ(douloir.ModeleNo, 111);
  EXPECT_EQ(AnalyserLigneModele(ModelesTroisiemeGroupe[83]).VerbeType, "se douloir");
  // The leading space of the characteristics is kept as it is in the table.
  EXPECT_EQ(AnalyserLigneModele(ModelesPremierGroupe[0]).Caracteristiques, " alternance é/è");

  const TParamTest classer = ParamTestParDefaut(otCl), identifier = ParamTestParDefaut(otId);
  const std::array<const TGrpVerbSet*, 3> ensembles = {&classer.ModelesChoisis1, &classer.ModelesChoisis2,
                                                       &classer.ModelesChoisis3};
  for (int g = 1; g <= 3; ++g) {
    TGrpVerbSet lus;
    int precedent = -1;
    // Model numbers must rise strictly within a group, and the set read must equal the classify
    // defaults once 24 is taken out.
    for (std::string_view ligne : LignesDuGroupe(g, otCl)) {
      const int m = AnalyserLigneModele(ligne).ModeleNo;
      EXPECT_GT(m, precedent) << ligne;
      precedent = m;
      lus.Inclure(m);
    }
    TGrpVerbSet defauts = *ensembles[static_cast<std::size_t>(g - 1)];
    defauts.Exclure(24);  // in the defaults, but no row offers it
    EXPECT_EQ(lus, defauts) << g;
  }
  const std::vector<std::string_view> troisieme = LignesDuGroupe(3, otCn);
  ASSERT_EQ(troisieme.size(), 73u);
  EXPECT_EQ(AnalyserLigneModele(troisieme.back()).VerbeType, "repaitre");
  TGrpVerbSet lus;
  // The 73 conjugate rows of the third group give exactly the identify defaults' third-group set.
  for (std::string_view ligne : troisieme) lus.Inclure(AnalyserLigneModele(ligne).ModeleNo);
  EXPECT_EQ(lus, identifier.ModelesChoisis3);
}

TEST_F(ChoixOptions, OuvertureParExercice) {
  const TEtatOptions accorder(otAc);
  EXPECT_EQ(accorder.Titre, "Options accorder");
  EXPECT_EQ(accorder.ControlePersonnes, cpPronoms);
  EXPECT_EQ(accorder.PronomDisjoint, 6);
  // Indicatif is checked and visible but inactive. The other moods and compound boxes 4 to 6 are
  // all hidden.
  EXPECT_TRUE(accorder.Modes[ModeInd].Cochee && !accorder.Modes[ModeInd].Active && accorder.Modes[ModeInd].Visible);
  for (TMode m : {ModeSub, ModeCnd, ModeImp, ModeInf, ModePar})
    EXPECT_FALSE(accorder.Modes[m].Visible || accorder.Modes[m].Cochee || accorder.Modes[m].Active) << int(m);
  for (int b : {4, 5, 6}) EXPECT_FALSE(accorder.TempsComposes[static_cast<std::size_t>(b)].Visible) << b;
  EXPECT_EQ(accorder.ContexteAideFenetre(), 81);
  EXPECT_EQ(accorder.ContexteAidePage(), 74);

  const TEtatOptions conjuguer(otCn);
  EXPECT_FALSE(conjuguer.Modes[ModeInf].Visible);
  EXPECT_EQ(conjuguer.Personnes, (std::array<bool, 6>{true, true, true, true, true, true}));
  EXPECT_EQ(conjuguer.ControlePersonnes, cpCases);
  const TEtatOptions identifier(otId);
  // Identify shows and checks Infinitif, while conjugate hides it. Classify has no mood, tense and
  // person pages.
  EXPECT_TRUE(identifier.Modes[ModeInf].Visible && identifier.Modes[ModeInf].Cochee);
  EXPECT_FALSE(identifier.UneSeulePersonne);
  EXPECT_FALSE(TEtatOptions(otCl).PagesModeTempsPersonne);
}

// Opening and validating unchanged options stores VerbesModifies = false.
TEST_F(ChoixOptions, ValiderSansChangement) {
  for (TOptionTest t : {otId, otCn, otCl, otAc}) {
    // Each exercise's stored options are reset to their defaults first, so the state opened next
    // starts from them.
    ParamTestDe(t) = ParamTestParDefaut(t);
    TEtatOptions premiere(t);
    EXPECT_EQ(premiere.Valider(), "");
    EXPECT_FALSE(ParamTestDe(t).VerbesModifies) << "the plain defaults, with a model without verbs";
  }
  // After the adjustment to the lexicon, validating unchanged options must store the same
  // parameters, apart from VerbesModifies being false.
  AjusterOptionsAuLexique();
  for (TOptionTest t : {otId, otCn, otCl, otAc}) {
    const TParamTest avant = ParamTestDe(t);
    TEtatOptions etat(t);
    EXPECT_EQ(etat.Valider(), "") << int(t);
    EXPECT_FALSE(ParamTestDe(t).VerbesModifies) << int(t);
    TParamTest attendu = avant;
    attendu.VerbesModifies = false;
    EXPECT_EQ(ParamTestDe(t), attendu) << int(t);
  }
  TEtatOptions etat(otCn);
  // Requiring list 2 is a real change: VerbesModifies turns true and the requirement is stored as
  // FreqDuboisBuyse.
  etat.ChangerFrequence(2, efRequise);
  EXPECT_EQ(etat.Valider(), "");
  EXPECT_TRUE(ParamTestConjuguer.VerbesModifies);
  EXPECT_EQ(ParamTestConjuguer.FrequenceRequise, FreqDuboisBuyse);
}

// No verb of the lexicon is in the Dictionnaire fondamental.
TEST_F(ChoixOptions, AucunVerbeSousLesFrequences) {
  TEtatOptions etat(otId);
  // With all three lists required no verb is left, so both Valider and leaving the page give the
  // same message.
  for (int l = 0; l < 3; ++l) etat.ChangerFrequence(l, efRequise);
  EXPECT_EQ(etat.Valider(), "Il n'y a pas de verbes correspondant aux options choisies.");
  EXPECT_EQ(etat.ChangerPage(poGroupe), "Il n'y a pas de verbes correspondant aux options choisies.");
  // The page stays poFrequence when the change is refused.
  EXPECT_EQ(etat.Page, poFrequence);
  EXPECT_EQ(ParamTestIdentifier, ParamTestParDefaut(otId)) << "nothing stored";
}

// A model whose verbs all fail the filter leaves the list and the set; the rows below it
// check exactly their own models.
TEST_F(ChoixOptions, ListeSousLeFiltre) {
  TEtatOptions etat(otCn);
  etat.ChangerFrequence(2, efRequise);  // Dubois-Buyse
  // Leaving the frequency page with the filter in place rebuilds the group list under it.
  ASSERT_EQ(etat.ChangerPage(poGroupe), "");
  const std::vector<int> modeles = ModelesDesLignes(etat.Lignes);
  ASSERT_GE(modeles.size(), 4u);
  EXPECT_EQ(modeles[2], 224);
  // Model 225 has no verb left under the filter, so its row is gone and it is also removed from
  // the chosen set.
  EXPECT_EQ(modeles[3], 226) << "disséquer (225) has no verb in the list";
  EXPECT_FALSE(etat.EnCours.ModelesChoisis1.Contient(225));
  for (const TLigneListeModeles& l : etat.Lignes) {
    EXPECT_GT(l.Donnees.NbVerbes, 0);
    // Every row keeps at least one verb, and its count is written in 6 characters.
    EXPECT_EQ(l.Nombre.size(), 6u);
  }
  etat.CocherTout(false);
  EXPECT_TRUE(etat.GroupeVide(0));
  // Checking row 3 chooses model 226, the model on that row, not a model derived from the row's
  // position.
  etat.CocherModele(3, true);
  TGrpVerbSet attendu;
  attendu.Inclure(226);
  EXPECT_EQ(etat.EnCours.ModelesChoisis1, attendu);
  EXPECT_FALSE(etat.GroupeVide(0));
  etat.ChoisirOnglet(2);
  EXPECT_EQ(etat.Lignes.front().Verbe, "aller") << "avoir and être are in no Dubois-Buyse list";
  // The count is right-aligned: 1 verb gives five spaces and the digit.
  EXPECT_EQ(etat.Lignes.front().Nombre, "     1");
  EXPECT_EQ(etat.Lignes.front().Caracteristiques, "plusieurs bases\u00A0: v-/all-/ir-/aill-");
  EXPECT_EQ(etat.Lignes[1].Caracteristiques, "alternance -ien-/-en-");
}

TEST_F(ChoixOptions, NouvelleOrthographeDansLaListe) {
  // A fresh classify state is built on each call, so the current NouvelleOrthographe is read. A
  // model with no row counts 0.
  auto nombre = [](int modele) {
    TEtatOptions etat(otCl);
    for (const TLigneListeModeles& l : etat.Lignes)
      if (l.Donnees.ModeleNo == modele) return l.Donnees.NbVerbes;
    return 0;
  };
  const int geler = nombre(251), appeler = nombre(250);
  NouvelleOrthographe = true;
  EXPECT_GT(nombre(251), geler);
  // Under the new spelling, model 251 gains exactly as many verbs as model 250 loses.
  EXPECT_EQ(nombre(251) - geler, appeler - nombre(250));
}

TEST_F(ChoixOptions, ClasserDemandeDeuxGroupes) {
  TEtatOptions etat(otCl);
  for (int onglet : {1, 2}) {
    etat.ChoisirOnglet(onglet);
    etat.CocherTout(false);
    EXPECT_TRUE(etat.GroupeVide(onglet));
  }
  // With two of the three groups empty, Valider refuses.
  EXPECT_EQ(etat.Valider(), "Vous devez choisir au moins deux groupes.");
  EXPECT_EQ(etat.ChangerPage(poFrequence), "");  // the Fréquence page was current
  EXPECT_EQ(etat.ChangerPage(poGroupe), "");
  // The group check runs when the group page is left: reaching it gives "", and leaving it gives
  // the message.
  EXPECT_EQ(etat.ChangerPage(poFrequence), "Vous devez choisir au moins deux groupes.");
}

TEST_F(ChoixOptions, CoherenceDesModesEtDesTemps) {
  TEtatOptions etat(otCn);
  // Unchecking Indicatif disables the tenses only it uses. Imparfait and Plus-que-parfait stay
  // because Subjonctif is still checked.
  etat.CocherMode(ModeInd, false);
  for (int b : {2, 3})
    EXPECT_FALSE(etat.TempsSimples[static_cast<std::size_t>(b)].Active ||
                 etat.TempsSimples[static_cast<std::size_t>(b)].Cochee)
        << b;
  for (int b : {0, 2, 3})
    EXPECT_FALSE(etat.TempsComposes[static_cast<std::size_t>(b)].Active ||
                 etat.TempsComposes[static_cast<std::size_t>(b)].Cochee)
        << b;
  EXPECT_TRUE(etat.TempsSimples[1].Active && etat.TempsSimples[1].Cochee) << "Imparfait, while Subjonctif is checked";
  EXPECT_TRUE(etat.TempsComposes[1].Active && etat.TempsComposes[1].Cochee) << "Plus-que-parfait";
  etat.CocherMode(ModeSub, false);
  EXPECT_FALSE(etat.TempsSimples[1].Active || etat.TempsSimples[1].Cochee);
  // Compound box 6 stays active while Impératif is checked.
  EXPECT_TRUE(etat.TempsComposes[6].Active) << "Passé, while Impératif is checked";

  // Conditionnel loses its last tenses.
  TEtatOptions cnd(otId);
  cnd.CocherTempsSimple(0, false);
  EXPECT_TRUE(cnd.Modes[ModeCnd].Cochee);
  cnd.CocherTempsCompose(4, false);
  EXPECT_TRUE(cnd.Modes[ModeCnd].Cochee);
  cnd.CocherTempsCompose(5, false);
  // Conditionnel unchecks only when simple box 0 and compound boxes 4 and 5 are all cleared.
  // Indicatif and Subjonctif keep other tenses.
  EXPECT_FALSE(cnd.Modes[ModeCnd].Cochee);
  EXPECT_TRUE(cnd.Modes[ModeInd].Cochee && cnd.Modes[ModeSub].Cochee);
  cnd.CocherTempsCompose(6, false);  // Passé: Impératif, Infinitif, Participe have nothing left
  for (TMode m : {ModeImp, ModeInf, ModePar}) EXPECT_FALSE(cnd.Modes[m].Cochee) << int(m);
  EXPECT_TRUE(cnd.Modes[ModeSub].Cochee) << "Imparfait and Plus-que-parfait are left";

  // No mood left: Présent is disabled.
  TEtatOptions aucun(otCn);
  for (TMode m : {ModeInd, ModeSub, ModeCnd, ModeImp}) aucun.CocherMode(m, false);
  // With no mood checked, the Présent box is disabled and unchecked.
  EXPECT_FALSE(aucun.TempsSimples[0].Active || aucun.TempsSimples[0].Cochee);
  EXPECT_EQ(aucun.ChangerPage(poPersonne), "");  // the Fréquence page was current
  EXPECT_EQ(aucun.ChangerPage(poModeTemps), "");
  // The mood check runs when the mode and tense page is left.
  EXPECT_EQ(aucun.ChangerPage(poPersonne), "Vous devez choisir au moins un mode.");
}

TEST_F(ChoixOptions, PersonnesEtImperatif) {
  TEtatOptions etat(otCn);
  for (TMode m : {ModeInd, ModeSub, ModeCnd}) etat.CocherMode(m, false);
  etat.Personnes = {true, false, true, false, false, true};
  // With only Impératif checked, the persons je, il and ils are refused with rsmessmodepersonne.
  // Adding tu lets validation pass.
  EXPECT_EQ(etat.Valider(), rsmessmodepersonne);
  etat.Personnes[pTu] = true;
  EXPECT_EQ(etat.Valider(), "");
  EXPECT_EQ(ParamTestConjuguer.Modes, 1u << ModeImp);
  // Bit i stands for person i: je, tu, il and ils give bits 0, 1, 2 and 5.
  EXPECT_EQ(ParamTestConjuguer.PersonnesTest, 0b100111);
  EXPECT_EQ(ParamTestConjuguer.TempsSimplesTest, 1u);
  EXPECT_EQ(ParamTestConjuguer.TempsComposesTest, 1u << 6);

  TEtatOptions vide(otCn);
  vide.Personnes = {};
  EXPECT_EQ(vide.Valider(), "Vous devez choisir au moins une personne.");

  TEtatOptions identifier(otId);
  // UneSeulePersonne stores opOnePers, and PronomDisjoint 1 stores opSingPers.
  identifier.UneSeulePersonne = true;
  EXPECT_EQ(identifier.Valider(), "");
  EXPECT_EQ(ParamTestIdentifier.OptionPersonne, opOnePers);
  TEtatOptions accorder(otAc);
  accorder.PronomDisjoint = 1;
  EXPECT_EQ(accorder.Valider(), "");
  EXPECT_EQ(ParamTestAccorder.OptionPersonne, opSingPers);
  EXPECT_EQ(ParamTestAccorder.Modes, 1u << ModeInd);
  // Agreement stores only Indicatif, with the four lowest compound bits set.
  EXPECT_EQ(ParamTestAccorder.TempsComposesTest, 0x0Fu);
}

TEST_F(ChoixOptions, ContextesDAide) {
  TEtatOptions etat(otId);
  const std::pair<TPageOptions, int> pages[] = {{poGroupe, 46}, {poModeTemps, 57}, {poPersonne, 48}, {poFrequence, 74}};
  // Each page must be reachable without a message before its help context is read.
  for (auto [page, contexte] : pages) {
    ASSERT_EQ(etat.ChangerPage(page), "");
    EXPECT_EQ(etat.ContexteAidePage(), contexte);
  }
}

}  // namespace
