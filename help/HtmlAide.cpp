// The HTML subset of the help pages.
#include "help/HtmlAide.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

// One named reference: its name without "&" and ";", and the UTF-8 text it stands for.
struct TEntiteNommee {
  std::string_view Nom;
  std::string_view Texte;
};

// The named references a French page may use; any other stays as written.
constexpr std::array<TEntiteNommee, 41> EntitesNommees = {{
    {"amp", "&"},    {"lt", "<"},     {"gt", ">"},     {"quot", "\""},  {"apos", "'"},  {"nbsp", "\u00A0"},
    {"laquo", "«"},  {"raquo", "»"},  {"hellip", "…"}, {"ndash", "–"},  {"mdash", "—"}, {"rsquo", "’"},
    {"lsquo", "‘"},  {"copy", "©"},   {"deg", "°"},    {"agrave", "à"}, {"acirc", "â"}, {"ccedil", "ç"},
    {"eacute", "é"}, {"egrave", "è"}, {"ecirc", "ê"},  {"euml", "ë"},   {"icirc", "î"}, {"iuml", "ï"},
    {"ocirc", "ô"},  {"ouml", "ö"},   {"ugrave", "ù"}, {"ucirc", "û"},  {"uuml", "ü"},  {"oelig", "œ"},
    {"aelig", "æ"},  {"Agrave", "À"}, {"Eacute", "É"}, {"Egrave", "È"}, {"Ecirc", "Ê"}, {"Ccedil", "Ç"},
    {"OElig", "Œ"},  {"Icirc", "Î"},  {"Ocirc", "Ô"},  {"times", "×"},  {"rarr", "→"},
}};

// U+FFFD in UTF-8, written for each code point or byte that cannot be kept.
constexpr std::string_view Remplacement = "\uFFFD";

