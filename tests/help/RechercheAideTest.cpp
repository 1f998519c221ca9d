// The search over the help pages: folding of case, accents and ligatures, every word
// required, title matches first.
#include <gtest/gtest.h>

#include "help/RechercheAide.h"

// ReplierPourRecherche lowercases, drops accents, spells œ and æ as two letters, and turns the
// no-break space and the curly apostrophe into their plain forms, while commas and colons stay.
TEST(RechercheAide, Repliement) {
  const std::pair<std::string_view, std::string_view> cas[] = {
      {"Œuvre Élève", "oeuvre eleve"}, {"ÊTRE aimé", "etre aime"}, {"Haïr, naïf, ça", "hair, naif, ca"},
      {"F1\u00A0: Aide", "f1 : aide"}, {"l’aide", "l'aide"},       {"Cæsar", "caesar"},
  };
  for (auto [texte, attendu] : cas) EXPECT_EQ(ReplierPourRecherche(texte), attendu) << texte;
}

TEST(RechercheAide, PagesTrouvees) {
  TIndexAide index;
  index.Ajouter("/Temps.htm", AnalyserHtml("<title>Les temps</title><p>Le passé composé se conjugue…</p>"));
  index.Ajouter("/Mode.htm", AnalyserHtml("<title>Le mode</title><p>Six modes : l'indicatif, le subjonctif…</p>"));
  index.Ajouter("/Conjugaison.htm", AnalyserHtml("<title>Conjugaison d'un verbe</title><p>Les temps composés.</p>"));
  index.Ajouter("/SansTitre.htm", AnalyserHtml("<p>Œuvrer au passé.</p>"));
  // Each query lists its pages in expected order: 'conjug' shows a word prefix matching
  // ('conjugue', 'Conjugaison'), 'temps' puts the title match before the body match, 'passé
  // composé' needs both words on one page, and a query that is empty, only punctuation, or holds a
  // word found nowhere gives no page.
  const std::pair<std::string_view, std::vector<std::string>> cas[] = {
      {"conjug", {"/Conjugaison.htm", "/Temps.htm"}},
      {"PASSE", {"/SansTitre.htm", "/Temps.htm"}},
      {"passé composé", {"/Temps.htm"}},
      {"temps", {"/Temps.htm", "/Conjugaison.htm"}},
      {"oeuvrer", {"/SansTitre.htm"}},
      {"l'indicatif", {"/Mode.htm"}},
      {"subjonctif imparfait", {}},
      {" , ; ", {}},
      {"", {}},
  };
  for (const auto& [requete, pages] : cas) {
    std::vector<std::string> trouvees;
    for (const TResultatAide& r : index.Chercher(requete)) trouvees.push_back(r.Page);
    EXPECT_EQ(trouvees, pages) << requete;
  }
  EXPECT_EQ(index.Chercher("oeuvrer")[0].Titre, "/SansTitre.htm") << "a page without a title shows its path";
}
