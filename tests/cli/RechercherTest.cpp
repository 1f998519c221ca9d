// tarnel-cli rechercher run as a user runs it: forms from the arguments or from standard
// input, the TSV and text formats, the messages of forms without result and the status.
#include <gtest/gtest.h>

#include "tests/support/Commande.h"
#include "tests/support/Insecables.h"

namespace {

TExecution Rechercher(std::vector<std::string> arguments, const std::string& entree = "") {
  arguments.insert(arguments.begin(), "rechercher");
  return InsecablesVisibles(ExecuterCli(std::move(arguments), entree));
}

TEST(Rechercher, Tsv) {
  const TExecution e = Rechercher({"absente", "avons été aimés"});
  EXPECT_EQ(e.Statut, 0) << e.Erreurs;
  EXPECT_EQ(e.Erreurs, "");
  EXPECT_EQ(e.Sortie,
            "absente\tabsenter (s')\tpronominale\tTpImpPre\t1\n"
            "absente\tabsenter (s')\tpronominale\tTpIndPre\t0\n"
            "absente\tabsenter (s')\tpronominale\tTpIndPre\t2\n"
            "absente\tabsenter (s')\tpronominale\tTpSubPre\t0\n"
            "absente\tabsenter (s')\tpronominale\tTpSubPre\t2\n"
            "avons été aimés\taimer\tpassive\tTpIndPco\t3\n");
}

TEST(Rechercher, EntreeStandardEtFormesIntrouvables) {
  const TExecution e = Rechercher({}, "ai aimé\n\nai aimée\naimz\npuis\n");
  EXPECT_EQ(e.Statut, 1);
  EXPECT_EQ(e.Sortie, "ai aimé\taimer\tactive\tTpIndPco\t0\npuis\tpouvoir\tactive\tTpIndPre\t0\n");
  // One short line each: the points to check stay in the window and in the text format.
  EXPECT_EQ(e.Erreurs,
            "ai aimée~: Confusion entre les auxiliaires être et avoir ou accord erroné du participe passé.\n"
            "aimz~: Recherche infructueuse.\n");
  const TExecution texte = Rechercher({"--format=texte", "aimz"});
  EXPECT_TRUE(texte.Erreurs.starts_with("aimz~: Recherche infructueuse. Vérifiez ces points~:\n")) << texte.Erreurs;
  EXPECT_TRUE(texte.Erreurs.ends_with("  - verbe défectif.\n"));
}

TEST(Rechercher, FormatTexte) {
  const TExecution e = Rechercher({"--format=texte", "suis"});
  EXPECT_EQ(e.Statut, 0);
  EXPECT_EQ(e.Sortie,
            "suis~: suivre\n"
            "  Actif~: Impératif Présent à la 2e personne du singulier\n"
            "  Actif~: Indicatif Présent à la 1re personne du singulier\n"
            "  Actif~: Indicatif Présent à la 2e personne du singulier\n"
            "suis~: être\n"
            "  Actif~: Indicatif Présent à la 1re personne du singulier\n");
}

TEST(Rechercher, Options) {
  // The 1990 spelling writes the future of céder with è; either is found with or without the option.
  EXPECT_EQ(Rechercher({"cèderai"}).Sortie, "cèderai\tcéder\tactive\tTpIndFsi\t0\n");
  EXPECT_EQ(Rechercher({"--nouvelle-orthographe", "cèderai"}).Sortie, "cèderai\tcéder\tactive\tTpIndFsi\t0\n");
  EXPECT_EQ(Rechercher({"--nouvelle-orthographe", "céderai"}).Sortie, "céderai\tcéder\tactive\tTpIndFsi\t0\n");
  const TExecution mauvaise = Rechercher({"--format=html", "aime"});
  EXPECT_EQ(mauvaise.Statut, 2);
  EXPECT_EQ(mauvaise.Erreurs,
            "tarnel-cli rechercher~: valeur inconnue «~html~» pour --format (attendu~: tsv, texte)\n");
  EXPECT_EQ(Rechercher({"--voix=active", "aime"}).Statut, 2);
}

}  // namespace
