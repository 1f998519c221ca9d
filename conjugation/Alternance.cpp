// The spelling alternations of the first group: from the infinitive, the internal model
// 6..19 and the alternation texts (c/ç, g/ge, y/i, é/è, e/è, doubled l and t).
#include "base/Lettres.h"
#include "base/Orthographe.h"
#include "base/Texte.h"
#include "conjugation/Flexion.h"
#include "lexicon/DescriptionVerbe.h"

namespace {

bool EstConsonne(std::string_view lettre) { return !lettre.empty() && ContientCaractere(lettre, Consonnes); }

bool EstParmi(std::string_view lettre, std::string_view lettres) {
  return NombreCaracteres(lettre) == 1 && ContientCaractere(lettre, lettres);
}

// -eler and -eter verbs double their consonant (j'appelle, je jette) unless they take è;
// the 1990 spelling keeps the doubling for appeler and jeter and their families only.
bool Redouble(const TInfoFlexionVerbe& f) {
  if (NouvelleOrthographe) return EstFamilleAppelerJeter(f.Infinitif);
  return !EstSansRedoublement(f.Attributs);
}

}  // namespace

void AnalyserAlternance(TInfoFlexionVerbe& f) {
  const std::string& s = f.Infinitif;
  const std::size_t n = NombreCaracteres(s);
  if (n < 4) return;
  // x, y and z are the three letters before the final "er".
  const std::string_view x = Caractere(s, n - 2), y = Caractere(s, n - 3), z = n >= 5 ? Caractere(s, n - 4) : "";
  if (x == "i" || s.ends_with("eeter") || s.ends_with("eeler")) return;
  if (x == "g" && y == "g") return;  // after gg the g stays hard: nous joggons, je buggais

  int k = 0;
  if (x == "c" || x == "g") {
    f.ModeleInterne = 14;
    k = 3;
    f.Alternance1 = x == "c" ? "ç" : "ge";
  }
  if (x == "y") {
    if (EstParmi(y, "aou")) {
      f.Alternance1 = "i";
      f.ModeleInterne = 9;
      if (y == "a") f.ModeleInterne = 8;
      if (s == "envoyer" || s == "renvoyer") f.ModeleInterne = 10;
    }
    return;
  }
  if (y == "é" || z == "é") {
    f.Alternance2 = "è";
    f.PositionAlternance = 1;
    f.ModeleInterne = static_cast<std::uint8_t>(13 + k);
    if (z == "é" && y != "é") {
      // Two letters between é and "er": only a consonant pair keeps the alternation
      // (régler, but not créer's kin); -éguer and -équer count their gu and qu as one.
      if (EstConsonne(y) && (x != "u" || s.ends_with("éguer") || s.ends_with("équer"))) {
        f.PositionAlternance = 2;
      } else {
        // The c/ç or g/ge alternation stays: nous afféageons.
        f.Alternance2 = "";
        f.PositionAlternance = 0;
        f.ModeleInterne = static_cast<std::uint8_t>(k == 0 ? 7 : 14);
      }
    }
    return;
  }
  const bool a = y == "e" && EstParmi(x, "clmnprstv");
  const bool b = z == "e" && y == "v";
  if (!a && !b) return;
  f.Alternance2 = "è";
  f.ModeleInterne = 12;
  if ((x == "l" || x == "t") && Redouble(f)) {
    f.Alternance1 = x;
    f.Alternance2 = "";
    f.ModeleInterne = 11;
    return;
  }
  f.ModeleInterne = static_cast<std::uint8_t>(12 + k);
  f.PositionAlternance = b ? 2 : 1;
}
