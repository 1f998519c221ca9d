// Back and Forward through the pages a help viewer has shown.
#include <gtest/gtest.h>

#include "help/NavigationAide.h"

// Going back from the first page returns it again, as going forward from the last returns the
// current page; Aller on the page already shown adds no entry.
TEST(NavigationAide, ReculerAvancerEtOublierLaSuite) {
  TNavigationAide n;
  EXPECT_EQ(n.Courante(), "");
  EXPECT_FALSE(n.PeutReculer());
  EXPECT_EQ(n.Reculer(), "") << "nothing to go back to before the first page";
  n.Aller("/Consulter.htm");
  n.Aller("/Consulter.htm");
  EXPECT_FALSE(n.PeutReculer()) << "the page shown is not repeated";
  n.Aller("/Mode.htm");
  n.Aller("/Temps.htm");
  EXPECT_EQ(n.Reculer(), "/Mode.htm");
  EXPECT_EQ(n.Reculer(), "/Consulter.htm");
  EXPECT_EQ(n.Reculer(), "/Consulter.htm");
  EXPECT_TRUE(n.PeutAvancer());
  EXPECT_EQ(n.Avancer(), "/Mode.htm");
  // Going to a page after Reculer drops the pages that were ahead of it.
  n.Aller("/Voix.htm");
  EXPECT_FALSE(n.PeutAvancer()) << "a new page forgets the pages ahead";
  EXPECT_EQ(n.Avancer(), "/Voix.htm");
  EXPECT_EQ(n.Reculer(), "/Mode.htm");
  EXPECT_EQ(n.Reculer(), "/Consulter.htm");
}
