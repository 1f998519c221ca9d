// A compiled help file read through chmlib.
#include "help/FichierChm.h"

#include <chm_lib.h>

#include <algorithm>

namespace {

// No page of a help file comes near this; a larger object is a damaged file.
constexpr LONGUINT64 TailleMaximale = 32u << 20;

// Paths beginning with "#" or "$" are the format's own tables, never pages.
bool EstInterne(const char* chemin) { return chemin[0] == '/' && (chemin[1] == '#' || chemin[1] == '$'); }

}  // namespace

// fichier_ calls this only for a non-null pointer, so chm_close never receives null.
void TFichierChm::TFermeture::operator()(chmFile* f) const { chm_close(f); }

bool TFichierChm::Ouvrir(const std::string& chemin) {
  // reset closes any file already open, even when the new open fails and leaves none open.
  fichier_.reset(chm_open(chemin.c_str()));
  return EstOuvert();
}

std::optional<std::string> TFichierChm::Lire(const std::string& chemin) const {
  if (!fichier_) return std::nullopt;
  chmUnitInfo info{};
  if (chm_resolve_object(fichier_.get(), chemin.c_str(), &info) != CHM_RESOLVE_SUCCESS) return std::nullopt;
  // Objects above 32 MiB (32 << 20 bytes) are refused before the buffer is allocated.
  if (info.length > TailleMaximale) return std::nullopt;
  std::string contenu(static_cast<std::size_t>(info.length), '\0');
  // An empty object is returned as an empty text without calling chm_retrieve_object.
  if (info.length == 0) return contenu;
  const LONGINT64 lus = chm_retrieve_object(fichier_.get(), &info, reinterpret_cast<unsigned char*>(contenu.data()), 0,
                                            static_cast<LONGINT64>(info.length));
  // A short read yields nothing rather than a truncated page.
  if (lus != static_cast<LONGINT64>(info.length)) return std::nullopt;
  return contenu;
}

std::vector<std::string> TFichierChm::Fichiers() const {
  std::vector<std::string> fichiers;
  if (!fichier_) return fichiers;
  chm_enumerate(
      fichier_.get(), CHM_ENUMERATE_NORMAL | CHM_ENUMERATE_FILES,
      [](chmFile*, chmUnitInfo* info, void* contexte) {
        if (!EstInterne(info->path)) static_cast<std::vector<std::string>*>(contexte)->emplace_back(info->path);
        return CHM_ENUMERATOR_CONTINUE;
      },
      &fichiers);
  // Sorting makes the order alphabetical, and with it the file that FichierDExtension picks.
  std::sort(fichiers.begin(), fichiers.end());
  return fichiers;
}

std::string TFichierChm::FichierDExtension(const std::string& extension) const {
  for (const std::string& f : Fichiers())
    if (f.size() > extension.size() && f.ends_with(extension)) return f;
  return {};
}
