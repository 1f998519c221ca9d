// Window services without a display: start option, centring, letter insertion, probes.
#include <gtest/gtest.h>

#include "app/UtilsFrm.h"

namespace {

// Only the first argument counts, compared without regard to case. "echelle" alone does not match,
// an empty list gives false, and arguments after "echellenon" do not matter.
TEST(UtilsFrm, ArgumentEchellenon) {
  struct TCas {
    std::vector<std::string> Arguments;
    bool Attendu;
  };
  const TCas cas[] = {
      {{"echellenon"}, true},
      {{"EchelleNON"}, true},
      {{"echelle"}, false},
      {{"x", "echellenon"}, false},
      {{}, false},
      {{"echellenon", "x"}, true},
  };
  for (const TCas& c : cas) {
    LireArgumentEchelle(c.Arguments);
    EXPECT_EQ(SansEchelle, c.Attendu) << ::testing::PrintToString(c.Arguments);
  }
}

TEST(UtilsFrm, CentrerSurJamaisNegatif) {
  // The reference rectangle is 634 by 485. Its halves, 317 and 242 (485 / 2 rounded down), minus
  // the halves of 540 and 470, give the offsets.
  const TRectangle centre = CentrerSurRectangle({100, 50, 634, 485}, 540, 470);
  EXPECT_EQ(centre.Gauche, 100 + 317 - 270);
  EXPECT_EQ(centre.Haut, 50 + 242 - 235);
  // A reference near the top-left corner of the screen.
  const TRectangle coin = CentrerSurRectangle({0, 10, 200, 100}, 540, 470);
  // The position is clamped to 0 while the size is kept.
  EXPECT_EQ(coin.Gauche, 0);
  EXPECT_EQ(coin.Haut, 0);
  EXPECT_EQ(coin.Largeur, 540);
}

TEST(UtilsFrm, InsererCaractere) {
  struct TCas {
    std::string Texte;
    std::size_t Caret;
    const char* Lettre;
    std::string Attendu;
    std::size_t CaretAttendu;
  };
  // A caret beyond the end, 9 in "ab", puts the letter at the end and leaves the caret at 3.
  const TCas cas[] = {
      {"", 0, "é", "é", 1},       {"abc", 1, "è", "aèbc", 2},
      {"été", 2, "ç", "étçé", 3},  // counted in letters, not bytes
      {"été", 3, "ï", "étéï", 4}, {"ab", 9, "û", "abû", 3},
  };
  for (const TCas& c : cas) {
    std::string texte = c.Texte;
    std::size_t caret = c.Caret;
    InsererCaractere(caret, texte, c.Lettre);
    EXPECT_EQ(texte, c.Attendu);
    EXPECT_EQ(caret, c.CaretAttendu) << c.Attendu;
  }
}

TEST(UtilsFrm, LectureDesSondes) {
  EXPECT_FALSE(PermissionsExecutables("-rw-r--r--\n"));
  EXPECT_TRUE(PermissionsExecutables("-rwxr-xr-x\n"));
  EXPECT_TRUE(PermissionsExecutables("-rw-r----x\n"));
  // Empty probe output counts as executable.
  EXPECT_TRUE(PermissionsExecutables(""));
  EXPECT_FALSE(PermissionsExecutables("-rw-r--r--\nx\n")) << "only the first line counts";
  EXPECT_TRUE(NoyauHorsWSL("Linux hote 6.1.0-18-amd64 #1 SMP Debian x86_64 GNU/Linux\n"));
  EXPECT_FALSE(NoyauHorsWSL("Linux hote 5.15.90.1-microsoft-standard-WSL2 x86_64\n"));
  EXPECT_FALSE(NoyauHorsWSL("Linux 4.4.0-19041-MicroSoft #1-Microsoft\n"));
  EXPECT_TRUE(NoyauHorsWSL(""));
  EXPECT_TRUE(NoyauHorsWSL("Linux\nmicrosoft\n"));
}

}  // namespace
