// The HTML subset of the help pages: a tolerant tokenizer and the document the viewer
// renders (headings, paragraphs, nested lists, tables, emphasis, links, anchors).
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

// One token of an HTML text. Names are in lower case; texts and attribute values have
// their character references decoded and are valid UTF-8 (a bad byte becomes U+FFFD).
struct TJetonHtml {
  enum TGenre { jhTexte, jhOuvrante, jhFermante } Genre = jhTexte;
  std::string Nom;    // tag name, empty for text
  std::string Texte;  // text
  std::vector<std::pair<std::string, std::string>> Attributs;
  bool AutoFermante = false;  // <br/>
  // The value of an attribute, empty when it is absent.
  std::string Attribut(std::string_view nom) const;
};

// Splits any input into tokens: comments, doctypes and processing instructions are dropped,
// the content of <script> and <style> is dropped, a stray "<" is text. Never fails.
std::vector<TJetonHtml> DecouperHtml(std::string_view html);

// Decodes "&amp;", "&eacute;", "&#233;", "&#xE9;"...; an unknown reference stays as written.
std::string DecoderEntites(std::string_view texte);
// The text with each byte that is not part of a valid UTF-8 sequence replaced by U+FFFD.
std::string Utf8Valide(std::string_view texte);

enum TStyleHtml : unsigned { stGras = 1, stItalique = 2, stCode = 4, stExposant = 8 };

// A run of text in one style; `Lien` is the href of the enclosing link as written.
struct TSegmentHtml {
  std::string Texte;  // blanks collapsed; "\n" for a line break
  unsigned Style = 0;
  std::string Lien;
  bool operator==(const TSegmentHtml&) const = default;
};

struct TCelluleHtml {
  std::vector<TSegmentHtml> Segments;
  bool Entete = false;  // <th>
};

enum class TGenreBloc { Titre, Paragraphe, Element, Ligne, Preformate, Separateur };

struct TBlocHtml {
  TGenreBloc Genre = TGenreBloc::Paragraphe;
  // Titre: 1 to 6. Element, and Paragraphe inside a list or a quotation: the indentation depth.
  int Niveau = 0;
  int Numero = 0;    // Element of an ordered list: its number; 0 for a bullet
  int Tableau = -1;  // Ligne: the index of its table in the page
  std::vector<TSegmentHtml> Segments;
  std::vector<TCelluleHtml> Cellules;  // Ligne
};

struct TDocumentHtml {
  std::string Titre;  // <title>, blanks collapsed
  std::vector<TBlocHtml> Blocs;
  std::map<std::string, std::size_t> Ancres;  // name or id → the first block at or after it
};

// The page as blocks; text outside any block tag forms paragraphs, unclosed tags close at
// the end, tags outside the subset are ignored and their text kept.
TDocumentHtml AnalyserHtml(std::string_view html);

// The plain text of a block (cells separated by a tab), and of a whole page, its title
// first (blocks separated by line feeds): what the search reads.
std::string TexteDuBloc(const TBlocHtml& bloc);
std::string TexteDuDocument(const TDocumentHtml& document);
// Every link target of the page, as written, in order.
std::vector<std::string> LiensDuDocument(const TDocumentHtml& document);

// A link of `page` (a path in the help file, "/Consulter.htm") resolved to a path in the
// same file, with its "#anchor" when it has one: "Mode.htm" → "/Mode.htm", "#haut" →
// "/Consulter.htm#haut", "../x/y.htm" from "/a/b.htm" → "/x/y.htm". Empty for an outside
// address ("http:", "mailto:", "//host") or a path that climbs above the root.
std::string ResoudreLien(std::string_view page, std::string_view lien);
// "/Mode.htm#x" → "/Mode.htm" and "x".
std::pair<std::string, std::string> SeparerAncre(std::string_view cible);
