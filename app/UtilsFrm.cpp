// Window services that need no display.
#include "app/UtilsFrm.h"

#include <algorithm>

#include "base/Texte.h"
#include "base/TexteLocale.h"

// Set only by LireArgumentEchelle.
bool SansEchelle = false;

namespace {

// With no newline, find returns npos and the whole output is the first line.
std::string_view PremiereLigne(std::string_view sortie) { return sortie.substr(0, sortie.find('\n')); }

}  // namespace

void LireArgumentEchelle(const std::vector<std::string>& arguments) {
  // Only the first argument is checked; any later argument is ignored.
  SansEchelle = !arguments.empty() && MinusculesFrancais(arguments.front()) == "echellenon";
}

TRectangle CentrerSurRectangle(const TRectangle& reference, int largeur, int hauteur) {
  // Example: a reference at (100,50) sized 800x600 and a window of 400x300 give a left of 300 and
  // a top of 200.
  return {std::max(0, reference.Gauche + reference.Largeur / 2 - largeur / 2),
          std::max(0, reference.Haut + reference.Hauteur / 2 - hauteur / 2), largeur, hauteur};
}

void InsererCaractere(std::size_t& caret, std::string& texte, std::string_view lettre) {
  caret = std::min(caret, NombreCaracteres(texte));
  // The caret counts characters, so it is converted to a byte offset before inserting.
  texte.insert(OctetDuCaractere(texte, caret), lettre);
  ++caret;
}

bool PermissionsExecutables(std::string_view sortieStat) {
  // Empty output does not block execution.
  if (sortieStat.empty()) return true;
  return PremiereLigne(sortieStat).find('x') != std::string_view::npos;
}

bool NoyauHorsWSL(std::string_view sortieUname) {
  return MinusculesFrancais(PremiereLigne(sortieUname)).find("microsoft") == std::string::npos;
}
