// tarnel-cli when its output cannot be written (a full disk, as /dev/full gives it): a
// French message on standard error and a status of its own, whatever the command and
// however much it had to write, never a silent success with a truncated output.
#include <gtest/gtest.h>

#include "tests/support/Commande.h"

TEST(Sortie, DisquePlein) {
  struct Cas {
    std::vector<std::string> arguments;
    const char* entree;
  };
  const Cas cas[] = {
      {{"lister"}, ""},                   // more than one buffer
      {{"lister", "--motif=aimer"}, ""},  // one line, written when the command ends
      {{"conjuguer", "aimer"}, ""},       // less than one buffer
      {{"conjuguer", "--format=tsv"}, "aimer\nfinir\nvoir\n"},
      {{"infos"}, "aimer\n"},
      {{"rechercher", "aimons"}, ""},
      {{"verifier", "aimer", "TpIndPre", "0", "j'aime"}, ""},
      {{"verifier"}, "aimer\tTpIndPre\t0\tj'aime\n"},
      {{"exercice", "conjuguer", "--graine=2"}, "?\n?\n"},
      {{"--help"}, ""},
      {{"verifier", "--help"}, ""},
  };
  for (const Cas& c : cas) {
    const TExecution e = ExecuterCli(c.arguments, c.entree, "/dev/full");
    const std::string commande = c.arguments.front();
    EXPECT_EQ(e.Statut, 3) << testing::PrintToString(c.arguments);
    EXPECT_EQ(e.Erreurs, "tarnel-cli " + commande + "\u00A0: écriture de la sortie impossible (disque plein).\n")
        << testing::PrintToString(c.arguments);
  }
}