// Only these ASCII blanks separate words; the no-break space from "&nbsp;" counts as text and is
// never collapsed.
bool EstBlanc(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }
// ASCII-only lowering, independent of locale, so tag and attribute names compare without case.
char EnMinuscule(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
std::string Minuscules(std::string_view s) {
  std::string r(s);
  for (char& c : r) c = EnMinuscule(c);
  return r;
}
// Only the text side is lowered, so debut must be written in lower case; i must not exceed the
// text's size.
bool CommencePar(std::string_view texte, std::size_t i, std::string_view debut) {
  if (texte.size() - i < debut.size()) return false;
  for (std::size_t k = 0; k < debut.size(); ++k)
    if (EnMinuscule(texte[i + k]) != debut[k]) return false;
  return true;
}

// Encodes one code point. For 233 (0xE9) the two-byte branch writes 0xC0 | 3 = 0xC3, then 0x80 |
// 0x29 = 0xA9. Zero, surrogates and values above 0x10FFFF become U+FFFD.
void AjouterUtf8(std::string& sortie, std::uint32_t point) {
  if (point == 0 || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
    sortie += Remplacement;
  } else if (point < 0x80) {
    sortie += static_cast<char>(point);
  } else if (point < 0x800) {
    sortie += static_cast<char>(0xC0 | (point >> 6));
    sortie += static_cast<char>(0x80 | (point & 0x3F));
  } else if (point < 0x10000) {
    sortie += static_cast<char>(0xE0 | (point >> 12));
    sortie += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
    sortie += static_cast<char>(0x80 | (point & 0x3F));
  } else {
    sortie += static_cast<char>(0xF0 | (point >> 18));
    sortie += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
    sortie += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
    sortie += static_cast<char>(0x80 | (point & 0x3F));
  }
}

// A numeric reference's value ("#233", "#xE9"), or -1.
long ValeurNumerique(std::string_view nom) {
  // "#233" reads 233 in decimal; "#xE9" reads E = 14, then 14 × 16 + 9 = 233. Any non-digit, no
  // digits, or more than 8 digits give -1.
  if (nom.size() < 2 || nom[0] != '#') return -1;
  const bool hexa = nom[1] == 'x' || nom[1] == 'X';
  const std::string_view chiffres = nom.substr(hexa ? 2 : 1);
  if (chiffres.empty() || chiffres.size() > 8) return -1;
  long valeur = 0;
  for (char c : chiffres) {
    int v = -1;
    if (c >= '0' && c <= '9') v = c - '0';
    if (hexa && c >= 'a' && c <= 'f') v = c - 'a' + 10;
    if (hexa && c >= 'A' && c <= 'F') v = c - 'A' + 10;
    if (v < 0) return -1;
    valeur = valeur * (hexa ? 16 : 10) + v;
  }
  return valeur;
}

// A name stops at a blank, ">", "/", "=" or the end of the input.
std::size_t FinDeNom(std::string_view html, std::size_t i) {
  while (i < html.size() && !EstBlanc(html[i]) && html[i] != '>' && html[i] != '/' && html[i] != '=') ++i;
  return i;
}
std::size_t SauterBlancs(std::string_view html, std::size_t i) {
  while (i < html.size() && EstBlanc(html[i])) ++i;
  return i;
}

// Reads a start or end tag at `i` (on "<"); returns the position after it, or 0 when it is
// no tag (the "<" is then text).
std::size_t LireBalise(std::string_view html, std::size_t i, TJetonHtml& jeton) {
  // Only "<" or "</" followed directly by an ASCII letter opens a tag, so "< p" and "<3" stay
  // text.
  std::size_t j = i + 1;
  const bool fermante = j < html.size() && html[j] == '/';
  if (fermante) ++j;
  const auto lettre = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  if (j >= html.size() || !lettre(html[j])) return 0;
  const std::size_t finNom = FinDeNom(html, j);
  jeton = {};
  jeton.Genre = fermante ? TJetonHtml::jhFermante : TJetonHtml::jhOuvrante;
  jeton.Nom = Minuscules(html.substr(j, finNom - j));
  j = finNom;
  while (j < html.size()) {
    j = SauterBlancs(html, j);
    if (j >= html.size()) break;
    if (html[j] == '>') return j + 1;
    if (html[j] == '/') {
      // A "/" anywhere among the attributes marks the tag self-closing.
      jeton.AutoFermante = true;
      ++j;
      continue;
    }
    std::size_t finAttribut = FinDeNom(html, j);
    // Advancing by one keeps the loop moving; the one-character name is filtered out before it is
    // stored.
    if (finAttribut == j) finAttribut = j + 1;  // a stray "=": skipped
    std::string nom = Minuscules(html.substr(j, finAttribut - j));
    j = SauterBlancs(html, finAttribut);
    std::string valeur;
    if (j < html.size() && html[j] == '=') {
      j = SauterBlancs(html, j + 1);
      // A quoted value runs to the next quote of the same kind, or to the end of the input when
      // that quote is missing; entities in it are decoded as in text.
      if (j < html.size() && (html[j] == '"' || html[j] == '\'')) {
        const std::size_t fin = html.find(html[j], j + 1);
        const std::size_t finValeur = fin == std::string_view::npos ? html.size() : fin;
        valeur = DecoderEntites(html.substr(j + 1, finValeur - j - 1));
        j = finValeur == html.size() ? finValeur : finValeur + 1;
      } else {
        std::size_t fin = j;
        while (fin < html.size() && !EstBlanc(html[fin]) && html[fin] != '>') ++fin;
        valeur = DecoderEntites(html.substr(j, fin - j));
        j = fin;
      }
    }
    // An attribute without "=" is stored with an empty value.
    if (nom != "=" && nom != "/") jeton.Attributs.emplace_back(std::move(nom), std::move(valeur));
  }
  // The input ended inside the tag: it still counts as a tag, and the caller's scan stops at the
  // end.
  return html.size();
}

// Adjacent text merges into one token. "a<3b" gives "a", then "<" from the failed tag, then "3b",
// all in a single text token.
void AjouterTexte(std::vector<TJetonHtml>& jetons, std::string_view texte) {
  if (texte.empty()) return;
  if (jetons.empty() || jetons.back().Genre != TJetonHtml::jhTexte) jetons.push_back({});
  jetons.back().Texte += DecoderEntites(texte);
}

}  // namespace

