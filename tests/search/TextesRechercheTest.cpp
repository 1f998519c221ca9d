// What the reverse lookup window shows: the message of each code and the detail lines.
#include "search/TextesRecherche.h"
#include "tests/support/Insecables.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// "~" in the expected texts stands for the no-break space; AvecInsecables puts it in before
// comparing. crTrouve has an empty message.
TEST(TextesRecherche, Messages) {
  const std::pair<int, const char*> cas[] = {
      {crTexteVide, "Vous devez entrer au moins un mot."},
      {crTropDeMots, "Il y a trop de mots. Vous devez entrer un, deux ou trois mots."},
      {crAuxiliaireInconnu, "Auxiliaire inconnu ou confusion sur le temps."},
      {crIntrouvable,
       "Recherche infructueuse. Vérifiez ces points~:\n"
       "  - rectifications de l'orthographe de 1990\n"
       "  - accent grave, aigu ou circonflexe\n"
       "  - tréma\n"
       "  - lettre double\n"
       "  - confusion c/ç/qu ou g/ge/j\n"
       "  - accord en genre ou nombre du participe passé\n"
       "  - auxiliaire être ou avoir\n"
       "  - verbe défectif."},
      {crConfusionAuxiliaire, "Confusion entre les auxiliaires être et avoir ou accord erroné du participe passé."},
      {crPremierMotAvoir,
       "À la voix passive et aux temps composés le 1er mot est le verbe avoir conjugué aux temps simples."},
      {crDeuxiemeMotEte, "À la voix passive et aux temps composés le 2e mot est le participe passé du verbe être."},
      {crTrouve, ""},
  };
  // The code is streamed so that a failing comparison names its case.
  for (const auto& [code, message] : cas) EXPECT_EQ(MessageRecherche(code), AvecInsecables(message)) << code;
}

// A detail line gives the voice, the mood and tense, then the person. For the past participle the
// person picks the agreement instead: je, tu, il and nous give masculine-singular,
// feminine-singular, masculine-plural and feminine-plural, and ils gives none. Infinitives and the
// present participle ignore the person.
TEST(TextesRecherche, LignesDeDetail) {
  const std::pair<TInfoDesinence, const char*> cas[] = {
      {{TpIndPre, pJe, vActive}, "Actif~: Indicatif Présent à la 1re personne du singulier"},
      {{TpImpPre, pVous, vPronominale}, "Pronominal~: Impératif Présent à la 2e personne du pluriel"},
      {{TpCndPf2, pIls, vPassive}, "Passif~: Conditionnel Passé 2e forme à la 3e personne du pluriel"},
      {{TpParPas, pJe, vActive}, "Actif~: Participe Passé au masculin-singulier"},
      {{TpParPas, pTu, vPassive}, "Passif~: Participe Passé au féminin-singulier"},
      {{TpParPas, pIl, vActive}, "Actif~: Participe Passé au masculin-pluriel"},
      {{TpParPas, pNous, vActive}, "Actif~: Participe Passé au féminin-pluriel"},
      {{TpParPas, pIls, vActive}, "Actif~: Participe Passé"},
      {{TpInfPre, pIl, vPassive}, "Passif~: Infinitif Présent"},
      {{TpParPre, pTu, vActive}, "Actif~: Participe Présent"},
      {{TpInfPas, pJe, vPronominale}, "Pronominal~: Infinitif Passé"},
  };
  for (const auto& [entree, ligne] : cas) EXPECT_EQ(LigneDetail(entree), AvecInsecables(ligne));
}

}  // namespace

// Black text on the details' background stays readable whatever the voice (WCAG contrast).
TEST(TextesRecherche, FondsLisibles) {
  // Relative luminance: each channel is scaled to 0..1, made linear, then weighted with the most
  // weight on green.
  auto luminance = [](const TCouleurRvb& c) {
    auto lineaire = [](std::uint8_t octet) {
      const double v = octet / 255.0;
      // Small values are scaled linearly and the rest follow the power curve; octet 0 gives 0 and
      // octet 255 gives 1.
      return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lineaire(c.Rouge) + 0.7152 * lineaire(c.Vert) + 0.0722 * lineaire(c.Bleu);
  };
  // Black has luminance 0, so the contrast is (L + 0.05) / 0.05. Reaching 4.5 needs L of at least
  // 0.175 (4.5 × 0.05 − 0.05).
  for (const TCouleurRvb& fond : CouleursVoix) EXPECT_GE((luminance(fond) + 0.05) / 0.05, 4.5);
  // Each voice keeps its hue: green, blue, red.
  EXPECT_GT(CouleursVoix[vActive].Vert, CouleursVoix[vActive].Rouge);
  EXPECT_GT(CouleursVoix[vPassive].Bleu, CouleursVoix[vPassive].Vert);
  EXPECT_GT(CouleursVoix[vPronominale].Rouge, CouleursVoix[vPronominale].Bleu);
}
