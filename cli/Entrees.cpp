// The texts the commands work on: the arguments, or the lines of standard input, each
// bounded in length, and the refusals printed on standard error.
#include <iostream>
#include <streambuf>

#include "base/Texte.h"
#include "base/Typographie.h"
#include "cli/Commandes.h"

const char* const rsmesstextetroplong = "Texte trop long (plus de 255 octets).";

namespace {

// A refused long text is recalled by its beginning.
constexpr std::size_t LongueurRappel = 40;
constexpr const char* Points = "…";

}  // namespace

bool LireLigneEntree(std::string& ligne) {
  std::streambuf& entree = *std::cin.rdbuf();
  ligne.clear();
  int c = entree.sbumpc();
  if (c == std::char_traits<char>::eof()) return false;
  for (; c != std::char_traits<char>::eof() && c != '\n'; c = entree.sbumpc())
    if (ligne.size() <= LongueurMaxEntree) ligne += static_cast<char>(c);
  if (ligne.size() <= LongueurMaxEntree && !ligne.empty() && ligne.back() == '\r') ligne.pop_back();
  return true;
}

std::string RappelEntree(std::string_view texte) {
  return SansControles(texte.size() > LongueurMaxEntree ? std::string(CouperOctets(texte, LongueurRappel)) + Points
                                                        : std::string(texte));
}

bool PourChaqueEntree(const std::vector<std::string>& textes, TSortie& sortie, const TTraitement& traiter) {
  bool aucunRefus = true;
  auto une = [&](const std::string& texte) {
    const bool tropLong = texte.size() > LongueurMaxEntree;
    const std::string message = tropLong ? rsmesstextetroplong : traiter(texte);
    if (message.empty()) return;
    sortie.Vider();
    std::cerr << TexteAffiche(RappelEntree(texte) + " : " + message) << '\n';
    aucunRefus = false;
  };
  // Once the output cannot be written, the rest of the work would be lost too.
  if (!textes.empty()) {
    for (const std::string& t : textes)
      if (ErreurSortieStandard() == 0) une(t);
    return aucunRefus;
  }
  std::ios::sync_with_stdio(false);  // standard input is read through std::cin's buffer only
  std::string ligne;
  while (ErreurSortieStandard() == 0 && LireLigneEntree(ligne))
    if (!ligne.empty()) une(ligne);
  return aucunRefus;
}