// The first attribute of that name wins; an absent one gives an empty text, the same as an empty
// value.
std::string TJetonHtml::Attribut(std::string_view nom) const {
  for (const auto& [n, v] : Attributs)
    if (n == nom) return v;
  return {};
}

// Copies well-formed UTF-8 and writes one U+FFFD for each rejected byte, resuming at the next
// byte, so "\xC3a" gives U+FFFD then "a". Lead bytes 0xC0, 0xC1 and 0xF5 and above are rejected.
std::string Utf8Valide(std::string_view texte) {
  std::string sortie;
  sortie.reserve(texte.size());
  std::size_t i = 0;
  while (i < texte.size()) {
    const auto c = static_cast<unsigned char>(texte[i]);
    std::size_t longueur = 0;
    std::uint32_t minimum = 0;
    if (c < 0x80) {
      sortie += texte[i++];
      continue;
    }
    if (c >= 0xC2 && c <= 0xDF) longueur = 2, minimum = 0x80;
    if (c >= 0xE0 && c <= 0xEF) longueur = 3, minimum = 0x800;
    if (c >= 0xF0 && c <= 0xF4) longueur = 4, minimum = 0x10000;
    bool valide = longueur > 0 && i + longueur <= texte.size();
    std::uint32_t point = longueur == 2 ? c & 0x1F : longueur == 3 ? c & 0x0F : c & 0x07;
    for (std::size_t k = 1; valide && k < longueur; ++k) {
      const auto suite = static_cast<unsigned char>(texte[i + k]);
      valide = (suite & 0xC0) == 0x80;
      point = (point << 6) | (suite & 0x3F);
    }
    // The minimum rejects overlong forms (E0 80 80 decodes to 0, below 0x800); surrogates and
    // values past 0x10FFFF are rejected too.
    valide = valide && point >= minimum && point <= 0x10FFFF && !(point >= 0xD800 && point <= 0xDFFF);
    if (valide) {
      sortie.append(texte.substr(i, longueur));
      i += longueur;
    } else {
      sortie += Remplacement;
      ++i;
    }
  }
  return sortie;
}

std::string DecoderEntites(std::string_view texte) {
  std::string sortie;
  sortie.reserve(texte.size());
  for (std::size_t i = 0; i < texte.size(); ++i) {
    if (texte[i] != '&') {
      sortie += texte[i];
      continue;
    }
    const std::size_t pointVirgule = texte.find(';', i + 1);
    // A reference may hold at most 11 characters between "&" and ";"; a longer one, or a "&" with
    // no ";", is copied literally.
    if (pointVirgule == std::string_view::npos || pointVirgule - i > 12) {
      sortie += '&';
      continue;
    }
    const std::string_view nom = texte.substr(i + 1, pointVirgule - i - 1);
    if (const long valeur = ValeurNumerique(nom); valeur >= 0) {
      // Values beyond Unicode are clamped to 0x110000 so that AjouterUtf8 replaces them; "&#0;"
      // also becomes U+FFFD.
      AjouterUtf8(sortie, static_cast<std::uint32_t>(std::min(valeur, 0x110000L)));
      i = pointVirgule;
      continue;
    }
    const auto entite = std::find_if(EntitesNommees.begin(), EntitesNommees.end(),
                                     [&](const TEntiteNommee& e) { return e.Nom == nom; });
    // For an unknown name such as "&foo;", only the "&" is emitted here; the loop then copies the
    // rest, so the reference stays as written.
    if (entite == EntitesNommees.end()) {
      sortie += '&';
      continue;
    }
    sortie += entite->Texte;
    i = pointVirgule;
  }
  // This final pass also replaces invalid bytes that came from the page itself.
  return Utf8Valide(sortie);
}

