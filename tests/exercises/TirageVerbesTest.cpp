// The exercises' verb pool: models counted under the frequency filters against the lexicon
// source, the 1990 substitution, the pools of the defaults, the tense sets, the draws of a
// verb, tense and person over the whole lexicon, and the bounded draws on tiny pools.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>

#include "base/Libelles.h"
#include "base/Orthographe.h"
#include "base/Texte.h"
#include "conjugation/FlechirVerbe.h"
#include "exercises/TirageVerbes.h"
#include "lexicon/DescriptionVerbe.h"
#include "tests/support/Exercices.h"

namespace {

using TirageVerbes = TTestExercice;

// The lexicon source's verbs: infinitive, stored model and frequency lists.
struct TVerbeSource {
  // Infinitive exactly as it appears in the source row, which IndexDe and ModeleDuTirage later
  // match against.
  std::string Infinitif;
  // Model number as stored in the source's third column, before ModeleDuTirage folds it into a
  // drawing model.
  int Modele;
  // Bit set of the Freq* flags, one bit for each marker found in the frequency column.
  std::uint32_t Frequence;
};

// Rebuilds the lexicon straight from the TSV file, apart from ListeVerbes, so the counts below can
// be checked against the source. If the file cannot be opened, the vector stays empty and the size
// assertion in the caller fails.
std::vector<TVerbeSource> VerbesSource() {
  std::ifstream fichier(TARNEL_DOSSIER_SOURCE "data/lexique.tsv");
  std::vector<TVerbeSource> verbes;
  std::string ligne;
  // The header row is dropped so std::stoi never sees a column title.
  std::getline(fichier, ligne);  // header
  while (std::getline(fichier, ligne)) {
    const std::string frequence = ExtraireChamp(ligne, 9, '\t');
    std::uint32_t bits = 0;
    // Each marker is tested by containment, so a column that lists several markers sets several
    // bits.
    if (ContientTexte("dfg", frequence)) bits |= FreqDictionnaireFondamental;
    if (ContientTexte("enf", frequence)) bits |= FreqEducationNationale;
    if (ContientTexte("edb", frequence)) bits |= FreqDuboisBuyse;
    verbes.push_back({ExtraireChamp(ligne, 1, '\t'), std::stoi(ExtraireChamp(ligne, 2, '\t')), bits});
  }
  return verbes;
}

// ModeleDuTirage folds stored models into the model a verb is drawn under. Laver's 7 and céder's
// 13 both go to 255, finir's 20 and 21 and maudire's 24 go to 22, and ouïr, choir and asseoir move
// to 87, 54 and 50. Under the new spelling, 250 goes to 251 and 252 goes to 253, except for the
// appeler and jeter families.
TEST_F(TirageVerbes, ModeleDuTirage) {
  struct Cas {
    const char* infinitif;
    int stocke;
    bool nouvelleOrthographe;
    int attendu;
  };
  const Cas cas[] = {
      {"laver", 7, false, 255},       {"céder", 13, false, 255},      {"finir", 20, false, 22},
      {"finir", 21, false, 22},       {"maudire", 24, false, 22},     {"ouïr", 86, false, 87},
      {"choir", 88, false, 54},       {"asseoir", 89, false, 50},     {"céder", 210, true, 210},
      {"ruisseler", 250, false, 250}, {"ruisseler", 250, true, 251},  {"appeler", 250, true, 250},
      {"rappeler", 250, true, 250},   {"épousseter", 252, true, 253}, {"jeter", 252, true, 252},
      {"rejeter", 252, true, 252},    {"aller", 25, true, 25},
  };
  for (const Cas& c : cas) {
    // The spelling switch is global, so each case sets it before the call rather than relying on
    // the previous case.
    NouvelleOrthographe = c.nouvelleOrthographe;
    EXPECT_EQ(ModeleDuTirage(c.infinitif, c.stocke), c.attendu) << c.infinitif << " " << c.stocke;
  }
}

// Verbs per model under each frequency filter, and the pool of a record that keeps every
// model, computed again from the source file.
TEST_F(TirageVerbes, CompteParModeleSousLesFiltres) {
  const std::vector<TVerbeSource> source = VerbesSource();
  // The recount means something only if the source and the loaded lexicon hold the same number of
  // rows.
  ASSERT_EQ(static_cast<int>(source.size()), ListeVerbes.Count());
  struct Filtre {
    std::uint32_t requise, exclue;
    std::size_t tailleAttendue;
  };
  // A row passes when it has every required bit and no excluded bit. Of the 8589 verbs, 998 carry
  // Dubois-Buyse and 10 carry Éducation nationale without it, which leaves 8589 − 998 − 10 = 7581
  // with neither. No row carries the fundamental-dictionary marker.
  const Filtre filtres[] = {
      {0, 0, 8589},
      {FreqDuboisBuyse, 0, 998},
      {FreqEducationNationale, FreqDuboisBuyse, 10},
      {0, FreqDuboisBuyse | FreqEducationNationale, 7581},
      {FreqDictionnaireFondamental, 0, 0},
  };
  for (const Filtre& f : filtres) {
    // One slot per drawing model. ModeleDuTirage returns values up to 255, so 256 slots cover
    // every index.
    std::array<int, 256> attendus{};
    std::size_t total = 0;
    // The same test the production filter must apply: (Frequence & requise) == requise keeps only
    // rows having all required bits, and & exclue == 0 drops any row having an excluded bit.
    for (const TVerbeSource& v : source)
      if ((v.Frequence & f.requise) == f.requise && (v.Frequence & f.exclue) == 0) {
        ++attendus[static_cast<std::size_t>(ModeleDuTirage(v.Infinitif, v.Modele))];
        ++total;
      }
    EXPECT_EQ(total, f.tailleAttendue);
    EXPECT_EQ(CompterVerbes(f.requise, f.exclue), attendus) << f.requise << "/" << f.exclue;

    // The class defaults with model 86 added to the third set. Under each filter, the pool
    // PreparerTirage builds must hold exactly as many verbs as the recount found.
    TParamTest tout = ParamTestParDefaut(otCl);
    tout.ModelesChoisis3.Inclure(86);
    tout.FrequenceRequise = f.requise;
    tout.FrequenceExclue = f.exclue;
    PreparerTirage(tout);
    EXPECT_EQ(VerbesTirage.size(), f.tailleAttendue);
  }
  // Unfiltered, 5404 verbs are drawn under 255 and 389 under 22. No verb is drawn under 24,
  // because maudire's stored 24 folds into 22.
  EXPECT_EQ(CompterVerbes(0, 0)[255], 5404);
  EXPECT_EQ(CompterVerbes(0, 0)[22], 389);
  EXPECT_EQ(CompterVerbes(0, 0)[24], 0);
}

// Compares the per-model counts before and after the spelling switch. Only verbs outside the
// appeler and jeter families should leave 250 and 252.
TEST_F(TirageVerbes, SubstitutionDeLaNouvelleOrthographe) {
  const std::array<int, 256> avant = CompterVerbes(0, 0);
  NouvelleOrthographe = true;
  const std::array<int, 256> apres = CompterVerbes(0, 0);
  int familleAppeler = 0, familleJeter = 0;
  for (int i = 0; i < ListeVerbes.Count(); ++i) {
    // Uses the stored model, not the drawing model, so the family count does not depend on the
    // switch just turned on.
    const int m = static_cast<int>(ListeVerbes.Record(i).Modele());
    if (m == 250 && EstFamilleAppelerJeter(ListeVerbes.Infinitif(i))) ++familleAppeler;
    if (m == 252 && EstFamilleAppelerJeter(ListeVerbes.Infinitif(i))) ++familleJeter;
  }
  // The family must be neither empty nor the whole of model 250; otherwise the move to 251 would
  // test nothing.
  EXPECT_GT(familleAppeler, 0);
  EXPECT_LT(familleAppeler, avant[250]);
  EXPECT_EQ(apres[250], familleAppeler);
  // Every verb of 250 outside the family lands in 251 on top of what 251 already held, so nothing
  // is lost or counted twice.
  EXPECT_EQ(apres[251], avant[251] + avant[250] - familleAppeler);
  EXPECT_EQ(apres[252], familleJeter);
  EXPECT_EQ(apres[253], avant[253] + avant[252] - familleJeter);

  // Drawn under geler's model: a pool of geler's row alone holds ruisseler.
  TParamTest p = ParamTestParDefaut(otCl);
  // Only model 251 is kept, and the other two sets are emptied so no other row reaches the pool.
  p.ModelesChoisis1 = TGrpVerbSet{{251, 251}};
  p.ModelesChoisis2 = p.ModelesChoisis3 = TGrpVerbSet{};
  PreparerTirage(p);
  // Ruisseler is stored under 250 and is not in the family, so with the switch still on it must be
  // drawn under 251.
  const int ruisseler = IndexDe("ruisseler");
  EXPECT_NE(std::find(VerbesTirage.begin(), VerbesTirage.end(), ruisseler), VerbesTirage.end());
  EXPECT_EQ(static_cast<int>(VerbesTirage.size()), apres[251]);
}

// CompterVerbesParModele fills NbVerbesParModele for the record's filters and takes out of the
// choice sets every model left with no verb.
TEST_F(TirageVerbes, CompterVerbesParModeleRetireLesModelesVides) {
  TParamTest p = ParamTestParDefaut(otId);
  // Excluded before the count, to show that the count only removes models and never puts one back.
  p.ModelesChoisis1.Exclure(233);  // a model the user had left out stays out
  p.FrequenceRequise = FreqEducationNationale;
  CompterVerbesParModele(p);
  // For each of the 256 models, it stays chosen exactly when the defaults chose it, it is not 233,
  // and the filter left it at least one verb.
  for (int m = 0; m < 256; ++m) {
    const bool choisi = p.ModelesChoisis1.Contient(m) || p.ModelesChoisis2.Contient(m) || p.ModelesChoisis3.Contient(m);
    const bool parDefaut = ParamTestParDefaut(otId).ModelesChoisis1.Contient(m) ||
                           ParamTestParDefaut(otId).ModelesChoisis2.Contient(m) ||
                           ParamTestParDefaut(otId).ModelesChoisis3.Contient(m);
    EXPECT_EQ(choisi, parDefaut && m != 233 && NbVerbesParModele[static_cast<std::size_t>(m)] > 0) << m;
  }
  // Model 255 keeps verbs under the Éducation nationale filter, so it stays in the first set; 111
  // is no longer in the third.
  EXPECT_TRUE(p.ModelesChoisis1.Contient(255));
  EXPECT_FALSE(p.ModelesChoisis3.Contient(111));
}

TEST_F(TirageVerbes, EnsemblesEtTempsAutorises) {
  // The defaults give each exercise its own tense sets: eight simple and nine compound tenses for
  // conjugating, all of them for identifying, and four indicative ones of each kind for agreeing.
  const TEnsemblesTemps conjuguer = EnsemblesTempsTest(ParamTestParDefaut(otCn));
  EXPECT_EQ(conjuguer.Simples,
            (TTpSimpleSet{TpImpPre, TpIndPre, TpIndImp, TpIndPsi, TpIndFsi, TpSubPre, TpSubImp, TpCndPre}));
  EXPECT_EQ(conjuguer.Composes,
            (TTpComposeSet{TpImpPas, TpIndPco, TpIndPqp, TpIndPan, TpIndFan, TpSubPas, TpSubPqp, TpCndPf1, TpCndPf2}));
  const TEnsemblesTemps identifier = EnsemblesTempsTest(ParamTestParDefaut(otId));
  EXPECT_EQ(identifier.Simples, TousTempsSimples);
  EXPECT_EQ(identifier.Composes, TousTempsComposes);
  const TEnsemblesTemps accorder = EnsemblesTempsTest(ParamTestParDefaut(otAc));
  EXPECT_EQ(accorder.Simples, (TTpSimpleSet{TpIndPre, TpIndImp, TpIndPsi, TpIndFsi}));
  EXPECT_EQ(accorder.Composes, (TTpComposeSet{TpIndPco, TpIndPqp, TpIndPan, TpIndFan}));

  // A name shared by two moods: Imparfait with Indicatif and Subjonctif.
  TParamTest p = ParamTestParDefaut(otCn);
  // Tense bits index tense names, not tenses. Bit 1 with the indicative and subjunctive modes
  // therefore allows the Imparfait of both moods.
  p.Modes = 1u << ModeInd | 1u << ModeSub;
  p.TempsSimplesTest = 1u << 1;
  p.TempsComposesTest = 0;
  // Every tense is checked, so any tense other than the two Imparfaits must come back refused.
  for (int t = 0; t < NbTemps; ++t)
    EXPECT_EQ(TempsAutorise(p, static_cast<TTemps>(t)), t == TpIndImp || t == TpSubImp) << NomsTemps[t];
  // TempsAutorise does not look at the exercise: the infinitive bit holds for any record.
  p.Modes = 1u << ModeInf;
  p.TempsSimplesTest = 1;
  EXPECT_TRUE(TempsAutorise(p, TpInfPre));
  EXPECT_TRUE(EnsemblesTempsTest(p).Simples.EstVide());
}

// Impersonal pleuvoir fits conjugating only when persons other than je are allowed. It fails
// identifying and agreeing, and so does absenter (s') in both exercises where it is tried. Clore
// fits conjugating but not identifying.
TEST_F(TirageVerbes, VerbeConvientAuTest) {
  struct Cas {
    const char* infinitif;
    TOptionTest test;
    std::uint8_t personnes;
    bool attendu;
  };
  const Cas cas[] = {
      {"aimer", otId, 0, true},          {"pleuvoir", otId, 0, false},         {"pleuvoir", otAc, 0, false},
      {"pleuvoir", otCn, 0x3F, true},    {"pleuvoir", otCn, 1u << pJe, false}, {"absenter (s')", otCn, 0x3F, false},
      {"absenter (s')", otId, 0, false}, {"clore", otCn, 0x3F, true},          {"clore", otId, 0, false},
  };
  for (const Cas& c : cas) {
    TInfoVerbe v;
    // Fills v from the lexicon row, so VerbeConvientAuTest sees the same information a real draw
    // would.
    InfoVerbeParIndex(v, IndexDe(c.infinitif));
    TParamTest p = ParamTestParDefaut(c.test);
    // Overwrites the default persons. The identify and agree cases run with no person at all.
    p.PersonnesTest = c.personnes;
    EXPECT_EQ(VerbeConvientAuTest(v, p), c.attendu) << c.infinitif << " " << int(c.test);
  }
}

// Every verb the defaults let an exercise draw is drawn from a pool of its own, with a tense
// and person whose cell is written; the others are never drawn.
TEST_F(TirageVerbes, ToutLeLexiqueSousLesOptionsParDefaut) {
  for (TOptionTest test : {otId, otCn, otAc}) {
    const TParamTest p = ParamTestParDefaut(test);
    PreparerTirage(p);
    // The real pool is copied first, because each pass below replaces VerbesTirage with a single
    // verb to force the draw onto it.
    const std::vector<int> pool = VerbesTirage;
    // Identifying draws without a single fixed person; the other two exercises draw one person.
    const bool unePersonne = test != otId;
    int tires = 0;
    for (int i : pool) {
      VerbesTirage = {i};
      TInfoVerbe v;
      InfoVerbeParIndex(v, i);
      const int resultat = TirerVerbeTempsPersonne(p, unePersonne);
      // A verb the exercise cannot use must make the draw end with TirageSansVerbe, not loop on
      // it.
      if (!VerbeConvientAuTest(v, p)) {
        EXPECT_EQ(resultat, TirageSansVerbe) << v.Infinitif;
        continue;
      }
      // ASSERT stops this exercise at the first failure instead of repeating it across thousands
      // of verbs.
      ASSERT_EQ(resultat, TirageReussi) << v.Infinitif << " " << int(test);
      ++tires;
      EXPECT_EQ(IndexVerbeTire, i);
      EXPECT_TRUE(TempsAutorise(p, TempsTire)) << v.Infinitif;
      // With one person, the drawn cell of the conjugation table must be non-blank. Otherwise
      // FormeExiste decides whether the form exists.
      if (unePersonne)
        EXPECT_FALSE(Rogner(TableConjugaison[TempsTire][PersonneTiree]).empty()) << v.Infinitif;
      else
        EXPECT_TRUE(FormeExiste(TempsTire, PersonneTiree, false)) << v.Infinitif;
    }
    // Over 8000 verbs of each default pool must be usable, so the loop cannot pass by rejecting
    // almost everything.
    EXPECT_GT(tires, 8000) << int(test);
  }
  // After thousands of draws, the voice and pronoun gender are back at active and 0.
  EXPECT_EQ(VoixCourante, vActive);
  EXPECT_EQ(GenrePronom, 0);
}

TEST_F(TirageVerbes, PronomsFemininsRetablisApresLeTirage) {
  // Feminine pronouns set before the draw must be set again after it.
  GenrePronom = 3;
  PreparerTirage(ParamTestParDefaut(otCn));
  ASSERT_EQ(TirerVerbeTempsPersonne(ParamTestConjuguer, true), TirageReussi);
  EXPECT_EQ(GenrePronom, 3);
  // The table still reads il, so the draw conjugated with masculine pronouns before restoring the
  // setting.
  EXPECT_EQ(Rogner(TableConjugaison[TpIndPre][pIl]).substr(0, 2), "il") << "drawn with masculine pronouns";
}

// A verb without a usable tense is a rejected draw: the question comes only when no verb of
// the pool fits, and never after an endless loop.
TEST_F(TirageVerbes, TiragesBornesSurDePetitsPools) {
  TParamTest imperatif = ParamTestParDefaut(otCn);
  imperatif.Modes = 1u << ModeImp;
  PreparerTirage(imperatif);
  // Pouvoir alone in an imperative-only record leaves nothing to draw.
  VerbesTirage = {IndexDe("pouvoir")};  // defective, without an imperative
  EXPECT_EQ(TirerVerbeTempsPersonne(imperatif, true), TirageSansVerbe);
  TParamTest premierePersonne = imperatif;  // the options window refuses it; a draw must still end
  premierePersonne.PersonnesTest = 1u << pJe;
  VerbesTirage = {IndexDe("chanter")};
  // Chanter fits, but the imperative has no je. The draw ends with TirageSansTemps instead of
  // retrying forever.
  EXPECT_EQ(TirerVerbeTempsPersonne(premierePersonne, true), TirageSansTemps);
  // With pouvoir beside chanter, each of the 20 draws must skip pouvoir and land on chanter's
  // imperative.
  VerbesTirage = {IndexDe("pouvoir"), IndexDe("chanter")};
  for (int k = 0; k < 20; ++k) {
    ASSERT_EQ(TirerVerbeTempsPersonne(imperatif, true), TirageReussi);
    EXPECT_EQ(VerbeCourant.Infinitif, "chanter");
    EXPECT_EQ(ModeDuTemps(TempsTire), ModeImp);
  }
  // Options that leave only the imperative and tu.
  imperatif.PersonnesTest = 1u << pTu;
  for (int k = 0; k < 20; ++k) {
    ASSERT_EQ(TirerVerbeTempsPersonne(imperatif, true), TirageReussi);
    EXPECT_EQ(PersonneTiree, pTu);
  }

  VerbesTirage = {IndexDe("absenter (s')"), IndexDe("pleuvoir")};
  // Neither verb fits identifying, so the whole pool is rejected.
  EXPECT_EQ(TirerVerbeTempsPersonne(ParamTestParDefaut(otId), false), TirageSansVerbe);
  VerbesTirage.clear();
  // An empty pool gives −1 from TirerVerbe and TirageSansVerbe from the full draw.
  EXPECT_EQ(TirerVerbe(), -1);
  EXPECT_EQ(TirerVerbeTempsPersonne(ParamTestParDefaut(otId), false), TirageSansVerbe);
  // A group that the record leaves out.
  TParamTest troisieme = ParamTestParDefaut(otId);
  // Groups value 4 leaves out the groups of both chanter and finir, as the expected result shows.
  troisieme.Groupes = 4;
  VerbesTirage = {IndexDe("chanter"), IndexDe("finir")};
  EXPECT_EQ(TirerVerbeTempsPersonne(troisieme, false), TirageSansVerbe);
}

TEST_F(TirageVerbes, DixVerbesDuPool) {
  TListeVerbesTires liste;
  VerbesTirage = {IndexDe("chanter"), IndexDe("finir"), IndexDe("prendre"), IndexDe("aller")};
  // The set comparison checks only that all four verbs come out, not how many entries the list
  // holds.
  TirerVerbesGroupes(liste, 7);
  std::set<std::string> tires;
  for (const TVerbeTire& v : liste) tires.insert(v.Infinitif);
  EXPECT_EQ(tires, (std::set<std::string>{"chanter", "finir", "prendre", "aller"}));

  // Long infinitives and groups left out are never taken: the draw gives what it has.
  const int longs[] = {IndexDe("administrationaliser"), IndexDe("constitutionnaliser")};
  // Both long infinitives go over the class length limit, and chanter is outside what argument 2
  // lets through, so finir is the only verb taken.
  VerbesTirage = {longs[0], longs[1], IndexDe("finir"), IndexDe("chanter")};
  liste.clear();
  TirerVerbesGroupes(liste, 2);
  ASSERT_EQ(liste.size(), 1u);
  EXPECT_EQ(liste[0].Infinitif, "finir");
  // The drawn entry carries the lexicon record of finir, not a default one.
  EXPECT_EQ(liste[0].Record.Valeur, ListeVerbes.Record(IndexDe("finir")).Valeur);
  liste.clear();
  VerbesTirage = {longs[0], longs[1]};
  TirerVerbesGroupes(liste, 7);
  // When no verb qualifies, the list stays empty instead of being padded.
  EXPECT_TRUE(liste.empty());

  PreparerTirage(ParamTestParDefaut(otCl));
  liste.clear();
  // From the full class pool with argument 1, exactly ten verbs come out, all of group 1 and none
  // over the length limit.
  TirerVerbesGroupes(liste, 1);
  ASSERT_EQ(liste.size(), 10u);
  for (const TVerbeTire& v : liste) {
    EXPECT_EQ(GroupeDuModele(static_cast<int>(v.Record.Modele())), 1) << v.Infinitif;
    EXPECT_LE(NombreCaracteres(v.Infinitif), LongueurMaxInfinitifClasse);
  }
}

// Two hundred runs of TirerVerbesClasser, each of ten distinct verbs within the length limit,
// collecting how they split across the three groups.
TEST_F(TirageVerbes, DixVerbesDesTroisGroupes) {
  std::set<std::array<int, 3>> repartitions;
  for (int k = 0; k < 200; ++k) {
    TListeVerbesTires liste;
    TirerVerbesClasser(liste);
    ASSERT_EQ(liste.size(), 10u);
    std::set<std::string> distincts;
    std::array<int, 3> parGroupe{};
    for (const TVerbeTire& v : liste) {
      distincts.insert(v.Infinitif);
      ++parGroupe[static_cast<std::size_t>(GroupeDuModele(static_cast<int>(v.Record.Modele())) - 1)];
      EXPECT_LE(NombreCaracteres(v.Infinitif), LongueurMaxInfinitifClasse);
    }
    EXPECT_EQ(distincts.size(), 10u);
    repartitions.insert(parGroupe);
  }
  // Each of the three 4-3-3 splits must appear, and more than ten distinct splits in all.
  EXPECT_TRUE(repartitions.contains({4, 3, 3}) && repartitions.contains({3, 4, 3}) && repartitions.contains({3, 3, 4}));
  EXPECT_GT(repartitions.size(), 10u) << "the other half of the draws splits ten at random";
}

TEST_F(TirageVerbes, UneGraineRejoueLesTirages) {
  auto suite = [] {
    // The same seed before each run, followed by the same calls, must give the same verbs, tenses,
    // persons and class list.
    SemerHasard(1234);
    PreparerTirage(ParamTestParDefaut(otCn));
    std::vector<std::string> tires;
    for (int k = 0; k < 5; ++k) {
      TirerVerbeTempsPersonne(ParamTestParDefaut(otCn), true);
      // Each draw is recorded as infinitive, tense name and person number, so any difference shows
      // up in the comparison.
      tires.push_back(VerbeCourant.Infinitif + " " + std::string(NomsTemps[TempsTire]) + std::to_string(PersonneTiree));
    }
    TListeVerbesTires liste;
    TirerVerbesClasser(liste);
    for (const TVerbeTire& v : liste) tires.push_back(v.Infinitif);
    return tires;
  };
  EXPECT_EQ(suite(), suite());
}

}  // namespace
