// The HTML subset of the help pages: tokens, references, blocks, inline runs, tables,
// lists, anchors, link resolution, and the tolerance of broken input.
#include <gtest/gtest.h>

#include "help/HtmlAide.h"

namespace {

// Brackets each run so a test sees where one segment ends and the next begins: runs "a " and "b"
// give "[a ][b]".
std::string Textes(const std::vector<TSegmentHtml>& segments) {
  std::string t;
  for (const TSegmentHtml& s : segments) t += "[" + s.Texte + "]";
  return t;
}

}  // namespace

TEST(HtmlAide, JetonsEtAttributs) {
  const auto jetons = DecouperHtml(
      "<!DOCTYPE html><!-- rien --><A HREF=\"Mode.htm\" class=lien title='l&apos;aide'>x</a><br/>"
      "<script>if (a < b) x();</script>1 < 2<?xml?><img src=i.png alt>");
  // The doctype, the comment and <?xml?> yield no token, so the A tag is token 0, "x" token 1,
  // </a> token 2 and img token 7.
  ASSERT_EQ(jetons.size(), 8u);
  // Tag and attribute names are matched without case: A and HREF are read as a and href.
  EXPECT_EQ(jetons[0].Nom, "a");
  EXPECT_EQ(jetons[0].Attribut("href"), "Mode.htm");
  EXPECT_EQ(jetons[0].Attribut("class"), "lien");
  // A single-quoted value has its &apos; reference decoded; an unquoted value ends at the next
  // blank.
  EXPECT_EQ(jetons[0].Attribut("title"), "l'aide");
  EXPECT_EQ(jetons[0].Attribut("absent"), "");
  EXPECT_EQ(jetons[1].Texte, "x");
  EXPECT_EQ(jetons[2].Genre, TJetonHtml::jhFermante);
  EXPECT_TRUE(jetons[3].AutoFermante);
  EXPECT_EQ(jetons[4].Nom, "script");
  // The < inside the script is not taken as a tag: the closing tag follows directly.
  EXPECT_EQ(jetons[5].Nom, "script") << "the script's text is dropped";
  EXPECT_EQ(jetons[5].Genre, TJetonHtml::jhFermante);
  EXPECT_EQ(jetons[6].Texte, "1 < 2") << "a stray < is text";
  EXPECT_EQ(jetons[7].Nom, "img");
  EXPECT_EQ(jetons[7].Attribut("src"), "i.png");
}

TEST(HtmlAide, ReferencesEtUtf8) {
  // Unknown references and a lone & stay as written; a null, a surrogate or an out-of-range number
  // becomes U+FFFD; each invalid or truncated byte becomes U+FFFD while a valid sequence after it
  // survives; the hexadecimal x is read in either case.
  const std::pair<std::string_view, std::string_view> cas[] = {
      {"&amp;&lt;&gt;&quot;", "&<>\""},
      {"&eacute;t&eacute; &#233;&#xE9;&#XE9;", "été ééé"},
      {"&laquo;&nbsp;x&nbsp;&raquo;", "«\u00A0x\u00A0»"},
      {"&inconnu; & ;&", "&inconnu; & ;&"},
      {"&#0;&#xD800;&#99999999;", "\uFFFD\uFFFD\uFFFD"},
      {"a\xC3", "a\uFFFD"},
      {"\xE9t\xC3\xA9", "\uFFFDté"},
      {"\xF0\x9F\x98\x80", "\U0001F600"},
      {"\xC0\xAF", "\uFFFD\uFFFD"},
  };
  for (auto [entree, attendu] : cas) EXPECT_EQ(DecoderEntites(entree), attendu) << entree;
}