// Cuts the input into text, start-tag and end-tag tokens; comments, declarations and processing
// instructions yield nothing.
std::vector<TJetonHtml> DecouperHtml(std::string_view html) {
  std::vector<TJetonHtml> jetons;
  std::size_t i = 0;
  while (i < html.size()) {
    const std::size_t chevron = html.find('<', i);
    if (chevron == std::string_view::npos) {
      AjouterTexte(jetons, html.substr(i));
      break;
    }
    AjouterTexte(jetons, html.substr(i, chevron - i));
    i = chevron;
    if (CommencePar(html, i, "<!--")) {
      const std::size_t fin = html.find("-->", i + 4);
      // An unclosed comment swallows the rest of the page.
      i = fin == std::string_view::npos ? html.size() : fin + 3;
      continue;
    }
    // "<!DOCTYPE" and "<?xml" are skipped up to the next ">".
    if (CommencePar(html, i, "<!") || CommencePar(html, i, "<?")) {
      const std::size_t fin = html.find('>', i);
      i = fin == std::string_view::npos ? html.size() : fin + 1;
      continue;
    }
    TJetonHtml jeton;
    const std::size_t apres = LireBalise(html, i, jeton);
    // Not a tag: the "<" is kept as text and the scan resumes on the next character.
    if (apres == 0) {
      AjouterTexte(jetons, "<");
      ++i;
      continue;
    }
    i = apres;
    const bool brut = jeton.Genre == TJetonHtml::jhOuvrante && (jeton.Nom == "script" || jeton.Nom == "style");
    const std::string nom = jeton.Nom;
    jetons.push_back(std::move(jeton));
    if (brut) {  // its content is no text of the page
      // The name is already lowered, so the case-blind search finds "</SCRIPT" too. The end tag is
      // read as a token on the next turn; with none, the rest of the page is skipped.
      const std::string fin = "</" + nom;
      while (i < html.size() && !CommencePar(html, i, fin)) ++i;
    }
  }
  return jetons;
}

namespace {

// What a known tag does to the builder when it opens or closes.
enum class TRole {
  Aucun,
  Titre,
  Paragraphe,
  Bloc,
  Liste,
  Element,
  Tableau,
  Ligne,
  Cellule,
  Preformate,
  Separateur,
  Saut,
  Style,
  Lien,
  Retrait,
  Entete,
  TitrePage,
  Ignore
};

struct TBaliseConnue {
  std::string_view Nom;
  TRole Role;
  unsigned Style = 0;
};

// Unlisted tags such as span or img add no structure, but their text still flows; title is handled
// apart in Jeton.
constexpr std::array<TBaliseConnue, 36> Balises = {{
    {"h1", TRole::Titre},
    {"h2", TRole::Titre},
    {"h3", TRole::Titre},
    {"h4", TRole::Titre},
    {"h5", TRole::Titre},
    {"h6", TRole::Titre},
    {"p", TRole::Paragraphe},
    {"div", TRole::Bloc},
    {"center", TRole::Bloc},
    {"dt", TRole::Bloc},
    {"dl", TRole::Bloc},
    {"caption", TRole::Bloc},
    {"ul", TRole::Liste},
    {"ol", TRole::Liste},
    {"li", TRole::Element},
    {"table", TRole::Tableau},
    {"tr", TRole::Ligne},
    {"td", TRole::Cellule},
    {"th", TRole::Cellule},
    {"pre", TRole::Preformate},
    {"hr", TRole::Separateur},
    {"br", TRole::Saut},
    {"b", TRole::Style, stGras},
    {"strong", TRole::Style, stGras},
    {"i", TRole::Style, stItalique},
    {"em", TRole::Style, stItalique},
    {"cite", TRole::Style, stItalique},
    {"var", TRole::Style, stItalique},
    {"code", TRole::Style, stCode},
    {"kbd", TRole::Style, stCode},
    {"tt", TRole::Style, stCode},
    {"sup", TRole::Style, stExposant},
    {"a", TRole::Lien},
    {"blockquote", TRole::Retrait},
    {"dd", TRole::Retrait},
    {"head", TRole::Entete},
}};

const TBaliseConnue* Balise(std::string_view nom) {
  for (const TBaliseConnue& b : Balises)
    if (b.Nom == nom) return &b;
  return nullptr;
}

// Builds the blocks from the tokens.
class TConstructeur {
 public:
  explicit TConstructeur(TDocumentHtml& document) : doc_(document) {}

