// Pattern check and matcher on accent-coded texts.
#include "search/Correspondance.h"

#include <array>

#include "base/Lettres.h"
#include "base/Texte.h"

namespace {

// The characters that stand for themselves: letters, the twelve accent codes, ' and -.
constexpr std::string_view AlphabetModele = "abcdefghijklmnopqrstuvwxyz0123456789:;'-";
constexpr std::string_view OperateursModele = "?*[-]!";
constexpr std::size_t LongueurMaxCode = 255;

// Messages of the codes -1..-10, in that order.
constexpr std::array<std::string_view, 10> MessagesErreurModele = {
    rspattern_empty,       rspattern_range,  rspattern_open,      rspattern_close,      rspattern_inverse,
    rspattern_invalidchar, rspattern_negate, rspattern_charorder, rspattern_emptyrange, rspattern_multiplekleene};

bool EstDansAlphabet(char c) { return c != '\0' && AlphabetModele.find(c) != std::string_view::npos; }
bool EstOperateur(char c) { return c != '\0' && OperateursModele.find(c) != std::string_view::npos; }

// A group "[...]" as the bracket scan cuts it out; 0 when valid.
int VerifierGroupe(std::string_view g) {
  const std::size_t m = g.size();
  if (m == 2) return -9;
  const std::size_t d = g.find('-');
  const std::size_t b = g.find('!');
  const bool negation = b != std::string_view::npos;
  if (negation && b != 1) return -7;
  if (d != std::string_view::npos) {  // g[0] is "[" and g[m-1] is "]", so 1 <= d <= m-2
    if (m != 5 && m != 6) return -2;
    if (!EstDansAlphabet(g[d - 1]) || !EstDansAlphabet(g[d + 1])) return -2;
    if (ComparerCaracteres(g[d - 1], g[d + 1]) > 0) return -8;
    if ((!negation && m == 5) || (negation && m == 6)) return 0;
  }
  if (g[m - 2] == '!') return -9;
  for (std::size_t k = negation ? 2 : 1; k + 1 < m; ++k)
    if (!EstDansAlphabet(g[k])) return -2;
  return 0;
}

int CodeModele(std::string_view p) {
  if (p.empty()) return -1;
  for (std::size_t k = 0; k < p.size(); ++k) {
    if (EstDansAlphabet(p[k])) continue;
    if (!EstOperateur(p[k])) return -6;
    if (p[k] == '*' && k + 1 < p.size() && p[k + 1] == '*') return -10;
  }
  constexpr std::size_t absent = std::string_view::npos;
  for (std::string_view r = p; !r.empty();) {
    const std::size_t o = r.find('[');
    const std::size_t c = r.find(']');
    if (o == absent && c != absent) return -3;
    if (o != absent && c == absent) return -4;
    const std::size_t b = r.find('!');
    if (b != absent && (o == absent || b < o)) return -7;
    if (o != absent) {
      if (o > c) return -5;
      if (const int code = VerifierGroupe(r.substr(o, c - o + 1))) return code;
    }
    if (c == absent) break;
    r.remove_prefix(c + 1);
  }
  return 0;
}

// The group that opens at p[pi] tried on the character c. 0 when c passes it, with pi left
// on its closing "]"; else echecGroupe or modeleMalForme.
int ComparerGroupe(std::string_view p, std::size_t& pi, char c) {
  ++pi;
  const bool negation = pi < p.size() && p[pi] == '!';
  if (negation) ++pi;
  if (pi >= p.size() || p[pi] == ']') return modeleMalForme;
  bool membre = false;
  while (!membre && p[pi] != ']') {
    const char bas = p[pi];
    char haut = bas;
    if (++pi >= p.size()) return modeleMalForme;
    if (p[pi] == '-') {
      if (++pi >= p.size() || p[pi] == ']') return modeleMalForme;
      haut = p[pi];
      if (++pi >= p.size()) return modeleMalForme;
    }
    membre = ComparerCaracteres(bas, c) <= 0 && ComparerCaracteres(c, haut) <= 0;
  }
  if (membre == negation) return echecGroupe;
  if (membre) {
    pi = p.find(']', pi);
    if (pi == std::string_view::npos) return modeleMalForme;
  }
  return 0;
}

}  // namespace

bool EstCodeAccent(char c) { return c >= '0' && c <= ';'; }

int ComparerCaracteres(char a, char b) {
  const auto ua = static_cast<unsigned char>(a);
  const auto ub = static_cast<unsigned char>(b);
  if (EstCodeAccent(a) == EstCodeAccent(b)) return ua < ub ? -1 : (ua > ub ? 1 : 0);
  if (EstCodeAccent(a)) return ub <= static_cast<unsigned char>(ReplierAccent(a)) ? 1 : -1;
  return ua <= static_cast<unsigned char>(ReplierAccent(b)) ? -1 : 1;
}

bool VerifierModele(std::string_view modeleCode, int& code) {
  code = CodeModele(CouperOctets(modeleCode, LongueurMaxCode));
  return code == 0;
}

std::string TexteErreurModele(int code) {
  const bool connu = code <= -1 && code >= -static_cast<int>(MessagesErreurModele.size());
  return std::string(connu ? MessagesErreurModele[static_cast<std::size_t>(-code - 1)] : rspattern_unknown) + ".";
}

int ComparerModele(std::string_view modeleCode, std::string_view texteCode) {
  const std::string_view p = CouperOctets(modeleCode, LongueurMaxCode);
  const std::string_view t = CouperOctets(texteCode, LongueurMaxCode);
  std::size_t pi = 0, ti = 0;
  for (; pi < p.size(); ++pi, ++ti) {
    if (ti >= t.size()) return p[pi] == '*' && pi + 1 == p.size() ? correspondanceValide : texteEpuise;
    switch (p[pi]) {
      case '*':
        return ComparerApresEtoile(p.substr(pi), t.substr(ti));
      case '[':
        if (const int echec = ComparerGroupe(p, pi, t[ti])) return echec;
        break;
      case '?':
        break;
      default:
        if (p[pi] != t[ti]) return echecLitteral;
    }
  }
  return ti >= t.size() ? correspondanceValide : texteExcedentaire;
}

int ComparerApresEtoile(std::string_view modeleCode, std::string_view texteCode) {
  const std::string_view p = CouperOctets(modeleCode, LongueurMaxCode);
  const std::string_view t = CouperOctets(texteCode, LongueurMaxCode);
  std::size_t pi = 0, ti = 0;
  // A "?" met here takes its character before the end of the text is checked: so "*?" at
  // the end of a pattern needs two characters.
  for (; pi < p.size() && (p[pi] == '*' || (p[pi] == '?' && ti < t.size())); ++pi)
    if (p[pi] == '?') ++ti;
  if (ti >= t.size()) return texteEpuise;
  if (pi >= p.size()) return correspondanceValide;
  for (std::size_t debut = ti; debut < t.size(); ++debut) {
    if (t[debut] != p[pi] && p[pi] != '[') continue;
    const int resultat = ComparerModele(p.substr(pi), t.substr(debut));
    // A text used up here is used up sooner from any later start: stop at once.
    if (resultat == correspondanceValide || resultat == texteEpuise || resultat == modeleMalForme) return resultat;
  }
  return texteEpuise;
}
