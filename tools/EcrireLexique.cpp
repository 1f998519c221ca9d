// tarnel-ecrire-lexique: turns data/lexique.tsv into verbe00.dat and the generated
// sources of the parameter rows and construction entries.
#include <algorithm>
#include <fstream>
#include <iostream>
#include <sstream>

#include "base/TexteLocale.h"
#include "tools/ConstructeurLexique.h"
#include "tools/SourceLexique.h"

namespace {

std::string Contenu(const std::string& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

// Rewrites a file only when its contents change, so the build does not redo its work.
void Ecrire(const std::string& chemin, const std::string& contenu) {
  if (Contenu(chemin) == contenu) return;
  std::ofstream f(chemin, std::ios::binary | std::ios::trunc);
  f << contenu;
  if (!f.flush()) throw EErreurSource("écriture impossible : " + chemin);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::cerr << "usage : tarnel-ecrire-lexique LEXIQUE.TSV VERBE00.DAT TABLEPARAMETRES.CPP CONSTRUCTIONSVERBE.CPP\n";
    return 2;
  }
  try {
    std::ifstream source(argv[1]);
    if (!source) throw EErreurSource(std::string("lecture impossible : ") + argv[1]);
    const TLexiqueConstruit lexique = ConstruireLexique(LireSourceLexique(source));
    // In the order the program sorts its list, so that loading only has to check it.
    std::vector<TVerbeConstruit> verbes = lexique.Verbes;
    std::stable_sort(verbes.begin(), verbes.end(), [](const TVerbeConstruit& a, const TVerbeConstruit& b) {
      return ComparerFrancais(a.Infinitif, b.Infinitif) < 0;
    });
    std::vector<std::string> lignes;
    for (const TVerbeConstruit& v : verbes)
      lignes.push_back(LigneLexique(v.Record.Modele(), v.Record.Ligne(), v.Infinitif));
    Ecrire(argv[2], FichierLexique(lignes));
    Ecrire(argv[3], SourceTableParametres(lexique));
    Ecrire(argv[4], SourceConstructionsVerbe(lexique));
    std::cout << lexique.Verbes.size() << " verbes, " << lexique.LignesUtilisees << " lignes de paramètres, "
              << lexique.EntreesUtilisees << " entrées de constructions ajoutées\n";
  } catch (const EErreurSource& e) {
    std::cerr << e.what() << '\n';
    return 1;
  }
  return 0;
}