  // An "id" counts as an anchor on any tag, a "name" only on "a". Anchors wait until the next
  // block is stored, then point to that block's index.
  void Jeton(const TJetonHtml& j) {
    if (j.Genre == TJetonHtml::jhTexte) return Texte(j.Texte);
    if (j.Nom == "title") {
      dansTitre_ = j.Genre == TJetonHtml::jhOuvrante;
      return;
    }
    if (const TBaliseConnue* b = Balise(j.Nom)) {
      if (j.Genre == TJetonHtml::jhOuvrante)
        Ouvrir(*b, j);
      else
        Fermer(*b);
    }
    // After the tag's own block has begun, so that the anchor names that block.
    if (j.Genre == TJetonHtml::jhOuvrante)
      for (const char* a : {"id", "name"})
        if (const std::string ancre = j.Attribut(a); !ancre.empty() && (j.Nom == "a" || *a == 'i'))
          ancresEnAttente_.push_back(ancre);
  }

  // Anchors still pending point one past the last block; the title is collapsed and trimmed.
  void Terminer() {
    Clore();
    for (const std::string& a : ancresEnAttente_) doc_.Ancres.try_emplace(a, doc_.Blocs.size());
    doc_.Titre = Rogne(doc_.Titre);
  }

 private:
  struct TListe {
    bool Numerotee;
    int Compteur = 0;
  };

  void Ouvrir(const TBaliseConnue& b, const TJetonHtml& j) {
    switch (b.Role) {
      case TRole::Titre:
        // The level is the tag's digit: "h3" gives '3' - '0' = 3.
        Commencer(TGenreBloc::Titre, j.Nom[1] - '0');
        break;
      case TRole::Paragraphe:
      case TRole::Bloc:
        // Inside a cell no block starts; a space is added only when the text does not already end
        // with one.
        if (!dansCellule_) {
          Commencer(TGenreBloc::Paragraphe, Retrait());
        } else if (!finParBlanc_) {  // paragraphs inside a cell stay apart
          Ajouter(" ");
          finParBlanc_ = true;
        }
        break;
      case TRole::Liste:
        if (dansCellule_) break;
        Clore();
        listes_.push_back({j.Nom == "ol"});
        break;
      case TRole::Element: {
        if (dansCellule_) break;
        // An item has at least level 1, even outside any list; in an "ol" the list's counter
        // numbers the items from 1.
        Commencer(TGenreBloc::Element, std::max(1, Retrait()));
        if (!listes_.empty() && listes_.back().Numerotee) courant_.Numero = ++listes_.back().Compteur;
        break;
      }
      case TRole::Tableau:
        // Only an outer table increments tableaux_, so the index rows receive, tableaux_ - 1, is 0
        // for the page's first table.
        if (tableaux_ > 0 && dansTableau_) break;  // a table inside a table: its cells flow on
        Clore();
        dansTableau_ = true;
        ++tableaux_;
        break;
      case TRole::Ligne:
        if (!dansTableau_) break;
        Commencer(TGenreBloc::Ligne, 0);
        courant_.Tableau = tableaux_ - 1;
        break;
      case TRole::Cellule:
        if (!dansTableau_) break;
        // A cell with no open row opens an implicit one.
        if (courant_.Genre != TGenreBloc::Ligne || !ouvert_) {
          Commencer(TGenreBloc::Ligne, 0);
          courant_.Tableau = tableaux_ - 1;
        }
        courant_.Cellules.push_back({{}, j.Nom == "th"});
        dansCellule_ = true;
        finParBlanc_ = true;
        break;
      case TRole::Preformate:
        Commencer(TGenreBloc::Preformate, Retrait());
        preformate_ = true;
        break;
      case TRole::Separateur:
        if (dansCellule_) break;
        Commencer(TGenreBloc::Separateur, 0);
        // Kept even though empty, so the rule survives Clore's dropping of empty blocks.
        Clore(true);
        break;
      case TRole::Saut:
        AjouterSaut();
        break;
      case TRole::Style:
        // Styles are counters, so "<b><b>x</b>" leaves bold on until a second "</b>".
        ++styles_[IndexStyle(b.Style)];
        break;
      case TRole::Lien:
        // With no href an empty link is pushed, so the text of "<a name=...>" carries no link,
        // while the matching close still pops.
        liens_.push_back(j.Attribut("href"));
        break;
      case TRole::Retrait:
        if (dansCellule_) break;
        Clore();
        ++retraits_;
        break;
      case TRole::Entete:
        // While inside head, Texte drops all text; the title is taken before that check.
        ++entete_;
        break;
      default:
        break;
    }
  }

