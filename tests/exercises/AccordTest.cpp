// The agreement rounds on fixed sentences: the pronoun and verb checks with their messages,
// both solutions, the compatibility sets, the pronoun draws of every option, and rounds drawn
// from the options.
#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "conjugation/ChoixVerbe.h"
#include "conjugation/FlechirVerbe.h"
#include "conjugation/Pronoms.h"
#include "exercises/Accord.h"
#include "exercises/ExerciceAccorder.h"
#include "tests/support/Exercices.h"

namespace {

// SetUp empties ItemsAccord and Placement after the base setup. They are not fixture members, so
// rows from a previous test would otherwise remain.
class Accord : public TTestExercice {
 protected:
  void SetUp() override {
    TTestExercice::SetUp();
    ItemsAccord = {};
    Placement = {};
  }

  // Row i of the round: the verb's form at the tense and person, made feminine when asked,
  // with the row's pronoun.
  void Ligne(int i, const char* verbe, TTemps temps, TPersonne personne, const char* pronom, bool feminine = false,
             std::optional<TAuxiliaire> auxiliaire = std::nullopt) {
    // The verb is conjugated first, because the row's form is then read from TableConjugaison at
    // the tense and person. A nullopt auxiliary leaves the choice to ConjuguerDemande.
    TDemandeConjugaison demande;
    demande.Verbe = verbe;
    demande.Auxiliaire = auxiliaire;
    ASSERT_EQ(ConjuguerDemande(demande), nullptr) << verbe;
    TAccordData& item = ItemsAccord[static_cast<std::size_t>(i)];
    // The row is reset before it is filled, so fields from an earlier use of the same index do not
    // survive.
    item = {};
    item.Numero = i;
    CopierVerbe(item);
    item.Temps = temps;
    item.Personne = personne;
    // The gender and number start masculine, singular or plural by person. FeminiserForme may
    // change them afterwards: elle est allée ends with gnFemSing.
    item.GenreNombre = EstPersonneSinguliere(personne) ? gnMasSing : gnMasPlu;
    item.Forme = FormeSansPronom(TableConjugaison[temps][personne]);
    // The homograph person is computed before feminisation, on the form as conjugated.
    CalculerHomographe(item);
    if (feminine) FeminiserForme(item);
    item.Pronom = pronom;
    // rang starts at -1 and is written through the reference by ChercherPronomDisjoint. It is
    // stored as the row's pronoun rank next to the returned code.
    int rang = -1;
    item.CodePronom = ChercherPronomDisjoint(pronom, rang);
    item.RangPronom = rang;
    item.GenrePronomDisjoint = static_cast<TGenre>(GenreDuPronomDisjoint(pronom));
    // NbItems grows to the highest row filled plus one, so rows may be filled in any order.
    // Filling only row 4 would give 5.
    test_.NbItems = std::max(test_.NbItems, i + 1);
  }
  // Row r holds item v's form.
  void Placer(int r, int v) {
    // The entry keeps two fields at -1 and stores the item index with a copy of that item's form
    // text.
    Placement[static_cast<std::size_t>(r)] = {-1, -1, v, ItemsAccord[static_cast<std::size_t>(v)].Forme};
  }
  // The message of a pronoun typed in a one-row round.
  std::string VerdictPronom(const char* pronom) {
    // Row 0 gets the typed pronoun and the round shrinks to one row, so only this row is judged. A
    // pass is reported as "juste", and a failure as the global TexteMessage.
    ItemsAccord[0].Pronom = pronom;
    test_.NbItems = 1;
    return test_.VerifierPronoms() ? "juste" : TexteMessage;
  }