TEST(HtmlAide, TitresParagraphesEtStyles) {
  const TDocumentHtml d = AnalyserHtml(
      "<html><head><title> Le  mode </title><style>h1{}</style></head><body>\n"
      "<h1>Le mode</h1>\n<p>Un   <b>mode</b>\n est <i>une <b>manière</b></i> de <a href=\"Temps.htm\">voir "
      "<em>l'action</em></a>.</p>texte libre<br>seconde ligne<h3>Fin</h3><p>  </p><p>P<sup>re</sup> <kbd>F1</kbd>");
  // The title is trimmed and its inner blanks collapsed: " Le  mode " gives "Le mode"; the style
  // sheet's text is dropped.
  EXPECT_EQ(d.Titre, "Le mode");
  // Five blocks: h1, the first paragraph, the free text, h3 and the unclosed last paragraph; the
  // blank paragraph counts for none.
  ASSERT_EQ(d.Blocs.size(), 5u);
  EXPECT_EQ(d.Blocs[0].Genre, TGenreBloc::Titre);
  EXPECT_EQ(d.Blocs[0].Niveau, 1);
  const auto& p = d.Blocs[1].Segments;
  // Runs of blanks and newlines collapse to one space ("Un   " gives "Un "), and a new segment
  // starts at each change of style or link.
  EXPECT_EQ(Textes(p), "[Un ][mode][ est ][une ][manière][ de ][voir ][l'action][.]");
  EXPECT_EQ(p[1].Style, stGras);
  // Styles are flags that combine: "manière" is bold inside italic.
  EXPECT_EQ(p[4].Style, stGras | stItalique);
  EXPECT_EQ(p[6].Lien, "Temps.htm");
  // The link is carried by every segment inside the a, including the italic one.
  EXPECT_EQ(p[7].Lien, "Temps.htm");
  EXPECT_EQ(p[7].Style, stItalique);
  EXPECT_EQ(p[8].Lien, "");
  EXPECT_EQ(TexteDuBloc(d.Blocs[2]), "texte libre\nseconde ligne") << "text outside a block is a paragraph";
  EXPECT_EQ(d.Blocs[3].Genre, TGenreBloc::Titre) << "an empty paragraph is dropped";
  EXPECT_EQ(d.Blocs[3].Niveau, 3);
  // The last paragraph is never closed: it ends with the page.
  const auto& fin = d.Blocs[4].Segments;
  // The blank between sup and kbd is its own plain segment.
  EXPECT_EQ(Textes(fin), "[P][re][ ][F1]");
  EXPECT_EQ(fin[1].Style, stExposant);
  EXPECT_EQ(fin[3].Style, stCode);
}

// An li without </li> ends at the next li; the text after a nested list stays at level 1 as a
// paragraph, and the ordered list's numbering still goes on to 3.
TEST(HtmlAide, ListesImbriqueesEtNumerotees) {
  const TDocumentHtml d = AnalyserHtml(
      "<ol><li>un<li>deux<ul><li>a</li><li>b</li></ul>suite de deux</li><li>trois</ol>"
      "<ul><li>puce</li></ul><blockquote>retrait</blockquote>");
  struct TAttendu {
    TGenreBloc Genre;
    int Niveau, Numero;
    const char* Texte;
  };
  // Numero counts items of an ordered list from 1; bulleted items keep 0.
  const TAttendu attendus[] = {
      {TGenreBloc::Element, 1, 1, "un"},
      {TGenreBloc::Element, 1, 2, "deux"},
      {TGenreBloc::Element, 2, 0, "a"},
      {TGenreBloc::Element, 2, 0, "b"},
      {TGenreBloc::Paragraphe, 1, 0, "suite de deux"},
      {TGenreBloc::Element, 1, 3, "trois"},
      {TGenreBloc::Element, 1, 0, "puce"},
      {TGenreBloc::Paragraphe, 1, 0, "retrait"},
  };
  ASSERT_EQ(d.Blocs.size(), std::size(attendus));
  for (std::size_t i = 0; i < d.Blocs.size(); ++i) {
    EXPECT_EQ(d.Blocs[i].Genre, attendus[i].Genre) << i;
    EXPECT_EQ(d.Blocs[i].Niveau, attendus[i].Niveau) << i;
    EXPECT_EQ(d.Blocs[i].Numero, attendus[i].Numero) << i;
    EXPECT_EQ(TexteDuBloc(d.Blocs[i]), attendus[i].Texte) << i;
  }
}

TEST(HtmlAide, TableauxEtCellules) {
  const TDocumentHtml d = AnalyserHtml(
      "<p>avant</p><table border=1>\n <tr><th>Présent</th> <th>Passé composé</th></tr>\n"
      " <tr><td>j'aime</td><td>j'ai <b>aimé</b><br>(avoir)</td></tr>\n<tr><td><p>un</p><p>deux</p></td><td></td></tr>"
      "</table><table><td>sans ligne</td></table>après");
  // Six blocks: "avant", three rows of the first table, the row of the second and "après"; blanks
  // between table tags make no block.
  ASSERT_EQ(d.Blocs.size(), 6u);
  const TBlocHtml& entete = d.Blocs[1];
  EXPECT_EQ(entete.Genre, TGenreBloc::Ligne);
  // Tables are numbered from 0 in document order.
  EXPECT_EQ(entete.Tableau, 0);
  ASSERT_EQ(entete.Cellules.size(), 2u);
  EXPECT_TRUE(entete.Cellules[0].Entete);
  EXPECT_EQ(Textes(entete.Cellules[1].Segments), "[Passé composé]");
  const TBlocHtml& ligne = d.Blocs[2];
  ASSERT_EQ(ligne.Cellules.size(), 2u);
  EXPECT_FALSE(ligne.Cellules[0].Entete);
  // A br inside a cell starts the next segment with a newline.
  EXPECT_EQ(Textes(ligne.Cellules[1].Segments), "[j'ai ][aimé][\n(avoir)]");
  // TexteDuBloc joins cells with a tab, so the empty second cell leaves "un deux" followed by a
  // trailing tab.
  EXPECT_EQ(TexteDuBloc(d.Blocs[3]), "un deux\t") << "paragraphs flow inside a cell; an empty cell stays";
  EXPECT_EQ(d.Blocs[4].Tableau, 1) << "a cell without a row opens one";
  EXPECT_EQ(TexteDuBloc(d.Blocs[4]), "sans ligne");
  EXPECT_EQ(d.Blocs[5].Genre, TGenreBloc::Paragraphe);
}