  void Fermer(const TBaliseConnue& b) {
    switch (b.Role) {
      case TRole::Titre:
      case TRole::Paragraphe:
      case TRole::Bloc:
      case TRole::Element:
        if (!dansCellule_) Clore();
        break;
      case TRole::Liste:
        if (dansCellule_) break;
        Clore();
        if (!listes_.empty()) listes_.pop_back();
        break;
      case TRole::Tableau:
        Clore();
        dansTableau_ = dansCellule_ = false;
        break;
      case TRole::Ligne:
        if (dansTableau_) Clore();
        dansCellule_ = false;
        break;
      case TRole::Cellule:
        // Trailing spaces of the cell are trimmed as it closes.
        if (dansCellule_ && !courant_.Cellules.empty()) RognerFin(courant_.Cellules.back().Segments);
        dansCellule_ = false;
        break;
      case TRole::Preformate:
        Clore();
        preformate_ = false;
        break;
      case TRole::Style:
        // Unmatched closing tags never take a counter below zero; the same guard holds for links,
        // lists, indents and head.
        if (unsigned& n = styles_[IndexStyle(b.Style)]; n > 0) --n;
        break;
      case TRole::Lien:
        if (!liens_.empty()) liens_.pop_back();
        break;
      case TRole::Retrait:
        if (dansCellule_) break;
        Clore();
        if (retraits_ > 0) --retraits_;
        break;
      case TRole::Entete:
        if (entete_ > 0) --entete_;
        break;
      default:
        break;
    }
  }

  static std::size_t IndexStyle(unsigned style) {
    // Any style other than bold, italic and code maps to slot 3, superscript.
    return style == stGras ? 0 : style == stItalique ? 1 : style == stCode ? 2 : 3;
  }
  unsigned StyleCourant() const {
    unsigned s = 0;
    if (styles_[0]) s |= stGras;
    if (styles_[1]) s |= stItalique;
    if (styles_[2]) s |= stCode;
    if (styles_[3]) s |= stExposant;
    return s;
  }
  // Depth is open lists plus open indent tags: an li in a ul inside a blockquote gets level 2.
  int Retrait() const { return static_cast<int>(listes_.size()) + retraits_; }

  void Commencer(TGenreBloc genre, int niveau) {
    // Blocks never nest, because starting one first closes the open block.
    Clore();
    courant_ = {};
    courant_.Genre = genre;
    courant_.Niveau = niveau;
    ouvert_ = true;
    finParBlanc_ = true;
  }

  std::vector<TSegmentHtml>& Segments() {
    // Text goes to the last cell while a cell is open, and otherwise to the block itself.
    if (dansCellule_ && ouvert_ && !courant_.Cellules.empty()) return courant_.Cellules.back().Segments;
    return courant_.Segments;
  }

  // Trailing spaces and emptied trailing segments go; the "\n" from a <br> is not a space and
  // stays.
  static void RognerFin(std::vector<TSegmentHtml>& segments) {
    while (!segments.empty()) {
      std::string& t = segments.back().Texte;
      while (!t.empty() && t.back() == ' ') t.pop_back();
      if (!t.empty()) return;
      segments.pop_back();
    }
  }

