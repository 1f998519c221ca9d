// Fuzz target: any bytes parse as a help page without a crash, and every text the viewer
// would show is valid UTF-8.
#include <cstdint>
#include <string>

#include "help/HtmlAide.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  const TDocumentHtml document = AnalyserHtml(std::string_view(reinterpret_cast<const char*>(donnees), taille));
  const std::string texte = TexteDuDocument(document);
  if (Utf8Valide(texte) != texte) __builtin_trap();
  for (const std::string& lien : LiensDuDocument(document)) ResoudreLien("/a/Page.htm", lien);
  return 0;
}
