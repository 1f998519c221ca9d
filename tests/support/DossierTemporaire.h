// A fresh folder for a test, removed with everything in it at the end of the test.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

class TDossierTemporaire {
 public:
  TDossierTemporaire() {
    std::string modele = (std::filesystem::temp_directory_path() / "tarnel-test-XXXXXX").string();
    chemin_ = ::mkdtemp(modele.data());
  }
  ~TDossierTemporaire() { std::filesystem::remove_all(chemin_); }
  TDossierTemporaire(const TDossierTemporaire&) = delete;
  TDossierTemporaire& operator=(const TDossierTemporaire&) = delete;
  // With its trailing separator, as the program's folder is handed over.
  std::string Chemin() const { return chemin_.string() + "/"; }

 private:
  std::filesystem::path chemin_;
};