  // Ends the open block; an empty one is dropped, unless `garderVide` (a rule).
  void Clore(bool garderVide = false) {
    // ouvert_ makes a second close do nothing; closing also ends any open cell.
    if (!ouvert_) return;
    ouvert_ = false;
    dansCellule_ = false;
    // Preformatted blocks keep their trailing spaces.
    if (courant_.Genre != TGenreBloc::Preformate) RognerFin(courant_.Segments);
    for (TCelluleHtml& c : courant_.Cellules) RognerFin(c.Segments);
    if (courant_.Segments.empty() && courant_.Cellules.empty() && !garderVide) return;
    // Pending anchors take the index the block is about to receive; a dropped empty block leaves
    // them pending for the next kept one.
    for (const std::string& a : ancresEnAttente_) doc_.Ancres.try_emplace(a, doc_.Blocs.size());
    ancresEnAttente_.clear();
    doc_.Blocs.push_back(std::move(courant_));
    courant_ = {};
  }

  void Ajouter(std::string_view texte) {
    std::vector<TSegmentHtml>& segments = Segments();
    const unsigned style = StyleCourant();
    const std::string& lien = liens_.empty() ? std::string() : liens_.back();
    // A new segment starts whenever the style or link changes: "a<b>b</b>c" yields three segments.
    if (segments.empty() || segments.back().Style != style || segments.back().Lien != lien)
      segments.push_back({std::string(), style, lien});
    segments.back().Texte += texte;
  }

  void AjouterSaut() {
    // A <br> outside any block starts a paragraph, so the break is kept.
    if (!ouvert_) Commencer(TGenreBloc::Paragraphe, Retrait());
    Ajouter("\n");
    finParBlanc_ = true;
  }

  void Texte(const std::string& texte) {
    if (dansTitre_) {
      doc_.Titre += texte;
      return;
    }
    if (entete_ > 0) return;
    if (preformate_) {
      if (!ouvert_) Commencer(TGenreBloc::Preformate, Retrait());
      Ajouter(texte);
      return;
    }
    // finParBlanc_ carries over between tokens, so blank runs collapse to one space across them:
    // "a \n" then " b" give "a b".
    std::string replie;
    for (char c : texte) {
      if (EstBlanc(c)) {
        if (!finParBlanc_) replie += ' ';
        finParBlanc_ = true;
      } else {
        replie += c;
        finParBlanc_ = false;
      }
    }
    if (replie.empty()) return;
    if (!ouvert_) {
      // A lone space never opens a block; a new block's leading space is dropped below.
      if (replie == " ") return;
      if (dansTableau_ && !dansCellule_) return;  // blanks between cells
      Commencer(TGenreBloc::Paragraphe, Retrait());
      if (replie.front() == ' ') replie.erase(0, 1);
      finParBlanc_ = replie.empty() || replie.back() == ' ';
      if (replie.empty()) return;
    }
    // Text directly inside a row but outside any cell is dropped.
    if (dansTableau_ && courant_.Genre == TGenreBloc::Ligne && !dansCellule_) return;
    Ajouter(replie);
  }

  // Collapses blank runs to one space and trims both ends: "  Aide   en ligne " gives "Aide en
  // ligne".
  static std::string Rogne(const std::string& s) {
    std::string r;
    bool blanc = true;
    for (char c : s) {
      if (EstBlanc(c)) {
        if (!blanc) r += ' ';
        blanc = true;
      } else {
        r += c;
        blanc = false;
      }
    }
    if (!r.empty() && r.back() == ' ') r.pop_back();
    return r;
  }

  TDocumentHtml& doc_;
  TBlocHtml courant_;
  bool ouvert_ = false;
  bool finParBlanc_ = true;  // the text written so far ends with a blank (or nothing)
  bool dansTitre_ = false;
  bool dansTableau_ = false;
  bool dansCellule_ = false;
  bool preformate_ = false;
  // Tables opened outside a table so far; the current table's index is this count minus one.
  int tableaux_ = 0;
  int retraits_ = 0;
  int entete_ = 0;
  // Open counts for bold, italic, code and superscript, in IndexStyle's order.
  std::array<unsigned, 4> styles_{};
  std::vector<std::string> liens_;
  std::vector<TListe> listes_;
  std::vector<std::string> ancresEnAttente_;
};

}  // namespace

