// The usage of tarnel-cli: asked for with --help it goes to standard output with status 0,
// for the whole program or for one command; without a command or with an unknown one it
// goes to standard error with status 2.
#include <gtest/gtest.h>

#include "tests/support/Commande.h"

TEST(Usage, AideDemandeeOuErreur) {
  const TExecution aide = ExecuterCli({"--help"});
  EXPECT_EQ(aide.Statut, 0);
  EXPECT_EQ(aide.Erreurs, "");
  EXPECT_TRUE(aide.Sortie.starts_with("usage : tarnel-cli COMMANDE [OPTIONS]\n"));
  for (const char* commande : {"lister", "conjuguer", "rechercher", "infos"})
    EXPECT_NE(aide.Sortie.find(std::string("\n  ") + commande), std::string::npos) << commande;

  struct TCas {
    std::vector<std::string> Arguments;
    const char* Debut;
    const char* Absent;
  };
  const TCas commandes[] = {
      {{"lister", "--help"}, "usage : tarnel-cli lister [OPTIONS]\n  lister      [--motif=MOTIF]", "conjuguer"},
      {{"conjuguer", "aimer", "--help"}, "usage : tarnel-cli conjuguer [OPTIONS]\n  conjuguer   [--voix=", "j'aime"},
      {{"rechercher", "--format=tsv", "--help"}, "usage : tarnel-cli rechercher [OPTIONS]\n", "infos"},
      {{"infos", "--help"}, "usage : tarnel-cli infos [OPTIONS]\n  infos       [--nouvelle-orthographe]", "lister"},
  };
  for (const TCas& c : commandes) {
    const TExecution e = ExecuterCli(c.Arguments);
    EXPECT_EQ(e.Statut, 0) << c.Arguments[0];
    EXPECT_EQ(e.Erreurs, "") << c.Arguments[0];
    EXPECT_TRUE(e.Sortie.starts_with(c.Debut)) << e.Sortie;
    EXPECT_EQ(e.Sortie.find(c.Absent), std::string::npos) << "only that command's usage, and nothing run";
  }

  const TExecution sansCommande = ExecuterCli({});
  EXPECT_EQ(sansCommande.Statut, 2);
  EXPECT_EQ(sansCommande.Sortie, "");
  EXPECT_EQ(sansCommande.Erreurs, aide.Sortie);
  const TExecution inconnue = ExecuterCli({"aide"});
  EXPECT_EQ(inconnue.Statut, 2);
  EXPECT_EQ(inconnue.Erreurs, "tarnel-cli : commande inconnue « aide »\n" + aide.Sortie);
}
