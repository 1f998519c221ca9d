// The program's own folder.
#include "base/DossierProgramme.h"

#include <filesystem>
#include <system_error>

// Resolves the /proc/self/exe link, a Linux facility. When that link cannot be read, the relative
// "./" is returned instead, so files are then looked up in the working directory.
std::string DossierProgramme() {
  std::error_code erreur;
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", erreur);
  if (erreur) return "./";
  return executable.parent_path().string() + "/";
}

// For example, argument 0 "bin/conj" keeps "bin/" and makes it absolute against the working
// directory. Normalizing can drop the final separator, so it is added back.
std::string DossierDeLancement(std::string_view argument0) {
  const std::size_t separateur = argument0.rfind('/');
  if (separateur == std::string_view::npos) return DossierProgramme();
  std::error_code erreur;
  const std::filesystem::path dossier =
      std::filesystem::absolute(std::filesystem::path(argument0.substr(0, separateur + 1)), erreur);
  // If the path cannot be made absolute, the prefix is returned exactly as typed, still ending
  // with its separator.
  if (erreur) return std::string(argument0.substr(0, separateur + 1));
  std::string chemin = dossier.lexically_normal().string();
  if (!chemin.ends_with('/')) chemin += '/';
  return chemin;
}