TDocumentHtml AnalyserHtml(std::string_view html) {
  TDocumentHtml document;
  TConstructeur constructeur(document);
  for (const TJetonHtml& j : DecouperHtml(html)) constructeur.Jeton(j);
  constructeur.Terminer();
  return document;
}

// The block's segments come first, then its cells joined by tabs: a row with cells "a" and "b"
// gives "a\tb".
std::string TexteDuBloc(const TBlocHtml& bloc) {
  std::string texte;
  for (const TSegmentHtml& s : bloc.Segments) texte += s.Texte;
  for (std::size_t i = 0; i < bloc.Cellules.size(); ++i) {
    if (i > 0) texte += '\t';
    for (const TSegmentHtml& s : bloc.Cellules[i].Segments) texte += s.Texte;
  }
  return texte;
}

std::string TexteDuDocument(const TDocumentHtml& document) {
  std::string texte = document.Titre;
  // The title comes first and each block follows on its own line; an empty title leaves a leading
  // newline.
  for (const TBlocHtml& b : document.Blocs) texte.append("\n").append(TexteDuBloc(b));
  return texte;
}

std::vector<std::string> LiensDuDocument(const TDocumentHtml& document) {
  std::vector<std::string> liens;
  auto ajouter = [&](const std::vector<TSegmentHtml>& segments) {
    for (const TSegmentHtml& s : segments)
      if (!s.Lien.empty() && (liens.empty() || liens.back() != s.Lien)) liens.push_back(s.Lien);
  };
  for (const TBlocHtml& b : document.Blocs) {
    ajouter(b.Segments);
    for (const TCelluleHtml& c : b.Cellules) ajouter(c.Segments);
  }
  return liens;
}

std::pair<std::string, std::string> SeparerAncre(std::string_view cible) {
  const std::size_t diese = cible.find('#');
  // Splits at the first "#"; with none, the anchor is empty.
  if (diese == std::string_view::npos) return {std::string(cible), {}};
  return {std::string(cible.substr(0, diese)), std::string(cible.substr(diese + 1))};
}

std::string ResoudreLien(std::string_view page, std::string_view lien) {
  // An address with a scheme ("http:", "mailto:") or a host leaves the help file; the
  // compiled-help form "ms-its:fichier.chm::/page.htm" names a page of it.
  if (const std::size_t separateur = lien.find("::/"); separateur != std::string_view::npos)
    lien = lien.substr(separateur + 2);
  const std::size_t deuxPoints = lien.find(':');
  if (deuxPoints != std::string_view::npos && lien.find_first_of("/#") > deuxPoints) return {};
  if (lien.starts_with("//")) return {};
  auto [chemin, ancre] = SeparerAncre(lien);
  std::string base(page.substr(0, page.find('#')));
  // A bare "#y" names the current page.
  if (chemin.empty()) chemin = base;
  // A relative path is joined to the page's folder: page "/dir/p.htm" and link "../q.htm#y" give
  // "/dir/../q.htm", resolved below to "/q.htm#y".
  if (chemin.front() != '/') chemin = base.substr(0, base.rfind('/') + 1) + chemin;
  std::vector<std::string> parties;
  std::size_t debut = 1;
  // Empty parts from "//", and "." parts, are skipped; a ".." above the root makes the link
  // unresolvable.
  while (debut <= chemin.size()) {
    std::size_t fin = chemin.find('/', debut);
    if (fin == std::string::npos) fin = chemin.size();
    const std::string partie = chemin.substr(debut, fin - debut);
    if (partie == "..") {
      if (parties.empty()) return {};
      parties.pop_back();
    } else if (partie != "." && !partie.empty()) {
      parties.push_back(partie);
    }
    debut = fin + 1;
  }
  std::string resolu;
  for (const std::string& p : parties) resolu.append(1, '/').append(p);
  // Parts that all cancel give the root: "/a/.." resolves to "/".
  if (resolu.empty()) resolu.push_back('/');
  if (!ancre.empty()) resolu.append(1, '#').append(ancre);
  return resolu;
}
