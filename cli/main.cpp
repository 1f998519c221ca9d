// tarnel-cli: the command-line face of Tarnel.
#include <iostream>
#include <string_view>

#include "base/Texte.h"
#include "cli/Commandes.h"

namespace {

// One row per subcommand. Nom is compared with argv[1], Executer receives the arguments after it,
// and Usage supplies its part of the help text.
struct TCommande {
  std::string_view Nom;
  int (*Executer)(const TArguments&);
  const char* Usage;  // its lines of the usage text
};

// As the command name it prints the full usage; anywhere after a command name it prints that
// command's usage.
constexpr std::string_view OptionAide = "--help";

// Rows are searched linearly, and their order is the order of the full usage text.
constexpr TCommande Commandes[] = {
    {"lister", CommandeLister,
     "  lister      [--motif=MOTIF] [--groupes=1,2,3] [--auxiliaire=avoir|etre|avoir-et-etre|\n"
     "              avoir-ou-etre] [--requis=td,ti,in,ep,de,im] [--exclus=td,ti,in,ep,de,im]\n"
     "              [--participe=invariable|variable|indifferent] [--frequence-requise=dfg,enf,edb]\n"
     "              [--frequence-exclue=dfg,enf,edb]\n"
     "              la liste des infinitifs, triée comme la fenêtre de sélection, sous ces critères\n"},
    {"conjuguer", CommandeConjuguer,
     "  conjuguer   [--voix=active|passive|pronominale] [--forme=affirmative|negative|interrogative|\n"
     "              interronegative] [--feminin] [--auxiliaire=avoir|etre] [--variante=1|2]\n"
     "              [--nouvelle-orthographe] [--format=texte|tsv] [VERBE...]\n"
     "              la conjugaison de chaque verbe donné, ou de chaque ligne lue\n"},
    {"rechercher", CommandeRechercher,
     "  rechercher  [--format=tsv|texte] [--nouvelle-orthographe] [FORME...]\n"
     "              les infinitifs, temps, personnes et voix de chaque forme conjuguée donnée\n"
     "              (un à trois mots, sans pronoms), ou de chaque ligne lue\n"},
    {"infos", CommandeInfos,
     "  infos       [--nouvelle-orthographe] [VERBE...]\n"
     "              le groupe, l'auxiliaire, l'emploi, les notes et les constructions de chaque\n"
     "              verbe donné, ou de chaque ligne lue\n"},
    {"verifier", CommandeVerifier,
     "  verifier    [--nouvelle-orthographe] [--voix=active|passive|pronominale] [--feminin]\n"
     "              [VERBE TEMPS CELLULE RÉPONSE]\n"
     "              le verdict du correcteur de l'exercice conjuguer sur ce cas, ou sur chaque ligne\n"
     "              lue «\u00A0verbe<TAB>temps<TAB>cellule<TAB>réponse\u00A0»\u00A0: juste ou faux, code, message\n"},
    {"exercice", CommandeExercice,
     "  exercice    conjuguer|identifier|grouper|accorder [--graine=N] [--items=N] [--groupes=1,2,3]\n"
     "              [--temps=TpIndPre,...] [--personnes=...] [--frequence-requise=dfg,enf,edb]\n"
     "              [--frequence-exclue=dfg,enf,edb] [--nouvelle-orthographe] [--variante=pronom|verbe]\n"
     "              l'exercice dans le terminal\u00A0: une réponse par ligne, ligne vide ou «\u00A0?\u00A0» pour la\n"
     "              solution, le score à la fin de l'entrée\n"},
};

constexpr const char* EnteteUsage =
    "usage\u00A0: tarnel-cli COMMANDE [OPTIONS]\n"
    "        tarnel-cli [COMMANDE] --help\n"
    "commandes\u00A0:\n";

// The header followed by every command's lines, in table order.
std::string Usage() {
  std::string texte = EnteteUsage;
  for (const TCommande& c : Commandes) texte += c.Usage;
  return texte;
}

// For "infos": "usage : tarnel-cli infos [OPTIONS]" on its own line, then that command's lines.
std::string UsageDe(const TCommande& c) {
  return "usage\u00A0: tarnel-cli " + std::string(c.Nom) + " [OPTIONS]\n" + c.Usage;
}

// The status of the command named; its output goes through the checked writes.
int Executer(std::string_view nom, const TArguments& arguments) {
  // Help goes through the checked write, so a failure here is also reported by main.
  if (nom == OptionAide) {
    EcrireSortieStandard(Usage());
    return 0;
  }
  for (const TCommande& c : Commandes) {
    if (c.Nom != nom) continue;
    // --help wins over running the command, wherever it appears: "verifier aimer --help" prints
    // the usage of verifier and returns 0.
    for (const std::string& a : arguments)
      if (a == OptionAide) {
        EcrireSortieStandard(UsageDe(c));
        return 0;
      }
    return c.Executer(arguments);
  }
  // Control characters are stripped from the unknown name before it is echoed; the full usage
  // follows on standard error, and the status is 2.
  std::cerr << MessageEnLigne("tarnel-cli : commande inconnue « " + SansControles(nom) + " »") << '\n' << Usage();
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  // Without a command name, the usage goes to standard error and the status is 2.
  if (argc < 2) {
    std::cerr << Usage();
    return 2;
  }
  const std::string_view nom = argv[1];
  // The command receives argv[2] onward; the program and command names are excluded.
  const int statut = Executer(nom, TArguments(argv + 2, argv + argc));
  // The check comes after the command returns, so a TSortie local to it, as in CommandeVerifier,
  // has already flushed through its destructor.
  if (ErreurSortieStandard() == 0) return statut;
  // A failed write replaces whatever status the command returned, even 0, with
  // StatutEcritureImpossible.
  std::cerr << MessageEcritureImpossible(nom) << '\n';
  return StatutEcritureImpossible;
}