  TTestAgreement test_;
};

TEST_F(Accord, FormesDesItems) {
  Ligne(0, "aller", TpIndPco, pIl, "elle", true);
  EXPECT_EQ(ItemsAccord[0].Forme, "est allée");
  EXPECT_EQ(ItemsAccord[0].GenreNombre, gnFemSing);
  Ligne(1, "aller", TpIndPco, pNous, "nous", true);
  EXPECT_EQ(ItemsAccord[1].Forme, "sommes allées");
  Ligne(2, "aimer", TpIndPre, pJe, "moi");
  EXPECT_EQ(ItemsAccord[2].Forme, "aime");
  // Homographs traced: aime for je is also il's form, so pIl is stored. Finis for tu points to je,
  // and chantais for je points to tu. Chanterai has no other person, so the row's own person pJe
  // comes back.
  EXPECT_EQ(ItemsAccord[2].PersonneHomographe, pIl);
  Ligne(3, "finir", TpIndPre, pTu, "toi");
  EXPECT_EQ(ItemsAccord[3].PersonneHomographe, pJe);
  Ligne(4, "chanter", TpIndPqp, pJe, "moi");
  EXPECT_EQ(ItemsAccord[4].PersonneHomographe, pTu);
  Ligne(5, "chanter", TpIndFsi, pJe, "moi");
  EXPECT_EQ(ItemsAccord[5].PersonneHomographe, pJe);
  // Only être in use makes the participle agree.
  Ligne(6, "monter", TpIndPco, pIl, "lui", false, auxAvoir);
  EXPECT_FALSE(ItemsAccord[6].AccordPossible);
  Ligne(7, "monter", TpIndPco, pIl, "lui", false, auxEtre);
  EXPECT_TRUE(ItemsAccord[7].AccordPossible);
}

TEST_F(Accord, VerifierPronoms) {
  struct Cas {
    const char* verbe;
    TTemps temps;
    TPersonne personne;
    bool feminine;
    const char* pronom;
    TOptionPersonne option;
    const char* verdict;
  };
  constexpr const char* Correspond = "Le pronom ne correspond pas à la conjugaison.";
  // Moi is accepted for chante because that form is also je's form. Extra spaces inside a pair are
  // accepted. A capital letter or an empty entry is not a disjoint pronoun. The option-refused
  // messages carry the option's number.
  const Cas cas[] = {
      {"chanter", TpIndPre, pIl, false, "lui", opAllPers, "juste"},
      {"chanter", TpIndPre, pIl, false, "elle", opAllPers, "juste"},
      {"chanter", TpIndPre, pIl, false, "moi", opAllPers, "juste"},
      {"chanter", TpIndPre, pIl, false, "toi", opAllPers, Correspond},
      {"chanter", TpIndPre, pIl, false, "lui et moi", opAllPersC, Correspond},
      {"chanter", TpIndPre, pNous, false, "moi et toi", opAllPers, "L'option 1 ne permet pas ce choix de pronom."},
      {"chanter", TpIndPre, pNous, false, "moi et toi", opSingPersC, "juste"},
      {"chanter", TpIndPre, pNous, false, "toi  et   moi", opSingPersC, "juste"},
      {"chanter", TpIndPre, pJe, false, "Moi", opAllPers, "Ce n'est pas un pronom disjoint."},
      {"chanter", TpIndPre, pJe, false, "", opAllPers, "Ce n'est pas un pronom disjoint."},
      {"aller", TpIndPco, pIl, true, "lui", opAllPers, "Le pronom ne peut pas être au masculin."},
      {"aller", TpIndPco, pIl, true, "elle", opAllPers, "juste"},
      {"aller", TpIndPco, pIl, false, "elle", opAllPers, "Le pronom ne peut pas être au féminin."},
      {"aller", TpIndPco, pNous, true, "lui et moi", opAllPersC,
       "Avec «\u00A0lui\u00A0» ou «\u00A0eux\u00A0», le participe passé ne peut pas être au féminin."},
      {"aller", TpIndPco, pNous, true, "elle et moi", opAllPersC, "juste"},
      {"aller", TpIndPco, pIls, false, "elles et eux", opPlurPersC, "juste"},
      {"aller", TpIndPco, pIls, false, "elles et eux", opSiPlPersC, "L'option 6 ne permet pas ce choix de pronom."},
  };
  for (const Cas& c : cas) {
    ParamAccordEnCours.OptionPersonne = c.option;
    // The row is built with an empty pronoun, and VerdictPronom then puts in the typed one, so
    // each case judges only its own pronoun.
    Ligne(0, c.verbe, c.temps, c.personne, "", c.feminine);
    EXPECT_EQ(VerdictPronom(c.pronom), c.verdict) << c.verbe << " «" << c.pronom << "»";
  }
  // Monter with avoir: no agreement, elle is right.
  ParamAccordEnCours.OptionPersonne = opAllPers;
  // With avoir, est monté becomes a monté, which has no gender, so a feminine pronoun passes
  // without a feminine form.
  Ligne(0, "monter", TpIndPco, pIl, "", false, auxAvoir);
  EXPECT_EQ(VerdictPronom("elle"), "juste");
}

TEST_F(Accord, LePlusHautDesRangsFauxEstNomme) {
  // Row 1 mismatches (toi for nous) and row 2's "Toi" is not a disjoint pronoun. That makes two
  // errors, and the message is that of the topmost wrong row, row 1.
  Ligne(0, "chanter", TpIndPre, pIl, "lui");
  Ligne(1, "chanter", TpIndPre, pNous, "toi");
  Ligne(2, "chanter", TpIndPre, pTu, "Toi");
  Ligne(3, "chanter", TpIndPre, pTu, "toi");
  EXPECT_FALSE(test_.VerifierPronoms());
  EXPECT_EQ(test_.NbErreurs, 2);
  EXPECT_EQ(test_.PremiereErreur, 1);
  EXPECT_EQ(TexteMessage, "Le pronom ne correspond pas à la conjugaison.");
  EXPECT_EQ(ItemsAccord[2].Statut, StatutFaux);
  EXPECT_EQ(ItemsAccord[3].Statut, StatutJuste);

  // The solution gives the wrong rows pronouns that fit their forms and the option.
  EXPECT_EQ(test_.ResoudrePronoms(), 2);
  EXPECT_TRUE(test_.VerifierPronoms()) << TexteMessage;
  EXPECT_EQ(ItemsAccord[0].Pronom, "lui") << "a right row keeps its pronoun";
}

TEST_F(Accord, VerifierVerbes) {
  // taVerbe switches the check to forms placed against the rows' pronouns instead of pronouns
  // typed against forms.
  TypeAccord = taVerbe;
  Ligne(0, "chanter", TpIndPqp, pJe, "toi");                // the je form
  Ligne(1, "chanter", TpIndPqp, pTu, "moi");                // the tu form
  Ligne(2, "partir", TpIndPco, pIl, "elle");                // est parti
  Ligne(3, "chanter", TpIndPco, pIl, "elle");               // a chanté
  Ligne(4, "partir", TpIndPco, pIls, "eux");                // sont partis
  Ligne(5, "partir", TpIndPco, pIl, "lui");                 // est parti
  Ligne(6, "aller", TpIndPco, pNous, "elle et moi", true);  // sommes allées
  Ligne(7, "aller", TpIndPco, pNous, "lui et moi");
  // Each pair means row r receives item v's form. Rows 0 and 1 exchange identical pluperfect forms
  // and stay right. Rows 4 and 5 exchange est parti and sont partis and are both wrong. Row 6,
  // elle et moi, accepts the masculine sommes allés, while row 7, lui et moi, refuses allées.
  const std::pair<int, int> placements[] = {{0, 1}, {1, 0}, {2, 2}, {3, 3}, {4, 5}, {5, 4}, {6, 7}, {7, 6}};
  for (auto [r, v] : placements) Placer(r, v);
  EXPECT_FALSE(test_.VerifierVerbes());
  const std::int32_t attendus[] = {StatutJuste,       StatutJuste,       StatutJuste, StatutJuste,
                                   StatutConjugaison, StatutConjugaison, StatutJuste, StatutPasFeminin};
  for (int r = 0; r < 8; ++r) EXPECT_EQ(ItemsAccord[static_cast<std::size_t>(r)].Statut, attendus[r]) << r;
  EXPECT_EQ(test_.PremiereErreur, 4);
  EXPECT_EQ(TexteMessage, "La conjugaison ne correspond pas au sujet.");
  EXPECT_EQ(test_.NbErreurs, 3);
  // After rows 4 to 6 get their own forms back, only row 7 remains wrong, so the message becomes
  // the feminine one.
  Placement[4] = Placement[5] = Placement[6] = {};
  Placer(4, 4);
  Placer(5, 5);
  Placer(6, 6);
  EXPECT_FALSE(test_.VerifierVerbes());
  EXPECT_EQ(TexteMessage, "Le participe passé ne peut pas être au féminin.");

  // A compound form placed in a row of a feminine-only pronoun.
  EXPECT_EQ(ConvenanceForme(3, 5), StatutPasMasculin) << "est parti in an «elle» row";
  EXPECT_EQ(ConvenanceForme(2, 3), StatutJuste) << "a chanté in an «elle» row";
  EXPECT_EQ(ConvenanceForme(7, 6), StatutPasFeminin);
}

// Rows past the round's items are neither checked nor counted; an empty row is wrong without
// a message.
TEST_F(Accord, RondeDeSeptItems) {
  TypeAccord = taVerbe;
  // Only 7 items are filled, so NbItems is 7 and rows 7 to 9, marked right beforehand, must keep
  // that status untouched.
  for (int i = 0; i < 7; ++i) Ligne(i, "chanter", TpIndPre, pIl, "lui");
  for (int i = 0; i < 7; ++i) Placer(i, i);
  for (int i = 7; i < 10; ++i) ItemsAccord[static_cast<std::size_t>(i)].Statut = StatutJuste;
  // Clearing row 5's placement makes that row StatutFaux. It is left out of NbErreurs, and no
  // message is set.
  Placement[5] = {};
  EXPECT_FALSE(test_.VerifierVerbes());
  EXPECT_EQ(test_.NbErreurs, 0);
  EXPECT_EQ(TexteMessage, "");
  EXPECT_EQ(ItemsAccord[5].Statut, StatutFaux);
  for (int i = 7; i < 10; ++i) EXPECT_EQ(ItemsAccord[static_cast<std::size_t>(i)].Statut, StatutJuste) << i;

  // The results fit a search from row 4 forward through the round's rows, then backward. With 7
  // rows, 4 to 6 are filled and row 3 is found, then row 2 once row 3 is filled. With 10 rows, row
  // 7 comes first.
  TSgCells cases;
  for (int r : {4, 5, 6}) cases[static_cast<std::size_t>(r)].Texte = "x";
  EXPECT_EQ(ChercherCaseVide(4, 7, cases), 3) << "rows 7 to 9 stay out";
  cases[3].Texte = "x";
  EXPECT_EQ(ChercherCaseVide(4, 7, cases), 2);
  EXPECT_EQ(ChercherCaseVide(4, 10, cases), 7);
}

// The verb solution always leaves a right arrangement; the rows right at the click keep their
// forms, and the result counts the others.
TEST_F(Accord, SolutionDesVerbes) {
  TypeAccord = taVerbe;
  const char* verbes[] = {"chanter", "partir", "finir", "aller", "prendre", "voir", "aimer", "venir", "dire", "faire"};
  const TPersonne personnes[] = {pJe, pIl, pNous, pIls, pTu, pVous, pIl, pIls, pJe, pIl};
  const char* pronoms[] = {"moi", "elle", "nous", "eux", "toi", "vous", "lui", "elles", "moi", "lui"};
  // Rows 1 and 7 are feminine, so partir and venir give feminine forms. Every row uses the passé
  // composé.
  for (int i = 0; i < 10; ++i) Ligne(i, verbes[i], TpIndPco, personnes[i], pronoms[i], i == 1 || i == 7);
  // Row 0 right; the others hold a rotation of the forms, none of which fits.
  Placer(0, 0);
  // Rows 1 to 8 get the form of the next item and row 9 gets item 1's, a rotation that leaves only
  // row 0 in place.
  for (int r = 1; r < 10; ++r) Placer(r, r == 9 ? 1 : r + 1);
  ASSERT_FALSE(test_.VerifierVerbes());
  int faux = 0;
  for (const TAccordData& item : ItemsAccord) faux += item.Statut != StatutJuste;
  EXPECT_EQ(faux, 9);
  // The return value counts the rows given a new form, 9 here. Row 0, right at the click, keeps
  // item 0.
  EXPECT_EQ(test_.ResoudreVerbes(), 9);
  EXPECT_TRUE(test_.VerifierVerbes()) << TexteMessage;
  EXPECT_EQ(Placement[0].Item, 0);
  std::set<int> formes;
  for (int r = 0; r < 10; ++r) {
    formes.insert(Placement[static_cast<std::size_t>(r)].Item);
    EXPECT_EQ(FormesProposees[static_cast<std::size_t>(r)].Texte, Placement[static_cast<std::size_t>(r)].Texte);
  }
  EXPECT_EQ(formes.size(), 10u) << "each form once";
  // StatutsSauves keeps the statuses as they were at the click, before the solution placed the
  // forms.
  EXPECT_EQ(test_.StatutsSauves[0], StatutJuste);
  EXPECT_NE(test_.StatutsSauves[1], StatutJuste);

  // Two rows of the same person exchanged: both right at the click, both kept.
  for (int i = 0; i < 10; ++i) Placer(i, i);
  // Rows 0 and 8 are both je rows (ai chanté, ai dit), so the exchange fits and both are kept.
  // Rows 2 and 3, nous and ils, do not fit and are counted: 2 changes in all.
  Placer(0, 8);
  Placer(8, 0);
  Placer(2, 3);
  Placer(3, 2);
  ASSERT_FALSE(test_.VerifierVerbes());
  EXPECT_EQ(test_.ResoudreVerbes(), 2);
  EXPECT_EQ(Placement[0].Item, 8);
  EXPECT_EQ(Placement[8].Item, 0);
  EXPECT_TRUE(test_.VerifierVerbes());
}

TEST_F(Accord, VerbesCompatibles) {
  Ligne(0, "chanter", TpIndPre, pIl, "lui");         // chante: also je's form
  Ligne(1, "aller", TpIndPco, pNous, "nous", true);  // sommes allées
  Ligne(2, "aller", TpIndPco, pNous, "nous");        // sommes allés
  Ligne(3, "chanter", TpIndPco, pIls, "eux");        // ont chanté: no gender
  Ligne(4, "finir", TpIndPre, pTu, "toi");
  // Only the first 5 rows are used. In each set the character at position i from the right stands
  // for row i: gp1SN holds rows 0 and 4, gp1PN holds rows 1 and 2, gp1PM holds only row 2, and ont
  // chanté (row 3) fits both gp3PM and gp3PF.
  ConstruireVerbesCompatibles(5);
  EXPECT_EQ(VerbesCompatibles[gp3SM], TSetId("0000000001"));
  EXPECT_EQ(VerbesCompatibles[gp1SN], TSetId("0000010001")) << "chante and finis are also je's forms";
  EXPECT_EQ(VerbesCompatibles[gp1PN], TSetId("0000000110"));
  EXPECT_EQ(VerbesCompatibles[gp1PM], TSetId("0000000100"));
  EXPECT_EQ(VerbesCompatibles[gp3PM], TSetId("0000001000"));
  EXPECT_EQ(VerbesCompatibles[gp3PF], TSetId("0000001000"));
  EXPECT_EQ(VerbesCompatibles[gp2SN], TSetId("0000010000"));
}

// Every option and person the rounds use draw a pronoun that fits them.
TEST_F(Accord, TirageDesPronoms) {
  struct Cas {
    TOptionPersonne option;
    std::vector<TPersonne> personnes;
  };
  const Cas cas[] = {
      {opAllPers, {pJe, pTu, pIl, pNous, pVous, pIls}},
      {opSingPers, {pJe, pTu, pIl}},
      {opPlurPers, {pNous, pVous, pIls}},
      {opSingPersC, {pNous, pVous, pIls}},
      {opPlurPersC, {pNous, pVous, pIls}},
      {opSiPlPersC, {pNous, pVous, pIls}},
      {opAllPersC, {pJe, pTu, pIl, pNous, pVous, pIls}},
  };
  for (const Cas& c : cas)
    for (TPersonne p : c.personnes)
      for (bool feminine : {false, true}) {
        // This pair is skipped because it has no drawable pronoun. The death test below shows that
        // such a draw ends the process.
        if (feminine && c.option == opSingPers && p == pIls) continue;
        // Twenty draws per combination cover the random choice. Each drawn rank must be allowed by
        // the option and must name the drawn text in PronomsDisjoints. A feminine pronoun must
        // come exactly with type 1, type 2 must never be masculine, and outside type 1 the code
        // must equal the person.
        for (int k = 0; k < 20; ++k) {
          std::string texte;
          std::int32_t code = -1;
          const int type = TypeTiragePronom(p, feminine);
          const int rang = TirerPronomDisjoint(texte, c.option, p, type, code);
          EXPECT_TRUE(PronomAutorise(c.option, rang)) << texte << " option " << int(c.option);
          EXPECT_EQ(std::string(PronomsDisjoints[static_cast<std::size_t>(rang)].Pronom), texte);
          const bool feminin = GenreDuPronomDisjoint(texte) == gFeminin;
          EXPECT_EQ(feminin, type == 1) << texte;
          EXPECT_TRUE(type != 2 || GenreDuPronomDisjoint(texte) != gMasculin) << texte;
          EXPECT_TRUE(type == 1 || code == p) << texte;
        }
      }
  // EXPECT_EXIT runs the block in a child process, which must end with StatutTiragePronom.
  EXPECT_EXIT(
      {
        std::string t;
        std::int32_t code;
        TirerPronomDisjoint(t, opSingPers, pIls, 1, code);
      },
      testing::ExitedWithCode(StatutTiragePronom), "");
}

TEST_F(Accord, PronomsParOptionEtLectureDesPaires) {
  // Counts per option: none for opOnePers, 8, 15 and 41 for the others checked. Ranks -1 and 41
  // are refused.
  EXPECT_EQ(PronomsParOption[opOnePers].count(), 0u);
  EXPECT_EQ(PronomsParOption[opAllPers].count(), 8u);
  EXPECT_EQ(PronomsParOption[opSiPlPersC].count(), 15u);
  EXPECT_EQ(PronomsParOption[opAllPersC].count(), 41u);
  EXPECT_EQ(InverserPronoms("moi et toi"), "toi et moi");
  EXPECT_EQ(InverserPronoms("elles"), "elles");
  std::int32_t rang = -2;
  // IdentifierPronom returns the code and writes the rank: "moi et toi" gives gp1PN at rank 8. A
  // malformed pair gives CodePronomInconnu and overwrites the rank with -1.
  EXPECT_EQ(IdentifierPronom("moi et toi", rang), gp1PN);
  EXPECT_EQ(rang, 8);
  EXPECT_EQ(IdentifierPronom("lui et lui et", rang), CodePronomInconnu);
  EXPECT_EQ(rang, -1);
  EXPECT_FALSE(PronomAutorise(opAllPers, -1));
  EXPECT_FALSE(PronomAutorise(opAllPers, 41));
}

TEST_F(Accord, RondesTireesDesOptions) {
  struct Cas {
    TOptionPersonne option;
    const char* aide;
  };
  const Cas cas[] = {
      {opAllPers, "Vous avez choisi toutes les personnes sans combinaison des pronoms."},
      {opAllPersC, "Vous avez choisi toutes les personnes avec ou sans combinaison des pronoms."},
      {opSingPers, "Vous avez choisi uniquement les personnes du singulier sans combinaison des pronoms."},
      {opPlurPers, "Vous avez choisi uniquement les personnes du pluriel sans combinaison des pronoms."},
      {opSingPersC, "Vous avez choisi uniquement les personnes du pluriel avec combinaison des pronoms singuliers."},
      {opPlurPersC, "Vous avez choisi uniquement les personnes du pluriel avec combinaison des pronoms pluriels."},
      {opSiPlPersC,
       "Vous avez choisi uniquement les personnes du pluriel avec combinaison des pronoms singuliers et pluriels."},
  };
  // The draw is prepared once from the agreement defaults, and each option then generates a fresh
  // round of 10 items with its own help text.
  PreparerTirage(ParamTestParDefaut(otAc));
  for (const Cas& c : cas) {
    ParamAccordEnCours.OptionPersonne = c.option;
    TTestAgreement test;
    EXPECT_EQ(test.GenererItems(), 0);
    EXPECT_EQ(test.NbItems, 10);
    EXPECT_EQ(TexteAideOption, c.aide);
    for (const TAccordData& item : ItemsAccord) {
      EXPECT_FALSE(item.Forme.empty());
      EXPECT_EQ(ModeDuTemps(item.Temps), ModeInd);
      EXPECT_TRUE(c.option != opSingPers || EstPersonneSinguliere(item.Personne));
      // The plural-only check relies on opPlurPers to opSiPlPersC being one contiguous range of
      // the enum.
      EXPECT_TRUE(c.option < opPlurPers || c.option > opSiPlPersC || !EstPersonneSinguliere(item.Personne));
      // A feminine form appears only where agreement is possible and the tense is compound.
      EXPECT_TRUE(!item.FormeFeminine || (item.AccordPossible && EstTempsCompose(item.Temps)));
    }
  }
  // Only the passé composé: every round asks it.
  ParamAccordEnCours.TempsSimplesTest = 0;
  ParamAccordEnCours.TempsComposesTest = 1;
  TTestAgreement test;
  test.GenererItems();
  for (const TAccordData& item : ItemsAccord) EXPECT_EQ(item.Temps, TpIndPco);

  // No verb: nothing drawn.
  VerbesTirage.clear();
  // With no verb to draw, the call returns 10 where a full round returned 0, and the round stays
  // empty. opOnePers then ends the process with StatutOptionAccord.
  EXPECT_EQ(test.GenererItems(), 10);
  EXPECT_EQ(test.NbItems, 0);
  ParamAccordEnCours.OptionPersonne = opOnePers;
  EXPECT_EXIT(test.GenererItems(), testing::ExitedWithCode(StatutOptionAccord), "");
}

}  // namespace
