// tarnel-cli lister run as a user runs it: the list under the criteria options, checked
// against the lexicon source itself, and the messages and exit statuses of refused options
// and criteria.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/Commande.h"
#include "tests/support/Insecables.h"

namespace {

// A line of data/lexique.tsv, reduced to what the criteria read.
struct TLigneSource {
  // One field per column that a criterion reads. Groupe is derived from the model column, not read
  // from it.
  std::string Infinitif;
  int Groupe;
  std::string Auxiliaire, Accord;
  std::set<std::string> Attributs, Frequences;
  // Attributes and frequency lists are the comma-separated codes of the source, kept as sets, so
  // membership is all that is tested.
  bool A(std::string_view attribut) const { return Attributs.count(std::string(attribut)) != 0; }
  bool Frequent(std::string_view liste) const { return Frequences.count(std::string(liste)) != 0; }
  // Only these accord codes count. A code in neither pair makes both ParticipeVariable and
  // ParticipeInvariable false.
  bool ParticipeVariable() const { return Accord == "apVarComp" || Accord == "apVarCompIrr"; }
  bool ParticipeInvariable() const { return Accord == "apInvarPar" || Accord == "apInvarComp"; }
};

// getline makes no empty field after a final separator. For example, "a\nb\n" splits into {"a",
// "b"}, so the CLI's last newline adds no empty infinitive.
std::vector<std::string> Champs(const std::string& ligne, char separateur) {
  std::vector<std::string> champs;
  std::istringstream flux(ligne);
  for (std::string champ; std::getline(flux, champ, separateur);) champs.push_back(champ);
  return champs;
}

// "-" marks an empty list. "td,ti" gives {"td", "ti"}.
std::set<std::string> Liste(const std::string& champ) {
  if (champ == "-") return {};
  const std::vector<std::string> elements = Champs(champ, ',');
  return {elements.begin(), elements.end()};
}

// The group by the model column: the first group is filed under 7 and its spelling classes
// 210..255, the second under 20..24; avoir (1), être (2) and maudire (dire's 69) go with the third.
int GroupeDuModele(int modele) {
  // Worked values: model 7 or 230 gives 1, 22 gives 2, and 69, 1 or 2 fall to 3.
  if (modele == 7 || (modele >= 210 && modele <= 255)) return 1;
  return modele >= 20 && modele <= 24 ? 2 : 3;
}

// Infinitive -> line.
std::map<std::string, TLigneSource> LireSource() {
  // The first line is skipped as a header, and lines with fewer than 9 fields are ignored. Columns
  // 0, 1, 2, 6, 7 and 8 are infinitive, model, auxiliary, accord, attributes and frequencies. A
  // repeated infinitive keeps its last line, and std::stoi throws on a model that is not a number.
  std::ifstream fichier(TARNEL_DOSSIER_SOURCE "data/lexique.tsv");
  std::map<std::string, TLigneSource> source;
  std::string ligne;
  std::getline(fichier, ligne);  // column names
  while (std::getline(fichier, ligne)) {
    const std::vector<std::string> c = Champs(ligne, '\t');
    if (c.size() < 9) continue;
    source[c[0]] = {c[0], GroupeDuModele(std::stoi(c[1])), c[2], c[6], Liste(c[7]), Liste(c[8])};
  }
  return source;
}

// tarnel-cli lister with the arguments.
TExecution Executer(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), "lister");
  return InsecablesVisibles(ExecuterCli(std::move(arguments)));
}

}  // namespace

