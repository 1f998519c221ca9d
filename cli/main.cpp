// tarnel-cli: the command-line face of Tarnel.
#include <iostream>
#include <string_view>

#include "base/Texte.h"
#include "cli/Commandes.h"

namespace {

struct TCommande {
  std::string_view Nom;
  int (*Executer)(const TArguments&);
};

constexpr TCommande Commandes[] = {
    {"lister", CommandeLister},
    {"conjuguer", CommandeConjuguer},
    {"rechercher", CommandeRechercher},
    {"infos", CommandeInfos},
};

constexpr const char* Usage =
    "usage : tarnel-cli COMMANDE [OPTIONS]\n"
    "commandes :\n"
    "  lister      [--motif=MOTIF] [--groupes=1,2,3] [--auxiliaire=avoir|etre|avoir-et-etre|\n"
    "              avoir-ou-etre] [--requis=td,ti,in,ep,de,im] [--exclus=td,ti,in,ep,de,im]\n"
    "              [--participe=invariable|variable|indifferent] [--frequence-requise=dfg,enf,edb]\n"
    "              [--frequence-exclue=dfg,enf,edb]\n"
    "              la liste des infinitifs, triée comme la fenêtre de sélection, sous ces critères\n"
    "  conjuguer   [--voix=active|passive|pronominale] [--forme=affirmative|negative|interrogative|\n"
    "              interronegative] [--feminin] [--auxiliaire=avoir|etre] [--variante=1|2]\n"
    "              [--nouvelle-orthographe] [--format=texte|tsv] [VERBE...]\n"
    "              la conjugaison de chaque verbe donné, ou de chaque ligne lue\n"
    "  rechercher  [--format=tsv|texte] [--nouvelle-orthographe] [FORME...]\n"
    "              les infinitifs, temps, personnes et voix de chaque forme conjuguée donnée\n"
    "              (un à trois mots, sans pronoms), ou de chaque ligne lue\n"
    "  infos       [--nouvelle-orthographe] [VERBE...]\n"
    "              le groupe, l'auxiliaire, l'emploi, les notes et les constructions de chaque\n"
    "              verbe donné, ou de chaque ligne lue\n";

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << Usage;
    return 2;
  }
  const std::string_view nom = argv[1];
  for (const TCommande& c : Commandes) {
    if (c.Nom != nom) continue;
    const int statut = c.Executer(TArguments(argv + 2, argv + argc));
    if (ErreurSortieStandard() == 0) return statut;
    std::cerr << MessageEcritureImpossible(nom) << '\n';
    return StatutEcritureImpossible;
  }
  std::cerr << "tarnel-cli : commande inconnue « " << SansControles(nom) << " »\n" << Usage;
  return 2;
}
