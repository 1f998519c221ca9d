// The running executable's folder, from /proc/self/exe.
#include "base/DossierProgramme.h"

#include <filesystem>
#include <system_error>

std::string DossierProgramme() {
  std::error_code erreur;
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", erreur);
  if (erreur) return "./";
  return executable.parent_path().string() + "/";
}
