// tarnel-cli conjuguer run as a user runs it: verbs from the arguments or from standard
// input, the TSV and text formats, the options, and the refusals with their exit status.
#include <gtest/gtest.h>

#include "base/Libelles.h"
#include "base/Texte.h"
#include "conjugation/ChoixVerbe.h"
#include "conjugation/DataCnj.h"
#include "tests/support/Commande.h"
#include "tests/support/Insecables.h"
#include "tests/support/Lexique.h"

namespace {

TExecution Conjuguer(std::vector<std::string> arguments, const std::string& entree = "") {
  arguments.insert(arguments.begin(), "conjuguer");
  return InsecablesVisibles(ExecuterCli(std::move(arguments), entree));
}

// The form of one cell in TSV output ("TpIndPre", 0), or empty.
std::string Cellule(const std::string& tsv, const std::string& temps, int cellule) {
  const std::string marque = "\t" + temps + "\t" + std::to_string(cellule) + "\t";
  const std::size_t debut = tsv.find(marque);
  if (debut == std::string::npos) return {};
  const std::size_t forme = debut + marque.size();
  return tsv.substr(forme, tsv.find('\n', forme) - forme);
}

TEST(Conjuguer, Tsv) {
  const TExecution e = Conjuguer({"--format=tsv", "aimer"});
  ASSERT_EQ(e.Statut, 0) << e.Erreurs;
  EXPECT_TRUE(e.Sortie.starts_with("aimer\tTpInfPre\t0\taimer\n"));
  EXPECT_EQ(Cellule(e.Sortie, "TpIndPco", 5), "ils ont aimé");
  // 7 + 8 personal tenses of six cells, 3 + 3 imperative cells, the participle row (4 + 1) and 3 infinitives.
  EXPECT_EQ(NombreChamps(e.Sortie, '\n') - 1, 104);
  EXPECT_EQ(e.Sortie.find("inusité"), std::string::npos);
}

TEST(Conjuguer, Options) {
  struct Cas {
    std::vector<std::string> arguments;
    const char* temps;
    int cellule;
    const char* forme;
  };
  const Cas cas[] = {
      {{"--voix=passive", "aimer"}, "TpIndPre", 3, "nous sommes aimés"},
      {{"--voix=pronominale", "laver"}, "TpIndPco", 1, "tu t'es lavé"},
      {{"--forme=interronegative", "aller"}, "TpIndPco", 0, "ne suis-je pas allé~?"},
      {{"--feminin", "aller"}, "TpIndPco", 2, "elle est allée"},
      {{"--auxiliaire=etre", "monter"}, "TpIndPco", 0, "je suis monté"},
      {{"--variante=2", "payer"}, "TpIndPre", 0, "je paye"},
      {{"--nouvelle-orthographe", "céder"}, "TpIndFsi", 0, "je cèderai"},
      {{"absenter (s')"}, "TpIndPre", 0, "je m'absente"},
  };
  for (const Cas& c : cas) {
    std::vector<std::string> arguments = c.arguments;
    arguments.insert(arguments.begin(), "--format=tsv");
    const TExecution e = Conjuguer(arguments);
    EXPECT_EQ(e.Statut, 0) << e.Erreurs;
    EXPECT_EQ(Cellule(e.Sortie, c.temps, c.cellule), c.forme) << testing::PrintToString(c.arguments);
  }
}

// Forms the engine once got wrong, as the displays show them.
TEST(Conjuguer, FormesCorrigees) {
  struct Cas {
    std::vector<std::string> arguments;
    const char* temps;
    int cellule;
    const char* forme;
  };
  const Cas cas[] = {
      // œ and æ are vowels: the pronoun and "ne" elide before them.
      {{"œuvrer"}, "TpIndPre", 0, "j'œuvre"},
      {{"--forme=negative", "œuvrer"}, "TpIndPre", 3, "nous n'œuvrons pas"},
      {{"œilletonner"}, "TpIndPre", 0, "j'œilletonne"},
      {{"--voix=pronominale", "œiller"}, "TpInfPre", 0, "s'œiller"},
      // The letters "en" of a verb are not the pronoun of s'en aller.
      {{"--voix=pronominale", "--forme=negative", "sous-entendre"}, "TpImpPre", 1, "ne te sous-entends pas"},
      {{"--voix=pronominale", "--forme=negative", "co-encadrer"}, "TpImpPre", 3, "ne nous co-encadrons pas"},
      {{"--forme=negative", "s'en aller"}, "TpImpPre", 3, "ne nous en allons pas"},
      // The g/ge alternation: kept after é and a vowel, none after gg (the g stays hard).
      {{"afféager"}, "TpIndPre", 3, "nous afféageons"},
      {{"afféager"}, "TpIndImp", 0, "j'afféageais"},
      {{"jogger"}, "TpIndPre", 3, "nous joggons"},
      {{"jogger"}, "TpIndImp", 0, "je joggais"},
      {{"bugger"}, "TpParPre", 0, "buggant"},
      // The present of amuïr keeps its ï; croitre keeps the circumflex that tells it from croire.
      {{"amuïr"}, "TpIndPre", 0, "je m'amuïs"},
      {{"amuïr"}, "TpIndPre", 2, "il s'amuït"},
      {{"croitre"}, "TpIndPre", 0, "je croîs"},
      {{"--nouvelle-orthographe", "croitre"}, "TpIndPre", 2, "il croît"},
      {{"--nouvelle-orthographe", "croître"}, "TpImpPre", 1, "croîs"},
      {{"refoutre"}, "TpIndPre", 2, "il refout"},
      // pouvoir's inverted first person is puis in the pronominal voice too.
      {{"--voix=pronominale", "--forme=interrogative", "pouvoir"}, "TpIndPre", 0, "me puis-je~?"},
      {{"--voix=pronominale", "--forme=interronegative", "pouvoir"}, "TpIndPre", 0, "ne me puis-je pas~?"},
      // The compound participle agrees like the other compound forms.
      {{"--feminin", "aller"}, "TpParPas", 5, "étant allée"},
      {{"--feminin", "absenter (s')"}, "TpParPas", 5, "s'étant absentée"},
      {{"--feminin", "aimer"}, "TpParPas", 5, "ayant aimé"},
      // frire has no imperfect (je frisais is friser's).
      {{"frire"}, "TpIndPre", 2, "il frit"},
      {{"frire"}, "TpIndImp", 0, ""},
      // Verbs French uses only pronominally, found typed with or without their pronoun; verbs
      // given a direct object open the passive voice.
      {{"s'adonner"}, "TpIndPre", 0, "je m'adonne"},
      {{"goinfrer"}, "TpIndPco", 5, "ils se sont goinfrés"},
      {{"--voix=passive", "challenger"}, "TpIndPre", 0, "je suis challengé"},
      {{"--voix=pronominale", "trivialiser"}, "TpIndPre", 2, "il se trivialise"},
  };
  for (const Cas& c : cas) {
    std::vector<std::string> arguments = c.arguments;
    arguments.insert(arguments.begin(), "--format=tsv");
    const TExecution e = Conjuguer(arguments);
    EXPECT_EQ(e.Statut, 0) << e.Erreurs;
    EXPECT_EQ(Cellule(e.Sortie, c.temps, c.cellule), c.forme) << testing::PrintToString(c.arguments);
  }
}

TEST(Conjuguer, EntreeStandardEtRefus) {
  const TExecution e = Conjuguer({"--format=tsv"}, "aimer\nami\ntweetir\n\nfinir\n");
  EXPECT_EQ(e.Statut, 2);
  EXPECT_EQ(e.Erreurs,
            "ami~: Ce n'est probablement pas un verbe.\ntweetir~: Ce type de verbe doit appartenir à la liste.\n");
  EXPECT_EQ(Cellule(e.Sortie, "TpIndPre", 0), "j'aime");
  EXPECT_NE(e.Sortie.find("finir\tTpIndPre\t0\tje finis\n"), std::string::npos);
}

TEST(Conjuguer, VoixEtAuxiliaireRefuses) {
  struct Cas {
    std::vector<std::string> arguments;
    const char* message;
  };
  const Cas cas[] = {
      {{"--voix=passive", "plaire"}, "plaire~: Ce verbe ne se conjugue pas à la voix passive.\n"},
      {{"--voix=pronominale", "avoir"}, "avoir~: Ce verbe ne se conjugue pas à la voix pronominale.\n"},
      {{"se falloir"}, "se falloir~: Ce verbe ne se conjugue pas à la voix pronominale.\n"},
      {{"--voix=pronominale", "mourir"}, "mourir~: Ce verbe ne se conjugue pas à la voix pronominale.\n"},
      {{"--auxiliaire=etre", "aimer"}, "aimer~: Ce verbe ne se conjugue qu'avec l'auxiliaire avoir.\n"},
      {{"--voix=active", "absenter (s')"}, "absenter (s')~: Ce verbe ne se conjugue qu'à la voix pronominale.\n"},
  };
  for (const Cas& c : cas) {
    const TExecution e = Conjuguer(c.arguments);
    EXPECT_EQ(e.Statut, 2) << testing::PrintToString(c.arguments);
    EXPECT_EQ(e.Erreurs, c.message);
    EXPECT_EQ(e.Sortie, "");
  }
  const TExecution mauvaise = Conjuguer({"--voix=moyenne", "aimer"});
  EXPECT_EQ(mauvaise.Statut, 2);
  EXPECT_EQ(
      mauvaise.Erreurs,
      "tarnel-cli conjuguer~: valeur inconnue «~moyenne~» pour --voix (attendu~: active, passive, pronominale)\n");
}

TEST(Conjuguer, ListeEntiereDuLister) {
  const TExecution liste = ExecuterCli({"lister"});
  ASSERT_EQ(liste.Statut, 0);
  const TExecution e = Conjuguer({"--format=tsv"}, liste.Sortie);
  EXPECT_EQ(e.Statut, 0) << e.Erreurs;
  EXPECT_EQ(e.Erreurs, "");
}

// The TSV lines are the cells the mood and global displays show (display text), marks left out.
TEST(Conjuguer, TsvCommeLesFenetres) {
  ChargerLexiqueDuProgramme();
  const char* const formes[] = {"affirmative", "negative", "interrogative", "interronegative"};
  for (const char* verbe : {"aimer", "se laver", "habiter", "aller"})
    for (int f = 0; f < 4; ++f) {
      const TExecution e = Conjuguer({"--format=tsv", std::string("--forme=") + formes[f], verbe});
      ASSERT_EQ(ConjuguerDemande({verbe, 1, {}, {}}), nullptr);
      tTableVbCnj copie;
      TDataCnj data(copie);
      data.ElisionVerbe = ElisionDuVerbe(VerbeCourant);
      data.Construire(static_cast<TForme>(f));
      std::string attendu;
      for (int t = 0; t < NbTemps; ++t)
        for (int p = 0; p < NbPersonnes; ++p) {
          const std::string& forme = copie[t][p];
          if (forme.empty() || forme == rsmessnotemps || forme == rsmessnoforme) continue;
          attendu += VerbeCourant.Infinitif + "\t" + std::string(NomsTemps[t]) + "\t" + std::to_string(p) + "\t" +
                     InsecablesVisibles(TexteAffiche(forme)) + "\n";
        }
      EXPECT_EQ(e.Sortie, attendu) << verbe << ", forme " << formes[f];
    }
}

TEST(Conjuguer, Texte) {
  const TExecution e = Conjuguer({"finir"});
  ASSERT_EQ(e.Statut, 0);
  EXPECT_TRUE(e.Sortie.starts_with("finir — voix active, forme affirmative\n\nIndicatif\n  Présent\n    je finis\n"))
      << e.Sortie.substr(0, 120);
}

}  // namespace
