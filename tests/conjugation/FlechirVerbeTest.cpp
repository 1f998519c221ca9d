// The reviewed golden tables of the model exemplars (tests/data/conjugaisons), compared
// cell by cell in every voice the verb admits; and the request's own rules.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "base/Libelles.h"
#include "base/Orthographe.h"
#include "base/Texte.h"
#include "base/Typographie.h"
#include "conjugation/ChoixVerbe.h"
#include "conjugation/DataCnj.h"
#include "conjugation/FlechirVerbe.h"
#include "tests/support/Lexique.h"
#include "tests/support/OptionsParDefaut.h"

namespace {

// TARNEL_DOSSIER_SOURCE must expand to a string literal, because it is joined to the path by
// adjacent-literal concatenation. The golden files are then found by this path rather than
// relative to the working directory.
const std::string DossierGolden = TARNEL_DOSSIER_SOURCE "tests/data/conjugaisons/";
// These names are the voice labels found in the first field of a golden file. Each is paired with
// the voice passed to ConjuguerDemande. A voice with no section in a file is expected to be
// refused.
const std::pair<const char*, TVoix> NomsVoix[] = {
    {"active", vActive}, {"passive", vPassive}, {"pronominale", vPronominale}};

// One row of exemplaires.tsv. Fichier turns spaces into underscores and adds "~2" only for variant
// 2. For example, "se laver" with variant 2 maps to "se_laver~2.tsv"; any other variant gets no
// suffix.
struct TExemplaire {
  std::string Verbe;
  int Variante;
  std::string Fichier() const {
    std::string nom = Verbe;
    for (char& c : nom)
      if (c == ' ') c = '_';
    return DossierGolden + nom + (Variante == 2 ? "~2" : "") + ".tsv";
  }
};

// Skips empty lines and lines starting with '#', and takes fields 1 and 2 as the verb and the
// variant. std::stoi throws on a variant that is not a number. If the file cannot be opened, the
// first getline fails and the list comes back empty.
std::vector<TExemplaire> Exemplaires() {
  std::ifstream f(DossierGolden + "exemplaires.tsv");
  std::vector<TExemplaire> resultat;
  for (std::string ligne; std::getline(f, ligne);)
    if (!ligne.empty() && ligne[0] != '#')
      resultat.push_back({ExtraireChamp(ligne, 1, '\t'), std::stoi(ExtraireChamp(ligne, 2, '\t'))});
  return resultat;
}

// voice -> "TpIndPre 0" -> form
using TGolden = std::map<std::string, std::map<std::string, std::string>>;

// Field 1 is the voice, fields 3 and 4 (tense name and person, joined by a space) form the cell
// key, and field 5 is the form; field 2 is not read. A later line with the same voice and key
// overwrites the earlier one. An unreadable file gives an empty map, which the test rejects with
// ASSERT_FALSE.
TGolden Lire(const std::string& fichier) {
  TGolden golden;
  std::ifstream f(fichier);
  for (std::string ligne; std::getline(f, ligne);)
    golden[ExtraireChamp(ligne, 1, '\t')][ExtraireChamp(ligne, 3, '\t') + " " + ExtraireChamp(ligne, 4, '\t')] =
        ExtraireChamp(ligne, 5, '\t');
  return golden;
}

// Builds the affirmative table into a local copy from VerbeCourant, as the last successful
// ConjuguerDemande left it. Cells that are empty or equal to rsmessnotemps are left out, so a
// tense the verb lacks counts as absent, not as a form. Keys take the same "TpIndPre 0" shape as
// Lire, and each stored cell passes through TexteAffiche.
std::map<std::string, std::string> Calculer() {
  tTableVbCnj copie;
  TDataCnj data(copie);
  // The elision of the current verb is set before ConstruireAffirmative, so the table is built
  // with it.
  data.ElisionVerbe = ElisionDuVerbe(VerbeCourant);
  data.ConstruireAffirmative();
  std::map<std::string, std::string> cellules;
  for (int t = 0; t < NbTemps; ++t)
    for (int p = 0; p < NbPersonnes; ++p)
      if (!copie[t][p].empty() && copie[t][p] != rsmessnotemps)
        cellules[std::string(NomsTemps[t]) + " " + std::to_string(p)] = TexteAffiche(copie[t][p]);
  return cellules;
}

// The lexicon is loaded once for the whole suite, before any exemplar case runs.
class Golden : public testing::TestWithParam<TExemplaire> {
 protected:
  static void SetUpTestSuite() { ChargerLexiqueDuProgramme(); }
};

// For each of the three voices, a missing golden section means the request must be refused.
// Otherwise the request must succeed, and the check runs both ways: every golden cell must match
// its computed form (a missing one compares as ""), and every computed cell must exist in the
// golden table, so extra forms also fail.
TEST_P(Golden, ToutesLesVoix) {
  const TExemplaire& e = GetParam();
  const TGolden golden = Lire(e.Fichier());
  ASSERT_FALSE(golden.empty()) << e.Fichier();
  for (const auto& [nom, voix] : NomsVoix) {
    const char* refus = ConjuguerDemande({e.Verbe, e.Variante, voix, {}});
    const auto attendu = golden.find(nom);
    if (attendu == golden.end()) {
      EXPECT_NE(refus, nullptr) << e.Verbe << " ne devrait pas se conjuguer à la voix " << nom;
      continue;
    }
    // ASSERT ends the test at a refused voice that the golden file expects, so Calculer never runs
    // after a failed request.
    ASSERT_EQ(refus, nullptr) << e.Verbe << ", voix " << nom << " : " << refus;
    const std::map<std::string, std::string> obtenu = Calculer();
    for (const auto& [cellule, forme] : attendu->second) {
      const auto trouve = obtenu.find(cellule);
      EXPECT_EQ(trouve == obtenu.end() ? "" : trouve->second, forme)
          << e.Verbe << ", voix " << nom << ", " << cellule << " (temps, personne)";
    }
    for (const auto& [cellule, forme] : obtenu)
      EXPECT_TRUE(attendu->second.count(cellule))
          << e.Verbe << ", voix " << nom << ", " << cellule << " en trop : " << forme;
  }
}

// Every byte that is not alphanumeric becomes '_', including each byte of an accented UTF-8 letter
// in the default C locale. The cast to unsigned char keeps isalnum defined for bytes above 127.
// The index prefix keeps names distinct: index 3, "se laver", variant 2 gives "3_se_laver_2".
std::string NomDuTest(const testing::TestParamInfo<TExemplaire>& info) {
  std::string nom;
  for (unsigned char c : info.param.Verbe) nom += std::isalnum(c) ? static_cast<char>(c) : '_';
  return std::to_string(info.index) + "_" + nom + (info.param.Variante == 2 ? "_2" : "");
}

// The exemplar list is read from exemplaires.tsv, and each row becomes one Golden test named by
// NomDuTest.
INSTANTIATE_TEST_SUITE_P(Exemplaires, Golden, testing::ValuesIn(Exemplaires()), NomDuTest);

// The lexicon is loaded once for the suite. Cellule reads the global TableConjugaison filled by
// ConjuguerDemande or FlechirVerbe, through CompacterForme. The expected strings keep a space
// after an elided pronoun, as in "j' ai".
class Requete : public TTestOptionsParDefaut {
 protected:
  static void SetUpTestSuite() { ChargerLexiqueDuProgramme(); }
  static std::string Cellule(TTemps t, int p) { return CompacterForme(TableConjugaison[t][p]); }
};

// The model recorded after the request is what is checked. For example, céder and régler both give
// 13, sevrer gives 12, and tweeter shares model 7 with aimer.
TEST_F(Requete, ModeleNormaliseDansLeRecord) {
  struct Cas {
    const char* verbe;
    int modele;
  };
  const Cas cas[] = {{"aimer", 7},    {"céder", 13},     {"régler", 13}, {"sevrer", 12},
                     {"maudire", 24}, {"accroitre", 59}, {"naitre", 78}, {"tweeter", 7}};
  for (const Cas& c : cas) {
    ASSERT_EQ(ConjuguerDemande({c.verbe, 1, {}, {}}), nullptr) << c.verbe;
    EXPECT_EQ(VerbeCourant.Param.Modele, c.modele) << c.verbe;
  }
}

// After a passive request, setting GenrePronom to 3 and calling FlechirVerbe again is enough to
// switch agreement to the feminine. Je becomes "aimée" and ils becomes "elles sont aimées", with
// no new request.
TEST_F(Requete, PassifPuisGenreSansNouvelleRequeteActive) {
  ASSERT_EQ(ConjuguerDemande({"aimer", 1, vPassive, {}}), nullptr);
  EXPECT_EQ(Cellule(TpIndPre, pJe), "je suis aimé");
  GenrePronom = 3;
  FlechirVerbe(VerbeCourant);  // still passive: the saved participles are reused
  EXPECT_EQ(Cellule(TpIndPre, pJe), "je suis aimée");
  EXPECT_EQ(Cellule(TpIndPre, pIls), "elles sont aimées");
}

// The verb is first inflected in the active voice with AccordParPas set to apInvarPar, then in the
// passive with GenrePronom at 3. The participle then stays "aimé" for je and takes only the
// plural, "aimés", for nous.
TEST_F(Requete, PassifDUnParticipeSansAccord) {
  ASSERT_EQ(ConjuguerDemande({"aimer", 1, {}, {}}), nullptr);
  VerbeCourant.Param.AccordParPas = apInvarPar;
  VoixCourante = vActive;
  FlechirVerbe(VerbeCourant);
  VoixCourante = vPassive;
  GenrePronom = 3;
  FlechirVerbe(VerbeCourant);
  EXPECT_EQ(Cellule(TpIndPre, pJe), "je suis aimé");
  EXPECT_EQ(Cellule(TpIndPre, pNous), "nous sommes aimés");
}

// GenrePronom is set before both requests. pleuvoir still gives "il pleut", and its je and
// tu-imperative cells stay empty. aller then agrees in the feminine, even in the compound
// infinitive "être allée".
TEST_F(Requete, ImpersonnelResteMasculin) {
  GenrePronom = 3;
  ASSERT_EQ(ConjuguerDemande({"pleuvoir", 1, {}, {}}), nullptr);
  EXPECT_EQ(Cellule(TpIndPre, pIl), "il pleut");
  EXPECT_TRUE(TableConjugaison[TpIndPre][pJe].empty());
  EXPECT_TRUE(TableConjugaison[TpImpPre][pTu].empty());
  ASSERT_EQ(ConjuguerDemande({"aller", 1, {}, {}}), nullptr);
  EXPECT_EQ(Cellule(TpIndPco, pIl), "elle est allée");
  EXPECT_EQ(Cellule(TpIndPco, pIls), "elles sont allées");
  EXPECT_EQ(Cellule(TpInfPas, 1), "être allée");
}

// Both switches are set before any request, and each verb is requested afresh. For example, céder
// gives "je cèderai" and mouvoir gives the participle "mu".
TEST_F(Requete, NouvelleOrthographe) {
  NouvelleOrthographe = true;
  ChoisirAccentInversion(true);
  struct Cas {
    const char* verbe;
    TTemps temps;
    int personne;
    const char* forme;
  };
  const Cas cas[] = {
      {"céder", TpIndFsi, pJe, "je cèderai"},   {"étiqueter", TpIndPre, pJe, "j' étiquète"},
      {"appeler", TpIndPre, pJe, "j' appelle"}, {"jeter", TpIndPre, pJe, "je jette"},
      {"plaire", TpIndPre, pIl, "il plait"},    {"naitre", TpIndPre, pIl, "il nait"},
      {"mouvoir", TpParPas, 0, "mu"},           {"absoudre", TpParPas, 0, "absout"},
  };
  for (const Cas& c : cas) {
    ASSERT_EQ(ConjuguerDemande({c.verbe, 1, {}, {}}), nullptr);
    EXPECT_EQ(Cellule(c.temps, c.personne), c.forme) << c.verbe;
  }
}

// The participles adjusted verb by verb, each beside a kin of its model left alone: the
// participle row (masculine, feminine, plurals) and one compound cell.
TEST_F(Requete, ParticipesRetouches) {
  // Cases with emprunt load the borrowed verb's lexicon record. Its four participle cells run
  // masculine, feminine, masculine plural, feminine plural. An empty string expects an empty cell,
  // as for suffire.
  struct Cas {
    const char* verbe;
    std::array<const char*, 4> participe;
    const char* compose;
    TTemps tempsCompose = TpIndPco;
    const char* emprunt = nullptr;  // conjugated on this verb's record (a model the lexicon does not give it)
  };
  const Cas cas[] = {
      {"mouvoir", {"mû", "mue", "mus", "mues"}, "j' ai mû"},
      {"émouvoir", {"ému", "émue", "émus", "émues"}, "j' ai ému"},
      {"promouvoir", {"promu", "promue", "promus", "promues"}, "j' ai promu"},
      {"recroître", {"recrû", "recrue", "recrus", "recrues"}, "j' ai recrû"},
      {"accroître", {"accru", "accrue", "accrus", "accrues"}, "j' ai accru"},
      {"suffire", {"suffi", "", "", ""}, "j' ai suffi"},
      {"occire", {"occis", "occise", "occis", "occises"}, "j' ai occis"},
      {"circoncire", {"circoncis", "circoncise", "circoncis", "circoncises"}, "j' ai circoncis"},
      {"confire", {"confit", "confite", "confits", "confites"}, "j' ai confit"},
      {"frire", {"frit", "frite", "frits", "frites"}, "j' ai frit"},
      {"frire", {"frit", "", "", ""}, "j' ai frit", TpIndPco, "rire"},
      {"luire", {"lui", "", "", ""}, "j' ai lui"},
      {"reluire", {"relui", "", "", ""}, "j' ai relui"},
      {"nuire", {"nui", "", "", ""}, "j' ai nui"},
      {"conduire", {"conduit", "conduite", "conduits", "conduites"}, "j' ai conduit"},
      {"absoudre", {"absous", "absoute", "absous", "absoutes"}, "j' ai absous"},
      {"dissoudre", {"dissous", "dissoute", "dissous", "dissoutes"}, "j' ai dissous"},
      {"redissoudre", {"redissous", "redissoute", "redissous", "redissoutes"}, "j' ai redissous"},
      {"résoudre", {"résolu", "résolue", "résolus", "résolues"}, "j' ai résolu"},
      {"inclure", {"inclus", "incluse", "inclus", "incluses"}, "j' ai inclus"},
      {"occlure", {"occlus", "occluse", "occlus", "occluses"}, "j' ai occlus"},
      {"reclure", {"reclus", "recluse", "reclus", "recluses"}, "avoir reclus", TpInfPas},
      {"intrure", {"intrus", "intruse", "intrus", "intruses"}, "j' ai intrus", TpIndPco, "conclure"},
      {"perclure", {"perclus", "percluse", "perclus", "percluses"}, "j' ai perclus", TpIndPco, "conclure"},
      {"conclure", {"conclu", "conclue", "conclus", "conclues"}, "j' ai conclu"},
  };
  // For a borrowed record, the infinitive is replaced and the verb is inflected in the active
  // voice directly, bypassing ConjuguerDemande. VoixCourante is set explicitly because the request
  // is skipped. frire on rire's record gives "frit" with empty feminine and plural cells; on its
  // own record it gives all four.
  for (const Cas& c : cas) {
    if (c.emprunt) {
      ChercherVerbe(VerbeCourant, c.emprunt);
      VerbeCourant.Infinitif = c.verbe;
      VoixCourante = vActive;
      FlechirVerbe(VerbeCourant);
    } else {
      ASSERT_EQ(ConjuguerDemande({c.verbe, 1, vActive, {}}), nullptr) << c.verbe;
    }
    for (int k = 0; k < 4; ++k) EXPECT_EQ(Cellule(TpParPas, k), c.participe[k]) << c.verbe << ", participe " << k;
    EXPECT_EQ(Cellule(c.tempsCompose, 0), c.compose) << c.verbe;
  }
}

// mouvoir keeps its circumflex only on the masculine singular, and loses it in the 1990 spelling.
TEST_F(Requete, ParticipesDeMouvoir) {
  // Both spellings run in one test, and GenrePronom is put back to 0 at the end, so the second
  // pass starts in the masculine again. In the passive, participle cell 0 holds the compound
  // "ayant été mû", not the bare participle.
  for (const bool nouvelle : {false, true}) {
    NouvelleOrthographe = nouvelle;
    const std::string mu = nouvelle ? "mu" : "mû";
    ASSERT_EQ(ConjuguerDemande({"mouvoir", 1, vActive, {}}), nullptr);
    EXPECT_EQ(Cellule(TpParPas, 0), mu);
    EXPECT_EQ(Cellule(TpParPas, 1), "mue") << mu;
    EXPECT_EQ(Cellule(TpParPas, 2), "mus") << mu;
    EXPECT_EQ(Cellule(TpParPas, 3), "mues") << mu;
    EXPECT_EQ(Cellule(TpIndPco, pIl), "il a " + mu);
    ASSERT_EQ(ConjuguerDemande({"mouvoir", 1, vPassive, {}}), nullptr);
    EXPECT_EQ(Cellule(TpIndPre, pJe), "je suis " + mu);
    EXPECT_EQ(Cellule(TpIndPre, pNous), "nous sommes mus") << mu;
    EXPECT_EQ(Cellule(TpParPas, 0), "ayant été " + mu);
    GenrePronom = 3;
    ASSERT_EQ(ConjuguerDemande({"mouvoir", 1, vPassive, {}}), nullptr);
    EXPECT_EQ(Cellule(TpIndPre, pJe), "je suis mue") << mu;
    EXPECT_EQ(Cellule(TpIndPre, pIls), "elles sont mues") << mu;
    GenrePronom = 0;
  }
}

// Each verb is checked for its model number and for three cells that show its stem change (je
// present, nous present, je future). The calls after the loop check the c to ç and g to ge changes
// in the imperfect, the passé simple and the present participle.
TEST_F(Requete, AlternancesDuPremierGroupe) {
  struct Cas {
    const char* verbe;
    int modele;
    const char* je;
    const char* nous;
    const char* futur;
  };
  const Cas cas[] = {
      {"créer", 7, "je crée", "nous créons", "je créerai"},
      {"crier", 7, "je crie", "nous crions", "je crierai"},
      {"céder", 13, "je cède", "nous cédons", "je céderai"},
      {"régler", 13, "je règle", "nous réglons", "je réglerai"},
      {"sevrer", 12, "je sèvre", "nous sevrons", "je sèvrerai"},
      {"lever", 12, "je lève", "nous levons", "je lèverai"},
      {"léguer", 13, "je lègue", "nous léguons", "je léguerai"},
      {"appeler", 11, "j' appelle", "nous appelons", "j' appellerai"},
      {"étiqueter", 11, "j' étiquette", "nous étiquetons", "j' étiquetterai"},
      {"geler", 12, "je gèle", "nous gelons", "je gèlerai"},
      {"acheter", 12, "j' achète", "nous achetons", "j' achèterai"},
      {"payer", 8, "je paie", "nous payons", "je paierai"},
      {"nettoyer", 9, "je nettoie", "nous nettoyons", "je nettoierai"},
      {"envoyer", 10, "j' envoie", "nous envoyons", "j' enverrai"},
      {"commencer", 14, "je commence", "nous commençons", "je commencerai"},
      {"manger", 14, "je mange", "nous mangeons", "je mangerai"},
      {"dépecer", 15, "je dépèce", "nous dépeçons", "je dépècerai"},
      {"rapiécer", 16, "je rapièce", "nous rapiéçons", "je rapiécerai"},
      {"abréger", 16, "j' abrège", "nous abrégeons", "j' abrégerai"},
  };
  for (const Cas& c : cas) {
    ASSERT_EQ(ConjuguerDemande({c.verbe, 1, {}, {}}), nullptr) << c.verbe;
    EXPECT_EQ(VerbeCourant.Param.Modele, c.modele) << c.verbe;
    EXPECT_EQ(Cellule(TpIndPre, pJe), c.je) << c.verbe;
    EXPECT_EQ(Cellule(TpIndPre, pNous), c.nous) << c.verbe;
    EXPECT_EQ(Cellule(TpIndFsi, pJe), c.futur) << c.verbe;
  }
  ASSERT_EQ(ConjuguerDemande({"commencer", 1, {}, {}}), nullptr);
  EXPECT_EQ(Cellule(TpIndImp, pJe), "je commençais");
  EXPECT_EQ(Cellule(TpIndImp, pNous), "nous commencions");
  EXPECT_EQ(Cellule(TpIndPsi, pJe), "je commençai");
  EXPECT_EQ(Cellule(TpIndPsi, pIls), "ils commencèrent");
  EXPECT_EQ(Cellule(TpParPre, 0), "commençant");
  ASSERT_EQ(ConjuguerDemande({"rapiécer", 1, {}, {}}), nullptr);
  EXPECT_EQ(Cellule(TpIndImp, pNous), "nous rapiécions");
  ASSERT_EQ(ConjuguerDemande({"abréger", 1, {}, {}}), nullptr);
  EXPECT_EQ(Cellule(TpIndImp, pNous), "nous abrégions");
}

// Variant 2 of échoir gives the forms "échet", "échéent" and "échéant". The request with variant 1
// that follows gives "échoit", so the variant number chooses the conjugation.
TEST_F(Requete, EchoirSecondeConjugaison) {
  ASSERT_EQ(ConjuguerDemande({"échoir", 2, {}, {}}), nullptr);
  EXPECT_EQ(Cellule(TpIndPre, pIl), "il échet");
  EXPECT_EQ(Cellule(TpIndPre, pIls), "ils échéent");
  EXPECT_EQ(Cellule(TpParPre, 0), "échéant");
  ASSERT_EQ(ConjuguerDemande({"échoir", 1, {}, {}}), nullptr);
  EXPECT_EQ(Cellule(TpIndPre, pIl), "il échoit");
}

// Every cell must stay within 50 bytes. Equal sizes before and after SansSequenceIncomplete mean
// nothing was removed from the cell. The check covers every tense and cell, not only the long
// ones.
TEST_F(Requete, CelluleTropLongueCoupeeAUneLettre) {
  // 46 letters + "que " and padding: the cell goes past 50 bytes.
  ASSERT_EQ(ConjuguerDemande({"anticonstitutionnellementéééééééééééééééer", 1, {}, {}}), nullptr);
  for (const auto& row : TableConjugaison)
    for (const std::string& cellule : row) {
      EXPECT_LE(cellule.size(), 50u);
      EXPECT_EQ(SansSequenceIncomplete(cellule).size(), cellule.size()) << cellule;
    }
}

}  // namespace
