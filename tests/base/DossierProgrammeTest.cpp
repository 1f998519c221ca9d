// The program's folder: the running executable's, or the one it was started from.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "base/DossierProgramme.h"

// Each case pairs an argv[0] with the folder expected from it. The folder always ends in a slash.
// A doubled slash collapses to one. Relative paths are resolved against the current directory, so
// "../t/tarnel" gives the current directory's parent plus "/t/".
TEST(DossierProgramme, DossierDeLancement) {
  const std::string courant = std::filesystem::current_path().string();
  const std::pair<std::string_view, std::string> cas[] = {
      {"/opt/tarnel/tarnel", "/opt/tarnel/"},
      {"/home/u/.config/tarnel//tarnel", "/home/u/.config/tarnel/"},
      {"/tarnel", "/"},
      {"build/tarnel/tarnel", courant + "/build/tarnel/"},
      {"./tarnel", courant + "/"},
      {"../t/tarnel", std::filesystem::path(courant).parent_path().string() + "/t/"},
  };
  for (const auto& [argument0, dossier] : cas) EXPECT_EQ(DossierDeLancement(argument0), dossier) << argument0;
  // A bare name with no slash and an empty argument both fall back to what DossierProgramme()
  // returns.
  EXPECT_EQ(DossierDeLancement("tarnel"), DossierProgramme()) << "found on the search path";
  EXPECT_EQ(DossierDeLancement(""), DossierProgramme());
}
