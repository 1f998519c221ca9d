// The table of contents of a help file: names, resolved pages, depths.
#include <gtest/gtest.h>

#include "help/SommaireAide.h"

TEST(SommaireAide, EntreesEtNiveaux) {
  // Entries come only from text/sitemap objects, in any tag case: the site-properties object is
  // skipped, an object with no Name is dropped, a Name without Local keeps an empty page, each
  // nested UL adds one level, &amp; is decoded, and Local gains a leading slash with its #fragment
  // kept.
  const char* sitemap = R"(<!DOCTYPE HTML PUBLIC "-//IETF//DTD HTML//EN"><HTML><BODY>
<OBJECT type="text/site properties"><param name="Window Styles" value="0x800025"></OBJECT>
<UL>
  <LI><OBJECT type="text/sitemap"><param name="Name" value="Sommaire"><param name="Local" value="Sommaire.htm"></OBJECT>
  <LI><OBJECT type="text/sitemap"><param name="Name" value="Consulter &amp; conjuguer"></OBJECT>
  <UL>
    <LI><OBJECT type="text/sitemap"><param name="Name" value="Par temps"><param name="Local" value="ConjugaisonTP.htm#f2"></OBJECT>
  </UL>
  <LI><object type="text/sitemap"><param name="Local" value="SansNom.htm"></object>
  <LI><OBJECT type="text/sitemap"><param name="Name" value="Glossaire"><param name="Local" value="Glossaire.htm"></OBJECT>
</UL></BODY></HTML>)";
  const std::vector<TEntreeSommaire> attendues = {
      {"Sommaire", "/Sommaire.htm", 0},
      {"Consulter & conjuguer", "", 0},
      {"Par temps", "/ConjugaisonTP.htm#f2", 1},
      {"Glossaire", "/Glossaire.htm", 0},
  };
  EXPECT_EQ(LireSommaire(sitemap), attendues);
  EXPECT_EQ(
      LireSommaire("<ul><li><object><param name=Name value=X><param name=Local value=x.htm></object>", "/a/t.hhc"),
      (std::vector<TEntreeSommaire>{{"X", "/a/x.htm", 0}}))
      << "pages resolve against the sitemap's folder";
  // Closing tags without openers and a param cut mid-tag give an empty list, not an entry.
  EXPECT_TRUE(LireSommaire("</ul></ul><object><param name=Name").empty());
}
