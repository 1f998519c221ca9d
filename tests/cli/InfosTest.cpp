// tarnel-cli infos run as a user runs it: the summary of listed, pronominal and unknown
// verbs, standard input, and the refusals with their exit status.
#include <gtest/gtest.h>

#include "tests/support/Commande.h"
#include "tests/support/Insecables.h"

namespace {

// Runs tarnel-cli with "infos" put before the given arguments and with entree as its standard
// input, then passes the run through InsecablesVisibles before the checks read it.
TExecution Infos(std::vector<std::string> arguments, const std::string& entree = "") {
  arguments.insert(arguments.begin(), "infos");
  return InsecablesVisibles(ExecuterCli(std::move(arguments), entree));
}

TEST(Infos, Resumes) {
  // The three verbs are a listed one, a pronominal one and one outside the lexicon. The blocks
  // follow the order of the arguments, so geler opens the output and tarneler closes it.
  const TExecution e = Infos({"geler", "s'absenter", "tarneler"});
  ASSERT_EQ(e.Statut, 0) << e.Erreurs;
  EXPECT_TRUE(e.Sortie.starts_with("geler\nGroupe~: 1\nAuxiliaire~: avoir\nEmploi et note(s)~:\n  transitif direct\n"))
      << e.Sortie;
  EXPECT_NE(e.Sortie.find("  alternance -e-/-è-\n"), std::string::npos) << e.Sortie;
  EXPECT_NE(e.Sortie.find("\n\ns'absenter\nGroupe~: 1\nAuxiliaire~: être\nEmploi et note(s)~:\n"
                          "  essentiellement pronominal\n"),
            std::string::npos)
      << e.Sortie;
  // An unknown verb is still described: it gets group 1, the auxiliary avoir and the alternation
  // note, along with the INCONNU line.
  EXPECT_TRUE(
      e.Sortie.ends_with("\n\ntarneler\nGroupe~: 1\nAuxiliaire~: avoir\nEmploi et note(s)~:\n"
                         "  INCONNU (verbe non référencé)\n  alternance -el-/-ell-\n"))
      << e.Sortie;
}

TEST(Infos, EntreeStandardEtRefus) {
  // Verbs come from standard input, one per line, and the empty line yields no block. The refusals
  // go to the errors, and the run still describes the accepted verbs. The listed form "absenter
  // (s')" is printed as "s'absenter".
  const TExecution e = Infos({}, "absenter (s')\nami\nse périr\n\nfinir\n");
  EXPECT_EQ(e.Statut, 2);
  EXPECT_EQ(e.Erreurs,
            "ami~: Ce n'est probablement pas un verbe.\n"
            "se périr~: Ce verbe ne se conjugue pas à la voix pronominale.\n");
  EXPECT_TRUE(e.Sortie.starts_with("s'absenter\n")) << e.Sortie;
  EXPECT_NE(e.Sortie.find("\n\nfinir\nGroupe~: 2\n"), std::string::npos) << e.Sortie;
  // infos takes no --voix option, so this call exits with status 2.
  EXPECT_EQ(Infos({"--voix=active", "aimer"}).Statut, 2);
}

}  // namespace
