// tarnel-cli verifier run as a user runs it: one case from the arguments, cases from
// standard input, the voice, gender and spelling options, and the refused cases.
#include <gtest/gtest.h>

#include "tests/support/Commande.h"

namespace {

// Puts the command name first, so each test passes only what follows "verifier". The vector is
// taken by value, so the caller's list is left as it was. Standard input defaults to empty, as in
// UnCas, where the whole case comes from the arguments.
TExecution Verifier(std::vector<std::string> arguments, const std::string& entree = "") {
  arguments.insert(arguments.begin(), "verifier");
  return ExecuterCli(std::move(arguments), entree);
}

// Each output line is a verdict, a numeric code and a message, separated by tabs. "je ai mangé"
// gives faux with code 11 and the elision message; the elided "j'ai mangé" gives juste, 0.
TEST(Verifier, UnCas) {
  const TExecution e = Verifier({"manger", "TpIndPco", "0", "je ai mangé"});
  EXPECT_EQ(e.Statut, 0) << e.Erreurs;
  EXPECT_EQ(e.Sortie, "faux\t11\tVous avez oublié d'élider le pronom.\n");
  EXPECT_EQ(Verifier({"manger", "TpIndPco", "0", "j'ai mangé"}).Sortie, "juste\t0\tTout est juste.\n");
}

// Each input line holds a verb, a tense, a cell and an answer, separated by tabs. There is one
// output line per input line, in the same order, as the three-line first case shows.
TEST(Verifier, LignesEtOptions) {
  struct Cas {
    std::vector<std::string> options;
    const char* entree;
    const char* sortie;
  };
  const Cas cas[] = {
      {{},
       "aller\tTpIndPco\t2\telle est allé\nmanger\tTpSubPre\t0\tke je mange\nmonter\tTpIndPco\t0\tj'suis monté\n",
       "faux\t24\tVous devez accorder le participe passé au féminin-singulier.\n"
       "faux\t8\tAu subjonctif, vous devez écrire que ou qu'.\n"
       "faux\t12\tVous ne devez pas élider le pronom.\n"},
      {{"--voix=passive"},
       "aimer\tTpIndPre\t2\til est aimée\n",
       "faux\t22\tVous devez accorder le participe passé au masculin-singulier.\n"},
      {{"--voix=pronominale"}, "laver\tTpIndPco\t3\tnous nous sommes lavées\n", "juste\t0\tTout est juste.\n"},
      {{"--feminin"},
       "aller\tTpIndPco\t2\telle est allé\n",
       "faux\t24\tVous devez accorder le participe passé au féminin-singulier.\n"},
      {{"--nouvelle-orthographe"},
       "céder\tTpIndFsi\t0\tje céderai\ncéder\tTpIndFsi\t0\tje cèderai\n",
       "juste\t0\tTout est juste.\njuste\t0\tTout est juste.\n"},
  };
  // Each case is a separate run. The options of one case therefore never carry into the next, and
  // each run must end with status 0.
  for (const Cas& c : cas) {
    const TExecution e = Verifier(c.options, c.entree);
    EXPECT_EQ(e.Statut, 0) << e.Erreurs;
    EXPECT_EQ(e.Sortie, c.sortie) << c.entree;
  }
}

// A refused case is told on standard error; the others still run, and the status is 2.
TEST(Verifier, CasRefuses) {
  // The six lines are a non-verb, an unknown tense, cell 6 (outside 0 to 5), a cell with no form
  // at that tense, a line without tabs and one valid case. Only the last reaches standard output;
  // the other five each give one line on standard error.
  const TExecution e = Verifier({},
                                "ami\tTpIndPre\t0\tx\nmanger\tTpFoo\t0\tx\nmanger\tTpIndPre\t6\tx\n"
                                "manger\tTpImpPre\t0\tx\nmanger sans tabulation\nmanger\tTpIndPre\t0\tje mange\n");
  EXPECT_EQ(e.Statut, 2);
  EXPECT_EQ(e.Sortie, "juste\t0\tTout est juste.\n");
  EXPECT_EQ(e.Erreurs,
            "ami\u00A0: Ce n'est probablement pas un verbe.\n"
            "manger\u00A0: temps inconnu «\u00A0TpFoo\u00A0» (attendu\u00A0: TpIndPre, TpSubImp…)\n"
            "manger\u00A0: cellule inconnue «\u00A06\u00A0» (attendue\u00A0: 0 à 5)\n"
            "manger\u00A0: le verbe n'a pas de forme au temps TpImpPre, cellule 0\n"
            "manger sans tabulation\u00A0: ligne mal formée\u00A0: verbe, temps, cellule et réponse séparés par des "
            "tabulations\n");
  // An unknown voice value and a case with too few arguments also end with status 2.
  EXPECT_EQ(Verifier({"--voix=future", "aimer", "TpIndPre", "0", "j'aime"}).Statut, 2);
  EXPECT_EQ(Verifier({"aimer", "TpIndPre"}).Statut, 2);
}

}  // namespace
