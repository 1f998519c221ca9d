// The search dialog's logic: loading the controls from criteria and back, and the checks
// of "Valider" with their order, messages and focus.
#include <gtest/gtest.h>

#include <string>

#include "search/SaisieCriteres.h"

// Defaults give every group checked, the auxiliary at either one, and every three-state box grey,
// meaning neither required nor excluded. Converting those controls back must give
// CriteresParDefaut field for field, so the dialog opened on the defaults changes nothing.
TEST(SaisieCriteres, ControlesDesCriteresParDefaut) {
  const TControlesCriteres c = ControlesDesCriteres(CriteresParDefaut);
  EXPECT_EQ(c.Groupes, (std::array<bool, 3>{true, true, true}));
  EXPECT_EQ(c.Auxiliaire, gauxAvoirOuEtre);
  EXPECT_EQ(c.AccordPP, ecGrisee);
  for (TEtatCase e : c.Attributs) EXPECT_EQ(e, ecGrisee);
  for (TEtatCase e : c.Frequences) EXPECT_EQ(e, ecGrisee);
  EXPECT_EQ(c.Motif, "");
  EXPECT_EQ(CriteresDesControles(c), CriteresParDefaut);
}

// Each three-state box reads a required bit as checked, an excluded bit as unchecked, and neither
// as grey; the agreement box reads the same way from CritereAccordPP.
TEST(SaisieCriteres, CasesATroisEtatsAllerRetour) {
  TParamGrep criteres = CriteresParDefaut;
  criteres.GroupesRecherches.reset(2);
  criteres.CritereAuxiliaire = gauxEtre;
  criteres.CritereAccordPP = gacpVariable;
  criteres.AttributsRequis = AttrTransitifDirect | AttrImpersonnel;
  criteres.AttributsExclus = AttrIntransitif | AttrDefectif;
  criteres.FrequenceRequise = FreqEducationNationale;
  criteres.FrequenceExclue = FreqDictionnaireFondamental;
  criteres.FormeRecherchee = "cr2er";
  const TControlesCriteres c = ControlesDesCriteres(criteres);
  EXPECT_EQ(c.Groupes, (std::array<bool, 3>{true, false, true}));
  EXPECT_EQ(c.AccordPP, ecDecochee);
  // Two required attributes give two checked boxes and two excluded ones give two unchecked boxes;
  // the other two stay grey.
  EXPECT_EQ(c.Attributs, (std::array<TEtatCase, 6>{ecCochee, ecGrisee, ecDecochee, ecGrisee, ecDecochee, ecCochee}));
  // One required frequency gives one checked box and one excluded frequency gives one unchecked
  // box; the third frequency box stays grey.
  EXPECT_EQ(c.Frequences, (std::array<TEtatCase, 3>{ecDecochee, ecCochee, ecGrisee}));
  // No bit is both required and excluded yet, so going back from the controls recovers the
  // criteria unchanged.
  EXPECT_EQ(CriteresDesControles(c), criteres);

  // gacpInvariable reads as the checked agreement box, gacpVariable above as unchecked, and the
  // default as grey.
  criteres.CritereAccordPP = gacpInvariable;
  criteres.AttributsExclus |= AttrTransitifDirect;  // required and excluded: the box reads required
  EXPECT_EQ(ControlesDesCriteres(criteres).AccordPP, ecCochee);
  EXPECT_EQ(ControlesDesCriteres(criteres).Attributs[0], ecCochee);
}