TEST(HtmlAide, PreformateSeparateurEtAncres) {
  const TDocumentHtml d = AnalyserHtml(
      "<h2 id=\"haut\">Haut</h2><p>x <a name=\"ici\"></a>y</p><hr><pre>  a\n   b</pre><a name=\"bas\"></a>");
  // Four blocks: h2, the paragraph, hr and pre; the empty a elements make none.
  ASSERT_EQ(d.Blocs.size(), 4u);
  EXPECT_EQ(d.Blocs[2].Genre, TGenreBloc::Separateur);
  // Preformatted text keeps its leading blanks and its newline.
  EXPECT_EQ(TexteDuBloc(d.Blocs[3]), "  a\n   b");
  // An id or an a name maps to the index of the block that holds it.
  EXPECT_EQ(d.Ancres.at("haut"), 0u);
  EXPECT_EQ(d.Ancres.at("ici"), 1u);
  EXPECT_EQ(d.Ancres.at("bas"), 4u) << "an anchor after the last block points past it";
}

TEST(HtmlAide, TexteEtLiensDuDocument) {
  const TDocumentHtml d = AnalyserHtml(
      "<title>T</title><p><a href=a.htm>a</a> et <a href=b.htm>b <i>b</i></a></p>"
      "<table><tr><td><a href=c.htm>c</a></td><td>d</td></tr></table>");
  // The title comes first, then one line per block, with cells separated by a tab: the nested i
  // adds no blank, giving "b b".
  EXPECT_EQ(TexteDuDocument(d), "T\na et b b\nc\td");
  // One link per a element, in document order.
  EXPECT_EQ(LiensDuDocument(d), (std::vector<std::string>{"a.htm", "b.htm", "c.htm"}));
}

TEST(HtmlAide, EntreeCasseeSansPanne) {
  for (std::string_view html : {"<", "<a", "<a href=\"x", "</", "<!--", "<p><b><i>x", "</p></ul></table></td></li>",
                                "<td>x</td>", "<tr><li>y", "<table><table><tr><td>z", "&#x;&#;&", "<title>t",
                                "<h9>x</h9>", "<ul><li><ol><li>a</ol>b", "<a =b>", "<pre>", "<script>x"}) {
    const TDocumentHtml d = AnalyserHtml(html);
    for (const TBlocHtml& b : d.Blocs)
      EXPECT_FALSE(TexteDuBloc(b).empty() && b.Cellules.empty() && b.Genre != TGenreBloc::Separateur) << html;
  }
  // With no title the first line is empty, hence the leading newline before "x".
  EXPECT_EQ(TexteDuDocument(AnalyserHtml("<p><b><i>x")), "\nx");
}

TEST(HtmlAide, ResolutionDesLiens) {
  // Relative links resolve against the page's folder and ".." climbs; a link only to an anchor
  // replaces the page's own anchor; ms-its keeps the path inside the file; climbing above the
  // root, another scheme or another host gives "".
  const std::tuple<std::string_view, std::string_view, std::string_view> cas[] = {
      {"/Consulter.htm", "Mode.htm", "/Mode.htm"},
      {"/Consulter.htm", "Mode.htm#indicatif", "/Mode.htm#indicatif"},
      {"/Consulter.htm", "#haut", "/Consulter.htm#haut"},
      {"/Consulter.htm#bas", "#haut", "/Consulter.htm#haut"},
      {"/a/b.htm", "../x/y.htm", "/x/y.htm"},
      {"/a/b.htm", "./c.htm", "/a/c.htm"},
      {"/a/b.htm", "/Mode.htm", "/Mode.htm"},
      {"/Consulter.htm", "ms-its:tarnel.chm::/Temps.htm", "/Temps.htm"},
      {"/Consulter.htm", "../../x.htm", ""},
      {"/Consulter.htm", "http://exemple.fr/x.htm", ""},
      {"/Consulter.htm", "mailto:x@y", ""},
      {"/Consulter.htm", "//hote/x.htm", ""},
      {"/Consulter.htm", "javascript:alert(1)", ""},
  };
  for (auto [page, lien, attendu] : cas) EXPECT_EQ(ResoudreLien(page, lien), attendu) << page << " + " << lien;
  EXPECT_EQ(SeparerAncre("/Mode.htm#x"), (std::pair<std::string, std::string>{"/Mode.htm", "x"}));
  EXPECT_EQ(SeparerAncre("/Mode.htm"), (std::pair<std::string, std::string>{"/Mode.htm", ""}));
}
