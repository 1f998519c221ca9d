// The French typography of display text, case by case.
#include <gtest/gtest.h>

#include "base/Typographie.h"

namespace {

// "~" stands for the no-break space in the expected texts.
std::string AvecInsecables(std::string texte) {
  for (std::size_t i; (i = texte.find('~')) != std::string::npos;) texte.replace(i, 1, EspaceInsecable);
  return texte;
}

TEST(Typographie, TexteAffiche) {
  struct Cas {
    const char* texte;
    const char* attendu;
  };
  const Cas cas[] = {
      // Elision: no blank after the apostrophe of an elided word.
      {"j' aime", "j'aime"},
      {"qu' il lave", "qu'il lave"},
      {"je n' aime pas", "je n'aime pas"},
      {"ne m' en vais-je pas ?", "ne m'en vais-je pas~?"},
      {"Au subjonctif, vous devez écrire que ou qu' .", "Au subjonctif, vous devez écrire que ou qu'."},
      {"va-t'en", "va-t'en"},
      // One blank between words, none before a period or a comma; an ellipsis keeps its blank.
      {"Il reste  trois items   à renseigner .", "Il reste trois items à renseigner."},
      {"le mode , le temps  et la personne", "le mode, le temps et la personne"},
      {"se ... de qqc", "se ... de qqc"},
      {"fin   ", "fin"},
      // Indentation is kept; trailing blanks go; line feeds stay.
      {"Emploi :\n  transitif direct  \n    défectif", "Emploi~:\n  transitif direct\n    défectif"},
      // A no-break space before : ; ! ? that end a word.
      {"Groupe : 1", "Groupe~: 1"},
      {"F1: Aide.", "F1~: Aide."},
      {"aime-t-il ?", "aime-t-il~?"},
      {"Quitter?", "Quitter~?"},
      {"Attention ! ; non", "Attention~!~; non"},
      {"Groupe~: 1", "Groupe~: 1"},
      {"12:30:05", "12:30:05"},
      {"[!a-e]*", "[!a-e]*"},
      {"? seul", "? seul"},
      // French quotes, with no-break spaces inside.
      {"Avec \"lui\" ou \"eux\", le participe", "Avec «~lui~» ou «~eux~», le participe"},
      {"Avec « lui » ou «eux»", "Avec «~lui~» ou «~eux~»"},
      {"Avec «~lui~» ou «~eux~», déjà écrit", "Avec «~lui~» ou «~eux~», déjà écrit"},
      // Nothing to do.
      {"", ""},
      {"À propos", "À propos"},
  };
  for (const Cas& c : cas) EXPECT_EQ(TexteAffiche(AvecInsecables(c.texte)), AvecInsecables(c.attendu)) << c.texte;
}

TEST(Typographie, CelluleAffichee) {
  EXPECT_EQ(CelluleAffichee("j'    aime"), "j'aime");
  EXPECT_EQ(CelluleAffichee("qu' il     lave"), "qu'il lave");
  EXPECT_EQ(CelluleAffichee("aime    -je ?"), std::string("aime-je") + std::string(EspaceInsecable) + "?");
  EXPECT_EQ(CelluleAffichee("ne    t'   en va pas "), "ne t'en va pas");
}

}  // namespace
