// The search over the text of the help pages: every page holding all the words asked,
// without regard to case, accents or ligatures, the pages whose title holds them first.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "help/HtmlAide.h"

struct TResultatAide {
  std::string Page;   // "/Consulter.htm"
  std::string Titre;  // the page's title, or its path when it has none
  bool operator==(const TResultatAide&) const = default;
};

// Lower case, accents and diaereses removed, «œ» as «oe», no-break spaces as blanks:
// «Œuvre Élève» → «oeuvre eleve».
std::string ReplierPourRecherche(std::string_view texte);

class TIndexAide {
 public:
  void Ajouter(std::string page, const TDocumentHtml& document);
  // The pages holding every word of the request (a word may be the start or the middle of
  // a longer one: «conjug» finds «conjugaison»); none for a request without a word.
  std::vector<TResultatAide> Chercher(std::string_view requete) const;
  bool EstVide() const { return pages_.empty(); }

 private:
  struct TPage {
    std::string Page, Titre, TitreReplie, TexteReplie;
  };
  std::vector<TPage> pages_;
};