// Stored values outside the enumerations throw ECritereInconnu instead of being shown. The
// auxiliary is examined first: in the case {200, 200} both values are bad, and the auxiliary
// message is the one reported.
TEST(SaisieCriteres, ValeursStockeesHorsEnumeration) {
  struct Cas {
    int auxiliaire;
    int accord;
    const char* message;
  };
  const Cas cas[] = {{4, gacpIndifferent, "Valeur auxiliaire inconnue"},
                     {gauxAvoir, 3, "Valeur partipe passé inconnue"},
                     {200, 200, "Valeur auxiliaire inconnue"}};
  for (const Cas& c : cas) {
    TParamGrep criteres = CriteresParDefaut;
    criteres.CritereAuxiliaire = static_cast<TGrepAuxiliaire>(c.auxiliaire);
    criteres.CritereAccordPP = static_cast<TGrepAccordPP>(c.accord);
    try {
      ControlesDesCriteres(criteres);
      // Reached only when no exception was thrown, and the expected message then labels the
      // failure.
      ADD_FAILURE() << c.message;
    } catch (const ECritereInconnu& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

// VerifierCriteres returns the refusal message with the control to focus, or nullopt, and it
// rewrites the copy's pattern. The checks run in this order: groups, then auxiliary, then pattern.
// An earlier refusal leaves the pattern untouched (" a b " and " [a " survive). A pattern that is
// checked is trimmed first, even when it is then refused (" a b" becomes "a b"). A pattern of
// spaces only becomes empty.
TEST(SaisieCriteres, Valider) {
  struct Cas {
    const char* nom;
    std::array<bool, 3> groupes;
    TGrepAuxiliaire auxiliaire;
    std::uint32_t requis;
    const char* motif;
    std::optional<TRefusCriteres> refus;
    const char* motifApres;
  };
  const std::array<bool, 3> g = {true, true, true};
  const std::array<bool, 3> aucun = {false, false, false};
  const TRefusCriteres pasDeGroupe = {"Vous devez choisir au moins un groupe.", cfChkGrp1};
  const TRefusCriteres pronominalAvoir = {"Un verbe pronominal ou réciproque se conjugue avec être.",
                                          cfRadioAuxiliaire};
  const Cas cas[] = {
      {"défauts", g, gauxAvoirOuEtre, 0, "", std::nullopt, ""},
      {"aucun groupe", aucun, gauxAvoirOuEtre, 0, "", pasDeGroupe, ""},
      {"aucun groupe avant le motif", aucun, gauxAvoir, AttrEssentPronominal, " a b ", pasDeGroupe, " a b "},
      {"pronominal et avoir", g, gauxAvoir, AttrEssentPronominal, "", pronominalAvoir, ""},
      {"pronominal et avoir et être", g, gauxAvoirEtEtre, AttrEssentPronominal, " [a ", pronominalAvoir, " [a "},
      {"pronominal et être", g, gauxEtre, AttrEssentPronominal, "", std::nullopt, ""},
      {"pronominal et avoir ou être", g, gauxAvoirOuEtre, AttrEssentPronominal, "", std::nullopt, ""},
      {"motif d'espaces seulement", {false, true, false}, gauxAvoir, 0, " \t  ", std::nullopt, ""},
      {"motif rogné", g, gauxAvoir, 0, "\t abs* \n", std::nullopt, "abs*"},
      {"motif invalide", g, gauxAvoir, 0, " a b",
       TRefusCriteres{"Le modèle de recherche contient des caractères invalides.", cfEdPatternGrep}, "a b"},
      {"crochet fermant manquant", g, gauxAvoir, 0, "[a", TRefusCriteres{"Le crochet fermant manque.", cfEdPatternGrep},
       "[a"},
      {"motif accentué", g, gauxAvoir, 0, "créer", std::nullopt, "créer"},
  };
  for (const Cas& c : cas) {
    // Each case starts from the controls of the defaults, so only the fields the case sets differ
    // from them.
    TControlesCriteres controles = ControlesDesCriteres(CriteresParDefaut);
    controles.Groupes = c.groupes;
    controles.Auxiliaire = c.auxiliaire;
    // Only whether requis is non-zero matters: it checks attribute box 3, which the pronominal
    // cases rely on.
    if (c.requis) controles.Attributs[3] = ecCochee;
    controles.Motif = c.motif;
    TParamGrep copie = CriteresDesControles(controles);
    EXPECT_EQ(VerifierCriteres(copie), c.refus) << c.nom;
    EXPECT_EQ(copie.FormeRecherchee, c.motifApres) << c.nom;
  }
}

// The pattern is cut to at most 255 bytes without splitting a character. Here 254 'a', then the
// two bytes of é, then '*' make 257 bytes. Byte 255 would fall inside é, so the cut keeps 254
// bytes and drops é and the star.
TEST(SaisieCriteres, MotifCoupeA255Octets) {
  TParamGrep copie = CriteresParDefaut;
  copie.FormeRecherchee = std::string(254, 'a') + "é*";
  EXPECT_EQ(VerifierCriteres(copie), std::nullopt);
  EXPECT_EQ(copie.FormeRecherchee, std::string(254, 'a'));
}
