// The help context table: its page names, the blank rows and the numbers without a page.
#include <gtest/gtest.h>

#include "app/PagesAide.h"

TEST(PagesAide, PagesDesContextes) {
  const std::pair<int, const char*> cas[] = {
      {0, "Sommaire.htm"},
      {8, "Menus.htm"},
      {45, "SearchInfbyDes.htm"},
      {53, "AccordEnPersonneAvecPlusieursSujets.htm"},
      {59, "Preferences.htm"},
      {60, " .htm"},
      {61, " .htm"},
      {79, " .htm"},
      {80, "TAccorder.htm"},
      {83, "OptAcPersonne.htm"},
      {-1, ""},
      {84, ""},
  };
  for (auto [contexte, page] : cas) EXPECT_EQ(PageAide(contexte), page) << contexte;
}
