// tarnel-cli lister run as a user runs it: the list under the criteria options, and the
// messages and exit statuses of refused options and criteria.
#include <gtest/gtest.h>

#include "search/FiltreVerbes.h"
#include "tests/support/Commande.h"
#include "tests/support/Lexique.h"

namespace {

// tarnel-cli lister with the arguments.
TExecution Executer(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), "lister");
  return ExecuterCli(std::move(arguments));
}

std::string ListeAttendue(const TParamGrep& criteres) {
  std::string liste;
  for (int i : VerbesRetenus(criteres)) liste += ListeVerbes.Infinitif(i) + "\n";
  return liste;
}

}  // namespace

TEST(Lister, CriteresEnOptions) {
  ChargerLexiqueDuProgramme();
  struct Cas {
    std::vector<std::string> arguments;
    void (*criteres)(TParamGrep&);
  };
  const Cas cas[] = {
      {{}, [](TParamGrep&) {}},
      {{"--motif=  abs*  "}, [](TParamGrep& c) { c.FormeRecherchee = "abs*"; }},
      {{"--motif=é*", "--groupes=1,3"},
       [](TParamGrep& c) {
         c.FormeRecherchee = "é*";
         c.GroupesRecherches.reset(2);
       }},
      {{"--auxiliaire=etre", "--requis=ep", "--participe=variable"},
       [](TParamGrep& c) {
         c.CritereAuxiliaire = gauxEtre;
         c.AttributsRequis = AttrEssentPronominal;
         c.CritereAccordPP = gacpVariable;
       }},
      {{"--auxiliaire=avoir-et-etre", "--exclus=td,im", "--participe=invariable"},
       [](TParamGrep& c) {
         c.CritereAuxiliaire = gauxAvoirEtEtre;
         c.AttributsExclus = AttrTransitifDirect | AttrImpersonnel;
         c.CritereAccordPP = gacpInvariable;
       }},
      {{"--requis=in,de", "--frequence-exclue=dfg,edb", "--frequence-requise=enf"},
       [](TParamGrep& c) {
         c.AttributsRequis = AttrIntransitif | AttrDefectif;
         c.FrequenceExclue = FreqDictionnaireFondamental | FreqDuboisBuyse;
         c.FrequenceRequise = FreqEducationNationale;
       }},
  };
  for (const Cas& c : cas) {
    TParamGrep criteres = CriteresParDefaut;
    c.criteres(criteres);
    const TExecution e = Executer(c.arguments);
    EXPECT_EQ(e.Statut, 0) << testing::PrintToString(c.arguments);
    EXPECT_EQ(e.Erreurs, "");
    EXPECT_EQ(e.Sortie, ListeAttendue(criteres)) << testing::PrintToString(c.arguments);
  }
  EXPECT_EQ(Executer({"--motif=absenter"}).Sortie, "absenter (s')\n");
}

TEST(Lister, RefusAvecStatut2) {
  struct Cas {
    std::vector<std::string> arguments;
    const char* message;
  };
  const Cas cas[] = {
      {{"--motif=a b"}, "Le modèle de recherche contient des caractères invalides.\n"},
      {{"--motif=[z-a]*"}, "La lettre de début de recherche est plus grande (ordre alphabétique) que celle de fin.\n"},
      {{"--groupes="}, "Vous devez choisir au moins un groupe.\n"},
      {{"--requis=ep", "--auxiliaire=avoir"}, "Un verbe pronominal ou réciproque se conjugue avec être.\n"},
      {{"--groupes=1,4"}, "tarnel-cli lister : valeur inconnue « 4 » pour --groupes (attendu : 1, 2, 3)\n"},
      {{"--auxiliaire=être"},
       "tarnel-cli lister : valeur inconnue « être » pour --auxiliaire (attendu : avoir, etre, avoir-et-etre, "
       "avoir-ou-etre)\n"},
      {{"--requis=td,"}, "tarnel-cli lister : valeur inconnue «  » pour --requis (attendu : td, ti, in, ep, de, im)\n"},
      {{"--requis=td", "--exclus=in,td"}, "tarnel-cli lister : « td » ne peut être à la fois requis et exclu\n"},
      {{"--frequence-requise=enf", "--frequence-exclue=enf"},
       "tarnel-cli lister : « enf » ne peut être à la fois requis et exclu\n"},
      {{"--motif"}, "tarnel-cli lister : option inconnue « --motif »\n"},
  };
  for (const Cas& c : cas) {
    const TExecution e = Executer(c.arguments);
    EXPECT_EQ(e.Statut, 2) << testing::PrintToString(c.arguments);
    EXPECT_EQ(e.Erreurs, c.message);
    EXPECT_EQ(e.Sortie, "");
  }
}
