// The table of contents of a help file.
#include "help/SommaireAide.h"

#include "help/HtmlAide.h"

std::vector<TEntreeSommaire> LireSommaire(std::string_view sitemap, std::string_view fichier) {
  std::vector<TEntreeSommaire> entrees;
  int profondeur = 0;
  bool dansObjet = false;
  TEntreeSommaire entree;
  for (const TJetonHtml& j : DecouperHtml(sitemap)) {
    if (j.Nom == "ul") {
      // An opening ul adds a level and a closing one removes a level, but the depth never drops
      // below zero.
      profondeur += j.Genre == TJetonHtml::jhOuvrante ? 1 : profondeur > 0 ? -1 : 0;
    } else if (j.Nom == "object" && j.Genre == TJetonHtml::jhOuvrante) {
      dansObjet = true;
      entree = {};
      // The depth is counted from the first ul, so an object in the outer list gets level 0 and
      // one in a nested list gets level 1.
      entree.Niveau = profondeur > 0 ? profondeur - 1 : 0;
    } else if (j.Nom == "param" && dansObjet) {
      // A param outside an object is ignored. When an object has several params of the same kind,
      // the last one wins.
      const std::string nom = j.Attribut("name");
      if (nom == "Name" || nom == "name") entree.Nom = j.Attribut("value");
      // Resolved against the sitemap's path. An outside address or a path above the root gives an
      // empty page, and the entry is kept as a heading.
      if (nom == "Local" || nom == "local") entree.Page = ResoudreLien(fichier, j.Attribut("value"));
    } else if (j.Nom == "object" && j.Genre == TJetonHtml::jhFermante && dansObjet) {
      dansObjet = false;
      // An entry without a name is dropped. So is an object that is never closed.
      if (!entree.Nom.empty()) entrees.push_back(entree);
    }
  }
  return entrees;
}
