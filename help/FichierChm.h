// A compiled help file (CHM) opened for reading through chmlib: its files by path and the
// list of its pages.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

class TFichierChm {
 public:
  // False when the file cannot be opened or is no compiled help file.
  bool Ouvrir(const std::string& chemin);
  bool EstOuvert() const { return fichier_ != nullptr; }
  // A file of the help file ("/Consulter.htm"), or nothing when it is absent, unreadable or
  // larger than the viewer takes.
  std::optional<std::string> Lire(const std::string& chemin) const;
  // The paths of its own files ("/Sommaire.htm", "/tarnel.hhc"...), without the internal ones.
  std::vector<std::string> Fichiers() const;
  // The first file whose name ends with the extension (".hhc"), or an empty text.
  std::string FichierDExtension(const std::string& extension) const;

 private:
  struct TFermeture {
    void operator()(struct chmFile* f) const;
  };
  std::unique_ptr<struct chmFile, TFermeture> fichier_;
};
