// French typography of display text.
#include "base/Typographie.h"

#include "base/Texte.h"

namespace {

bool EstBlanc(char c) { return c == ' '; }
// The end of the text counts as the end of a word, so a final "!" still gets its no-break space.
bool EstFinDeMot(std::string_view t, std::size_t i) { return i >= t.size() || t[i] == ' ' || t[i] == '\n'; }
bool EstPonctuationHaute(char c) { return c == ':' || c == ';' || c == '!' || c == '?'; }
// A letter, ASCII or not: what an elided word («j», «qu», «m», «aujourd») ends with.
bool EstLettre(char c) {
  const auto u = static_cast<unsigned char>(c);
  // Every byte at or above 0x80, lead or continuation, counts as a letter, so an accented letter
  // before an apostrophe still marks an elision.
  return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || u >= 0x80;
}

bool FinitPar(const std::string& s, std::string_view fin) { return s.ends_with(fin); }

void RetirerBlancsFinaux(std::string& s) {
  while (!s.empty() && EstBlanc(s.back())) s.pop_back();
}

}  // namespace

std::string TexteAffiche(std::string_view texte) {
  std::string sortie;
  sortie.reserve(texte.size() + 8);
  // Flips at each straight double quote: the first of a pair opens «, the next closes ».
  bool guillemetOuvert = false;
  // Blanks are copied as indentation until the first other character of the line clears this flag.
  bool debutDeLigne = true;
  for (std::size_t i = 0; i < texte.size(); ++i) {
    const char c = texte[i];
    if (c == '\n') {
      // Each line loses its trailing blanks before its line feed is written.
      RetirerBlancsFinaux(sortie);
      sortie += c;
      debutDeLigne = true;
      continue;
    }
    if (EstBlanc(c)) {
      if (debutDeLigne) {
        sortie += c;  // indentation
        continue;
      }
      // The whole run of blanks is read at once and becomes one blank, one no-break space or
      // nothing, judged by what precedes and follows it; i = j - 1 resumes at the first non-blank.
      std::size_t j = i;
      while (j < texte.size() && EstBlanc(texte[j])) ++j;
      const bool apresElision =
          !sortie.empty() && sortie.back() == '\'' && sortie.size() >= 2 && EstLettre(sortie[sortie.size() - 2]);
      const char suivant = j < texte.size() ? texte[j] : '\n';
      // "qu' ." drops its blank before the single period, but "fin ..." keeps it because the
      // period is followed by another one.
      const bool avantPoint = (suivant == '.' && !(j + 1 < texte.size() && texte[j + 1] == '.')) || suivant == ',';
      const bool dansGuillemets = FinitPar(sortie, "«") || texte.substr(j).starts_with("»");
      if (dansGuillemets)
        sortie += EspaceInsecable;
      else if (!apresElision && !avantPoint && suivant != '\n' && !EstPonctuationHaute(suivant) &&
               !(suivant == '"' && guillemetOuvert))
        sortie += ' ';
      i = j - 1;
      continue;
    }
    // French quotes hold a no-break space on their inner side.
    if (texte.substr(i).starts_with("«")) {
      sortie += "«";
      i += std::string_view("«").size() - 1;
      // A no-break space goes after « unless one is already there; a blank that follows instead is
      // turned into one by the blank branch, through dansGuillemets.
      if (i + 1 < texte.size() && !EstBlanc(texte[i + 1]) && !texte.substr(i + 1).starts_with(EspaceInsecable))
        sortie += EspaceInsecable;
      continue;
    }
    if (texte.substr(i).starts_with("»") && !FinitPar(sortie, EspaceInsecable)) sortie += EspaceInsecable;
    debutDeLigne = false;
    // "F1: Aide": ':' is followed by a blank, so the output is "F1", a no-break space, then ":";
    // in "12:30" the next byte is '3', so nothing is added.
    if (EstPonctuationHaute(c) && EstFinDeMot(texte, i + 1) && !sortie.empty() && !FinitPar(sortie, EspaceInsecable) &&
        sortie.back() != '\n') {
      RetirerBlancsFinaux(sortie);
      // Punctuation that opens the text gets no space before it.
      if (!sortie.empty()) sortie += EspaceInsecable;
      sortie += c;
      continue;
    }
    if (c == '"') {
      RetirerBlancsFinaux(sortie);
      if (guillemetOuvert) {
        sortie.append(EspaceInsecable).append("»");
      } else {
        // An opening quote is parted from the previous word by a blank, except at a line start or
        // after "("; the blanks after it are skipped so only the no-break space remains.
        if (!sortie.empty() && sortie.back() != '\n' && sortie.back() != '(') sortie += ' ';
        sortie.append("«").append(EspaceInsecable);
        while (i + 1 < texte.size() && EstBlanc(texte[i + 1])) ++i;
      }
      guillemetOuvert = !guillemetOuvert;
      continue;
    }
    sortie += c;
  }
  RetirerBlancsFinaux(sortie);
  return sortie;
}

// Compaction runs first so that the cell's alignment blanks, as in "aime    -je ?", are gone
// before the typography rules see them.
std::string CelluleAffichee(std::string_view cellule) { return TexteAffiche(CompacterForme(cellule)); }
