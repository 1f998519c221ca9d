// What tarnel-cli does with input it cannot take as a verb or a form: bytes that are not
// UTF-8, lines from other systems (CRLF), huge lines, and control or escape bytes, which are
// never echoed raw to the terminal.
#include <gtest/gtest.h>

#include "tests/support/Commande.h"

namespace {

// This is the tail of the refusal message. The refused text, escaped, comes just before its
// no-break space.
const std::string NonCorrect = "\u00A0: Ce verbe n'est pas correctement saisi.\n";

}  // namespace

TEST(Entrees, SaisiesRefusees) {
  // Four million bytes ending in "er", far beyond the 255-byte limit. The line must be refused
  // without being echoed, and reading must go on past it.
  const std::string tresLongue = std::string(4'000'000, 'a') + "er";
  // The refusal quotes only the first 40 bytes followed by an ellipsis.
  const std::string rappel = std::string(40, 'a') + "…\u00A0: Texte trop long (plus de 255 octets).\n";
  struct Cas {
    const char* nom;
    std::vector<std::string> arguments;
    std::string entree;
    int statut;
    std::string erreurs;
  };
  // Refused input exits with status 2 and comes back with control and non-UTF-8 bytes written as
  // \xHH. The rechercher case with a control byte exits with status 1 instead and has no fixed
  // message.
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
       "tarnel-cli conjuguer\u00A0: valeur inconnue «\u00A0\\x1B]0;titre\\x07\u00A0» pour --voix (attendu\u00A0: "
       "active, passive, "
       "pronominale)\n"},
      {"escape in a command", {"\x1B[2J"}, "", 2, "tarnel-cli\u00A0: commande inconnue «\u00A0\\x1B[2J\u00A0»\n"},
  };
  for (const Cas& c : cas) {
    const TExecution e = ExecuterCli(c.arguments, c.entree);
    EXPECT_EQ(e.Statut, c.statut) << c.nom;
    // An empty expected message marks the rechercher case, whose errors are only checked to
    // contain the escaped form.
    if (c.erreurs.empty())
      EXPECT_NE(e.Erreurs.find("aimons\\x07\u00A0: "), std::string::npos) << c.nom << ": " << e.Erreurs;
    else
      EXPECT_TRUE(e.Erreurs.starts_with(c.erreurs)) << c.nom << ": " << e.Erreurs;
    // Neither stream may carry ESC, BEL or the byte 0x9B raw, whatever the case.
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
    // The CR of each CRLF line is dropped before the line is used, including a last line that ends
    // in CR alone, so no CR reaches the output.
    EXPECT_EQ(e.Sortie.find('\r'), std::string::npos) << c.entree;
  }
}

// The checker and the exercise take their answers from standard input too: the same limits.
TEST(Entrees, ReponsesRefusees) {
  // The same four-million-byte line is used here as an answer.
  const std::string tresLongue = std::string(4'000'000, 'a');
  // A correct checker line holds the verb, the tense name, the cell number and the form, separated
  // by tabs. It must still be judged right when it follows a refused line.
  const std::string juste = "aimer\tTpIndPre\t0\tj'aime";
  struct Cas {
    const char* nom;
    std::vector<std::string> arguments;
    std::string entree;
    int statut;
    std::string erreurs;  // its beginning
    std::string sortie;   // a part of it
  };
  // The exercise case answers twice with malformed bytes, then with the huge line, then correctly.
  // Each bad answer only asks for a retry, and the run still ends with status 0 and "Tout est
  // juste".
  const Cas cas[] = {
      {"answer not UTF-8",
       {"verifier"},
       "aimer\tTpIndPre\t0\tj'aim\xE9\n" + juste + "\n",
       2,
       "aimer\u00A0: réponse mal saisie (octet hors UTF-8 ou caractère de contrôle)\n",
       "juste\t"},
      {"escape in the tense",
       {"verifier"},
       "aimer\tTp\x1B[2J\t0\tj'aime\n",
       2,
       "aimer\u00A0: temps inconnu «\u00A0Tp\\x1B[2J\u00A0»",
       ""},
      {"escape in an argument",
       {"verifier", "aimer", "TpIndPre", "0", "j'aime\x1B[2J"},
       "",
       2,
       "aimer\u00A0: réponse mal saisie",
       ""},
      {"huge line",
       {"verifier"},
       tresLongue + "\n" + juste + "\n",
       2,
       std::string(40, 'a') + "…\u00A0: Texte trop long (plus de 255 octets).\n",
       "juste\t"},
      {"CRLF", {"verifier"}, juste + "\r\n", 0, "", "juste\t"},
      {"exercise answer not UTF-8, then CRLF",
       {"exercice", "conjuguer", "--graine=2", "--items=1"},
       "il aurait confér\xE9\r\nil aurait confér\x1B\r\n" + tresLongue + "\r\nil aurait conféré\r\n",
       0,
       "",
       "Entrez la conjugaison demandée.\n"
       "Réponse mal saisie (octet hors UTF-8 ou caractère de contrôle), recommencez.\n"
       "Réponse mal saisie (octet hors UTF-8 ou caractère de contrôle), recommencez.\n"
       "Texte trop long (plus de 255 octets).\n"
       "Tout est juste.\n"},
      {"escape in the exercise name",
       {"exercice", "\x1B[2J"},
       "",
       2,
       "tarnel-cli exercice\u00A0: exercice inconnu «\u00A0\\x1B[2J\u00A0»",
       ""},
  };
  for (const Cas& c : cas) {
    const TExecution e = ExecuterCli(c.arguments, c.entree);
    EXPECT_EQ(e.Statut, c.statut) << c.nom << ": " << e.Erreurs;
    EXPECT_TRUE(e.Erreurs.starts_with(c.erreurs)) << c.nom << ": " << e.Erreurs;
    EXPECT_NE(e.Sortie.find(c.sortie), std::string::npos) << c.nom << ": " << e.Sortie.substr(0, 400);
    for (const std::string* flux : {&e.Sortie, &e.Erreurs}) {
      // Besides raw ESC and CR, the bound of 10000 bytes checks that the huge line was copied to
      // neither stream.
      EXPECT_EQ(flux->find_first_of("\x1B\r"), std::string::npos) << c.nom << ": raw control byte";
      EXPECT_LT(flux->size(), 10'000u) << c.nom << ": the huge line echoed";
    }
  }
}