TEST(Lister, CriteresEnOptions) {
  const std::map<std::string, TLigneSource> source = LireSource();
  // This lower bound makes an unreadable or truncated lexicon fail here rather than compare
  // against an almost empty source.
  ASSERT_GT(source.size(), 8000u);
  const TExecution tout = Executer({});
  ASSERT_EQ(tout.Statut, 0);
  EXPECT_EQ(tout.Erreurs, "");
  const std::vector<std::string> liste = Champs(tout.Sortie, '\n');
  // The whole list holds each infinitive of the source once.
  std::vector<std::string> triee = liste;
  std::sort(triee.begin(), triee.end());
  std::vector<std::string> infinitifs;
  // The map iterates in sorted key order, and std::sort uses the same ordering. Equality therefore
  // shows that every infinitive appears exactly once, with none extra.
  for (const auto& [infinitif, ligne] : source) infinitifs.push_back(infinitif);
  EXPECT_EQ(triee, infinitifs);

  using TCritere = std::function<bool(const TLigneSource&)>;
  // Each case pairs the options with a predicate on the source line. That predicate defines which
  // verbs the CLI must print.
  struct Cas {
    std::vector<std::string> arguments;
    TCritere retenu;
  };
  const Cas cas[] = {
      {{"--motif=  abs*  "}, [](const TLigneSource& v) { return v.Infinitif.starts_with("abs"); }},
      {{"--motif=é*", "--groupes=1,3"},
       [](const TLigneSource& v) { return v.Infinitif.starts_with("é") && v.Groupe != 2; }},
      {{"--groupes=1"}, [](const TLigneSource& v) { return v.Groupe == 1; }},
      {{"--groupes=2"}, [](const TLigneSource& v) { return v.Groupe == 2; }},
      {{"--groupes=3"}, [](const TLigneSource& v) { return v.Groupe == 3; }},
      {{"--auxiliaire=avoir"}, [](const TLigneSource& v) { return v.Auxiliaire == "avoir"; }},
      {{"--auxiliaire=etre"}, [](const TLigneSource& v) { return v.Auxiliaire == "etre"; }},
      {{"--auxiliaire=avoir-et-etre"}, [](const TLigneSource& v) { return v.Auxiliaire == "avoir-etre"; }},
      {{"--auxiliaire=avoir-ou-etre"}, [](const TLigneSource&) { return true; }},
      {{"--participe=variable"}, [](const TLigneSource& v) { return v.ParticipeVariable(); }},
      {{"--participe=invariable"}, [](const TLigneSource& v) { return v.ParticipeInvariable(); }},
      {{"--participe=indifferent"}, [](const TLigneSource&) { return true; }},
      {{"--requis=td"}, [](const TLigneSource& v) { return v.A("td"); }},
      {{"--requis=ti"}, [](const TLigneSource& v) { return v.A("ti"); }},
      {{"--requis=in"}, [](const TLigneSource& v) { return v.A("in"); }},
      {{"--requis=ep"}, [](const TLigneSource& v) { return v.A("ep"); }},
      {{"--requis=de"}, [](const TLigneSource& v) { return v.A("de"); }},
      {{"--requis=im"}, [](const TLigneSource& v) { return v.A("im"); }},
      {{"--exclus=td,ti"}, [](const TLigneSource& v) { return !v.A("td") && !v.A("ti"); }},
      {{"--frequence-requise=enf"}, [](const TLigneSource& v) { return v.Frequent("enf"); }},
      {{"--frequence-requise=edb"}, [](const TLigneSource& v) { return v.Frequent("edb"); }},
      {{"--frequence-requise=dfg"}, [](const TLigneSource& v) { return v.Frequent("dfg"); }},
      {{"--auxiliaire=etre", "--requis=ep", "--participe=variable"},
       [](const TLigneSource& v) { return v.Auxiliaire == "etre" && v.A("ep") && v.ParticipeVariable(); }},
      {{"--auxiliaire=avoir-et-etre", "--exclus=td,im", "--participe=invariable"},
       [](const TLigneSource& v) {
         return v.Auxiliaire == "avoir-etre" && !v.A("td") && !v.A("im") && v.ParticipeInvariable();
       }},
      {{"--requis=in,de", "--frequence-exclue=dfg,edb", "--frequence-requise=enf"},
       [](const TLigneSource& v) {
         return v.A("in") && v.A("de") && !v.Frequent("dfg") && !v.Frequent("edb") && v.Frequent("enf");
       }},
  };
  for (const Cas& c : cas) {
    // A filtered list keeps the whole list's order.
    std::string attendu;
    // The expected text is built by walking the unfiltered output. This checks the filter against
    // the source and also checks that it keeps the unfiltered order.
    for (const std::string& infinitif : liste) {
      const auto ligne = source.find(infinitif);
      if (ligne != source.end() && c.retenu(ligne->second)) attendu += infinitif + "\n";
    }
    const TExecution e = Executer(c.arguments);
    EXPECT_EQ(e.Statut, 0) << testing::PrintToString(c.arguments);
    EXPECT_EQ(e.Erreurs, "");
    EXPECT_EQ(e.Sortie, attendu) << testing::PrintToString(c.arguments);
  }
  // Pronominal verbs are listed with their marker, and an exact pattern still matches them.
  EXPECT_EQ(Executer({"--motif=absenter"}).Sortie, "absenter (s')\n");
}

// Every refusal must exit with status 2, write exactly the given message to the errors and print
// nothing.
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
      {{"--groupes=1,4"}, "tarnel-cli lister~: valeur inconnue «~4~» pour --groupes (attendu~: 1, 2, 3)\n"},
      {{"--auxiliaire=être"},
       "tarnel-cli lister~: valeur inconnue «~être~» pour --auxiliaire (attendu~: avoir, etre, avoir-et-etre, "
       "avoir-ou-etre)\n"},
      {{"--requis=td,"}, "tarnel-cli lister~: valeur inconnue «~» pour --requis (attendu~: td, ti, in, ep, de, im)\n"},
      {{"--requis=td", "--exclus=in,td"}, "tarnel-cli lister~: «~td~» ne peut être à la fois requis et exclu\n"},
      {{"--frequence-requise=enf", "--frequence-exclue=enf"},
       "tarnel-cli lister~: «~enf~» ne peut être à la fois requis et exclu\n"},
      {{"--motif"}, "tarnel-cli lister~: option inconnue «~--motif~»\n"},
  };
  for (const Cas& c : cas) {
    const TExecution e = Executer(c.arguments);
    EXPECT_EQ(e.Statut, 2) << testing::PrintToString(c.arguments);
    EXPECT_EQ(e.Erreurs, c.message);
    EXPECT_EQ(e.Sortie, "");
  }
}
