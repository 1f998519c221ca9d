// Texts of the criteria panel and of the verb count.
#include <gtest/gtest.h>

#include <string>

#include "search/LibellesCriteres.h"

namespace {

// Sets the bit at each group number, so Groupes({1, 3}) sets bits 1 and 3; an empty list leaves
// every bit clear, which the last case of the Groupes test turns into "Groupe : " with nothing
// after the colon.
TGroupeVerbe Groupes(std::initializer_list<int> groupes) {
  TGroupeVerbe g;
  for (int n : groupes) g.set(static_cast<std::size_t>(n));
  return g;
}

}  // namespace

// The default criteria restrict nothing, and the labels say so: all three groups, either
// auxiliary, and no participle, attribute or form condition.
TEST(LibellesCriteres, CriteresParDefaut) {
  const TLibellesCriteres l = LibellesCriteres(CriteresParDefaut);
  EXPECT_EQ(l.gLbGroupe, "Groupe :  1, 2, 3.");  // two blanks after the colon
  EXPECT_EQ(l.gLbAux, "Auxiliaire : avoir ou être");
  EXPECT_EQ(l.gLbPpInvariable, "");
  for (const std::string& attribut : l.gLbAttributs) EXPECT_EQ(attribut, "");
  EXPECT_EQ(l.gLbFrequence, "non actif");
  EXPECT_EQ(l.gLbForme, "aucune");
}

TEST(LibellesCriteres, Groupes) {
  struct Cas {
    TGroupeVerbe groupes;
    const char* libelle;
  };
  // Each case changes only GroupesRecherches on a copy of the defaults, so only the group label is
  // compared; the numbers come in rising order, joined by ", " and closed by a period.
  const Cas cas[] = {{Groupes({1, 3}), "Groupe :  1, 3."},
                     {Groupes({2}), "Groupe :  2."},
                     {Groupes({1, 2}), "Groupe :  1, 2."},
                     {Groupes({3}), "Groupe :  3."},
                     {Groupes({}), "Groupe : "}};
  for (const Cas& c : cas) {
    TParamGrep criteres = CriteresParDefaut;
    criteres.GroupesRecherches = c.groupes;
    EXPECT_EQ(LibellesCriteres(criteres).gLbGroupe, c.libelle);
  }
}

TEST(LibellesCriteres, AuxiliaireParticipeAttributsFrequenceForme) {
  TParamGrep criteres = CriteresParDefaut;
  criteres.CritereAuxiliaire = gauxAvoirEtEtre;
  criteres.CritereAccordPP = gacpVariable;
  criteres.AttributsRequis = AttrTransitifDirect | AttrDefectif;
  // Défectif is both required and excluded, and the expected labels show it once, plainly, in its
  // own slot.
  criteres.AttributsExclus = AttrEssentPronominal | AttrImpersonnel | AttrDefectif;  // required wins
  criteres.FrequenceExclue = FreqDuboisBuyse;
  criteres.FormeRecherchee = "abs*";
  const TLibellesCriteres l = LibellesCriteres(criteres);
  EXPECT_EQ(l.gLbAux, "Auxiliaire : avoir et être");
  EXPECT_EQ(l.gLbPpInvariable, "Sauf participe passé invariable");
  // A required attribute is named in its slot, an excluded one is prefixed by "Sauf", and an
  // attribute in neither mask leaves its slot empty.
  EXPECT_EQ(l.gLbAttributs, (std::array<std::string, 6>{"transitif direct", "", "", "Sauf essentiellement pronominal",
                                                        "défectif", "Sauf impersonnel"}));
  EXPECT_EQ(l.gLbFrequence, "actif");
  EXPECT_EQ(l.gLbForme, "abs*");

  // The second round keeps the attributes and form set above and changes only auxiliary,
  // participle and frequency; a required frequency alone still reads "actif".
  criteres.CritereAuxiliaire = gauxAvoir;
  criteres.CritereAccordPP = gacpInvariable;
  criteres.FrequenceExclue = 0;
  criteres.FrequenceRequise = FreqDictionnaireFondamental;
  const TLibellesCriteres m = LibellesCriteres(criteres);
  EXPECT_EQ(m.gLbAux, "Auxiliaire : avoir");
  EXPECT_EQ(m.gLbPpInvariable, "participe passé invariable");
  EXPECT_EQ(m.gLbFrequence, "actif");
  criteres.CritereAuxiliaire = gauxEtre;
  EXPECT_EQ(LibellesCriteres(criteres).gLbAux, "Auxiliaire : être");
}

TEST(LibellesCriteres, ValeurHorsEnumeration) {
  TParamGrep criteres = CriteresParDefaut;
  // Four lies outside the auxiliary criteria, and LibellesCriteres throws ECritereInconnu instead
  // of returning a label.
  criteres.CritereAuxiliaire = static_cast<TGrepAuxiliaire>(4);
  EXPECT_THROW(LibellesCriteres(criteres), ECritereInconnu);
}

TEST(LibellesCriteres, NombreDeVerbes) {
  struct Cas {
    std::size_t nombre;
    const char* texte;
  };
  // Digits are grouped by three from the right with a space: 999 stays as is, 1000 becomes "1
  // 000", 1234567 becomes "1 234 567".
  const Cas cas[] = {{0, "0"}, {999, "999"}, {1000, "1 000"}, {8500, "8 500"}, {1234567, "1 234 567"}};
  for (const Cas& c : cas) EXPECT_EQ(TexteNombreVerbes(c.nombre), c.texte);
}
