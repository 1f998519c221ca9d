// What tarnel-cli does with input it cannot take as a verb or a form: bytes that are not
// UTF-8, lines from other systems (CRLF), huge lines, and control or escape bytes, which are
// never echoed raw to the terminal.
#include <gtest/gtest.h>

#include "tests/support/Commande.h"

namespace {

const std::string NonCorrect = " : Ce verbe n'est pas correctement saisi.\n";

}  // namespace

TEST(Entrees, SaisiesRefusees) {
  const std::string tresLongue = std::string(4'000'000, 'a') + "er";
  const std::string rappel = std::string(40, 'a') + "… : Texte trop long (plus de 255 octets).\n";
  struct Cas {
    const char* nom;
    std::vector<std::string> arguments;
    std::string entree;
    int statut;
    std::string erreurs;
  };
  const Cas cas[] = {
      {"not UTF-8", {"conjuguer"}, "\xC3(er\n", 2, "\\xC3(er" + NonCorrect},
      {"not UTF-8, infos", {"infos", "aim\xE9r"}, "", 2, "aim\\xE9r" + NonCorrect},
      {"escape sequence", {"conjuguer"}, "aimer\x1B[2J\n", 2, "aimer\\x1B[2J" + NonCorrect},
      {"C1 control",
       {"conjuguer",
        "\xC2\x9B"
        "31maimer"},
       "",
       2,
       "\\xC2\\x9B31maimer" + NonCorrect},
      {"form with a control byte", {"rechercher"}, "aimons\x07\n", 1, ""},
      {"huge line", {"conjuguer", "--format=tsv"}, tresLongue + "\naimer\n", 2, rappel},
      {"long argument", {"infos", std::string(100'000, 'a') + "er"}, "", 2, rappel},  // within the system's limit
      {"escape in an option",
       {"conjuguer", "--voix=\x1B]0;titre\x07"},
       "",
       2,
       "tarnel-cli conjuguer : valeur inconnue « \\x1B]0;titre\\x07 » pour --voix (attendu : active, passive, "
       "pronominale)\n"},
      {"escape in a command", {"\x1B[2J"}, "", 2, "tarnel-cli : commande inconnue « \\x1B[2J »\n"},
  };
  for (const Cas& c : cas) {
    const TExecution e = ExecuterCli(c.arguments, c.entree);
    EXPECT_EQ(e.Statut, c.statut) << c.nom;
    if (c.erreurs.empty())
      EXPECT_NE(e.Erreurs.find("aimons\\x07 : "), std::string::npos) << c.nom << ": " << e.Erreurs;
    else
      EXPECT_TRUE(e.Erreurs.starts_with(c.erreurs)) << c.nom << ": " << e.Erreurs;
    for (const std::string* flux : {&e.Sortie, &e.Erreurs})
      EXPECT_EQ(flux->find_first_of("\x1B\x07\x9B"), std::string::npos) << c.nom << ": raw control byte";
  }
  // The line after the huge one is still conjugated.
  EXPECT_TRUE(ExecuterCli({"conjuguer", "--format=tsv"}, tresLongue + "\naimer\n").Sortie.starts_with("aimer\t"));
}

TEST(Entrees, LignesTermineesParCrLf) {
  struct Cas {
    std::vector<std::string> arguments;
    const char* entree;
    const char* debut;
  };
  const Cas cas[] = {
      {{"conjuguer", "--format=tsv"}, "aimer\r\nse laver\r\n", "aimer\tTpInfPre\t0\taimer\n"},
      {{"infos"}, "finir\r\n", "finir\n"},
      {{"rechercher"}, "aimons\r\n", "aimons\taimer\tactive\tTpImpPre\t3\n"},
      {{"conjuguer", "--format=tsv"}, "voir\r", "voir\tTpInfPre\t0\tvoir\n"},  // a last line without LF
  };
  for (const Cas& c : cas) {
    const TExecution e = ExecuterCli(c.arguments, c.entree);
    EXPECT_EQ(e.Statut, 0) << c.entree << e.Erreurs;
    EXPECT_TRUE(e.Sortie.starts_with(c.debut)) << c.entree << e.Sortie.substr(0, 80);
    EXPECT_EQ(e.Sortie.find('\r'), std::string::npos) << c.entree;
  }
}
