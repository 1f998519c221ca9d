// The addresses and commands the program and its help viewer exchange.
#include <gtest/gtest.h>

#include "help/PiloteAide.h"

TEST(PiloteAide, Adresses) {
  // The file and the page split at the last "::", so a "::" inside the file path stays in it; the
  // page gains a leading slash and is empty when there is no "::".
  const std::pair<std::string_view, TAdresseAide> cas[] = {
      {"/opt/t/tarnel.chm::/Consulter.htm", {"/opt/t/tarnel.chm", "/Consulter.htm"}},
      {"tarnel.chm::Mode.htm#x", {"tarnel.chm", "/Mode.htm#x"}},
      {"/opt/t/tarnel.chm", {"/opt/t/tarnel.chm", ""}},
      {"c:/a::b/t.chm::/P.htm", {"c:/a::b/t.chm", "/P.htm"}},
  };
  for (const auto& [adresse, attendue] : cas) EXPECT_EQ(LireAdresseAide(adresse), attendue) << adresse;
  EXPECT_EQ(AdresseAide("/t/tarnel.chm", "Sommaire.htm"), "/t/tarnel.chm::/Sommaire.htm");
  // A leading slash is added only when missing; an empty page gives the file alone.
  EXPECT_EQ(AdresseAide("/t/tarnel.chm", "/Sommaire.htm"), "/t/tarnel.chm::/Sommaire.htm");
  EXPECT_EQ(AdresseAide("/t/tarnel.chm", ""), "/t/tarnel.chm");
}

TEST(PiloteAide, CommandesAllerEtRetour) {
  // Each built command is one line ending in a newline, and reading it back without that newline
  // gives a known order.
  for (const std::string& ligne :
       {CommandeAfficher("/Consulter.htm"), CommandeAfficher("Mode.htm"), CommandeRechercher(), CommandeFermer()}) {
    ASSERT_TRUE(ligne.ends_with('\n'));
    EXPECT_NE(LireCommandeLecteur(ligne.substr(0, ligne.size() - 1)).Ordre, TOrdreLecteur::Inconnu) << ligne;
  }
  EXPECT_EQ(LireCommandeLecteur("afficher /Consulter.htm"),
            (TCommandeLecteur{TOrdreLecteur::Afficher, "/Consulter.htm"}));
  // A trailing carriage return is dropped and the page gains its slash.
  EXPECT_EQ(LireCommandeLecteur("afficher Mode.htm\r"), (TCommandeLecteur{TOrdreLecteur::Afficher, "/Mode.htm"}));
  EXPECT_EQ(LireCommandeLecteur("rechercher").Ordre, TOrdreLecteur::Rechercher);
  EXPECT_EQ(LireCommandeLecteur("fermer").Ordre, TOrdreLecteur::Fermer);
  // Orders are matched exactly, in lower case, and each takes exactly the argument it needs.
  for (std::string_view inconnue : {"", "afficher", "afficher ", "FERMER", "fermer maintenant", "quitter"})
    EXPECT_EQ(LireCommandeLecteur(inconnue).Ordre, TOrdreLecteur::Inconnu) << inconnue;
  // A newline in a page becomes a space, so one page cannot add a second command.
  EXPECT_EQ(CommandeAfficher("/a.htm\nfermer"), "afficher /a.htm fermer\n") << "one command a line";
}
