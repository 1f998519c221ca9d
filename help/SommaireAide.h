// The table of contents of a help file (its sitemap, ".hhc"): the entries the viewer lists
// beside the page, each with its depth.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct TEntreeSommaire {
  std::string Nom;   // "Consulter un verbe"
  std::string Page;  // resolved path, "/Consulter.htm"; empty for a heading without a page
  int Niveau = 0;    // 0 for the outer list
  bool operator==(const TEntreeSommaire&) const = default;
};

// The entries in order. `fichier` is the sitemap's own path, against which pages resolve.
std::vector<TEntreeSommaire> LireSommaire(std::string_view sitemap, std::string_view fichier = "/");
