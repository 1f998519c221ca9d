// The exercise options: the checks of a record with their messages, the records that suit
// their exercise, and the defaults fitted to the lexicon.
#include <gtest/gtest.h>

#include "exercises/OptionsExercice.h"
#include "tests/support/Exercices.h"

namespace {

using OptionsExercice = TTestExercice;

TEST_F(OptionsExercice, MessagesDesVerifications) {
  struct Cas {
    const char* nom;
    TOptionTest test;
    void (*modifier)(TParamTest&);
    const char* message;
  };
  // Each case changes one exercise's default record and expects the first failing check's message.
  // Classify needs two groups, while identify needs only one.
  const Cas cas[] = {
      {"classer, un groupe", otCl, [](TParamTest& p) { p.ModelesChoisis2 = p.ModelesChoisis3 = {}; },
       "Vous devez choisir au moins deux groupes."},
      {"classer, deux groupes", otCl, [](TParamTest& p) { p.ModelesChoisis2 = {}; }, ""},
      {"identifier, aucun modèle", otId,
       [](TParamTest& p) { p.ModelesChoisis1 = p.ModelesChoisis2 = p.ModelesChoisis3 = {}; },
       "Vous devez choisir au moins un groupe."},
      {"aucun mode", otId, [](TParamTest& p) { p.Modes = 0; }, "Vous devez choisir au moins un mode."},
      {"aucun temps", otCn, [](TParamTest& p) { p.TempsSimplesTest = p.TempsComposesTest = 0; },
       "Vous devez choisir au moins un temps."},
      {"accorder sans temps", otAc, [](TParamTest& p) { p.TempsSimplesTest = p.TempsComposesTest = 0; },
       "Vous devez choisir au moins un temps."},
      {"aucune personne", otCn, [](TParamTest& p) { p.PersonnesTest = 0; },
       "Vous devez choisir au moins une personne."},
      {"indicatif sans temps", otCn,
       [](TParamTest& p) {
         // Only Passé 1re forme is kept, so the conditional has a tense and the indicative has
         // none.
         p.Modes = 1u << ModeInd | 1u << ModeCnd;
         p.TempsSimplesTest = 0;
         p.TempsComposesTest = 1u << 4;  // Passé 1re forme
       },
       "Indicatif sélectionné, mais vous n'avez pas choisi de temps lui correspondant."},
      {"le dernier mode nommé", otId,
       [](TParamTest& p) {
         // Both indicative and subjunctive lack a tense here, and the message names the
         // subjunctive, the later of the two.
         p.Modes = 1u << ModeInd | 1u << ModeSub | 1u << ModeCnd;
         p.TempsSimplesTest = 0;
         p.TempsComposesTest = 1u << 5;  // Passé 2e forme
       },
       "Subjonctif sélectionné, mais vous n'avez pas choisi de temps lui correspondant."},
      {"participe sans temps", otId,
       [](TParamTest& p) {
         // Only the indicative gets a tense, so the participle is the mode named.
         p.Modes = 1u << ModeInd | 1u << ModePar;
         p.TempsSimplesTest = 1u << 2;
         p.TempsComposesTest = 0;
       },
       "Participe sélectionné, mais vous n'avez pas choisi de temps lui correspondant."},
      {"impératif sans tu, nous, vous", otCn,
       [](TParamTest& p) {
         p.Modes = 1u << ModeImp;
         // With tu, nous and vous all excluded, the message lists the three imperative persons;
         // keeping tu alone is enough to pass.
         p.PersonnesTest = 1u << pJe | 1u << pIl | 1u << pIls;
       },
       "Vous avez choisi le mode impératif mais\nvous avez exclu les personnes correspondantes\u00A0:\n"
       "- 2e personne du singulier\u00A0: tu\n- 1re personne du pluriel\u00A0: nous\n"
       "- 2e personne du pluriel\u00A0: vous."},
      {"impératif avec tu", otCn,
       [](TParamTest& p) {
         p.Modes = 1u << ModeImp;
         p.PersonnesTest = 1u << pJe | 1u << pTu;
       },
       ""},
  };
  // Checks run in a fixed order: groups, then modes and tenses (skipped for classify), persons,
  // then imperative. The first nonempty message wins, and RecordConvient must agree with an empty
  // message.
  for (const Cas& c : cas) {
    TParamTest p = ParamTestParDefaut(c.test);
    c.modifier(p);
    std::string message = ValiderGroupes(p);
    if (message.empty() && c.test != otCl) message = ValiderModesTemps(p);
    if (message.empty()) message = ValiderPersonnes(p);
    if (message.empty()) message = ValiderImperatif(p);
    EXPECT_EQ(message, c.message) << c.nom;
    EXPECT_EQ(RecordConvient(p), message.empty()) << c.nom;
  }
}

TEST_F(OptionsExercice, GroupesDesEnsembles) {
  TParamTest p = ParamTestParDefaut(otId);
  p.ModelesChoisis2 = {};
  // ValiderGroupes adjusts Groupes to the model sets instead of failing: 7 becomes 5 once
  // ModelesChoisis2 is emptied.
  p.Groupes = 7;
  EXPECT_EQ(ValiderGroupes(p), "");
  EXPECT_EQ(p.Groupes, 5);
}

// A record read from the settings file must suit its exercise.
TEST_F(OptionsExercice, RecordsQuiConviennent) {
  struct Cas {
    const char* nom;
    TOptionTest test;
    void (*modifier)(TParamTest&);
    bool convient;
  };
  // The agree exercise refuses one-person mode, the subjunctive and a record without indicative,
  // but accepts singular pronouns. Conjugate refuses the infinitive, and classify ignores modes.
  const Cas cas[] = {
      {"défauts identifier", otId, [](TParamTest&) {}, true},
      {"défauts conjuguer", otCn, [](TParamTest&) {}, true},
      {"défauts classer", otCl, [](TParamTest&) {}, true},
      {"défauts accorder", otAc, [](TParamTest&) {}, true},
      {"accorder, une personne", otAc, [](TParamTest& p) { p.OptionPersonne = opOnePers; }, false},
      {"accorder, subjonctif", otAc, [](TParamTest& p) { p.Modes |= 1u << ModeSub; }, false},
      {"accorder, sans indicatif", otAc, [](TParamTest& p) { p.Modes = 1u << ModeCnd; }, false},
      {"accorder, pronoms singuliers", otAc, [](TParamTest& p) { p.OptionPersonne = opSingPers; }, true},
      {"conjuguer, infinitif", otCn, [](TParamTest& p) { p.Modes |= 1u << ModeInf; }, false},
      {"identifier, participe", otId, [](TParamTest& p) { p.Modes = 1u << ModePar; }, true},
      {"classer, moods ignorés", otCl, [](TParamTest& p) { p.Modes = 0; }, true},
  };
  for (const Cas& c : cas) {
    TParamTest p = ParamTestParDefaut(c.test);
    c.modifier(p);
    EXPECT_EQ(RecordConvient(p), c.convient) << c.nom;
  }
}

// A default model no lexicon verb uses (24) would be removed at the first opening of the
// options window: it leaves the default record once the lexicon is loaded.
TEST_F(OptionsExercice, DefautsDuLexique) {
  // For each of the four exercises the lexicon default is the plain default without model 24 in
  // the second group.
  for (TOptionTest t : {otId, otCn, otCl, otAc}) {
    const TParamTest p = ParamTestParDefautDuLexique(t);
    TParamTest attendu = ParamTestParDefaut(t);
    attendu.ModelesChoisis2.Exclure(24);
    EXPECT_EQ(p, attendu) << int(t);
  }
  // Changing the conjugate record makes it the user's, so AjusterOptionsAuLexique keeps model 24
  // there while the untouched records become lexicon defaults.
  ParamTestConjuguer.PersonnesTest = 1u << pTu;
  AjusterOptionsAuLexique();
  EXPECT_EQ(ParamTestIdentifier, ParamTestParDefautDuLexique(otId));
  EXPECT_EQ(ParamTestClasser, ParamTestParDefautDuLexique(otCl));
  EXPECT_TRUE(ParamTestConjuguer.ModelesChoisis2.Contient(24)) << "a changed record is the user's";

  // The classify defaults are recognised with or without model 24; identify's default is not.
  EXPECT_TRUE(ModelesClasserParDefaut(ParamTestParDefaut(otCl)));
  EXPECT_TRUE(ModelesClasserParDefaut(ParamTestParDefautDuLexique(otCl)));
  EXPECT_FALSE(ModelesClasserParDefaut(ParamTestParDefaut(otId))) << "without the defective models";
}

}  // namespace
