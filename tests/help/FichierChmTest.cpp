// The compiled help file as the build writes it, read through chmlib: every page of the
// help context table is in it, every link between its pages resolves, every page is
// reachable from the table of contents page, and its text follows French typography.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <fstream>
#include <set>

#include "app/PagesAide.h"
#include "base/Typographie.h"
#include "help/FichierChm.h"
#include "help/HtmlAide.h"
#include "help/SommaireAide.h"
#include "tests/support/DossierTemporaire.h"

namespace {

class FichierChm : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_TRUE(aide_.Ouvrir(std::string(TARNEL_DOSSIER_PROGRAMME) + "tarnel.chm"));
    for (const std::string& f : aide_.Fichiers())
      if (f.ends_with(".htm")) pages_[f] = AnalyserHtml(aide_.Lire(f).value_or(""));
  }

  static TFichierChm aide_;
  static std::map<std::string, TDocumentHtml> pages_;
};

TFichierChm FichierChm::aide_;
std::map<std::string, TDocumentHtml> FichierChm::pages_;

TEST_F(FichierChm, ChaqueContexteASaPage) {
  for (int contexte = 0; contexte < NombrePagesAide; ++contexte) {
    const std::string page = PageAide(contexte);
    if (page == " .htm") continue;  // the three blank rows
    ASSERT_TRUE(pages_.contains("/" + page)) << contexte << " " << page;
    EXPECT_FALSE(pages_["/" + page].Titre.empty()) << page;
  }
}

// A compiled help file does not say its encoding and kchmviewer reads a French one as
// Windows-1252: every page, the contents and the index hold character references only.
TEST_F(FichierChm, TexteEnReferencesSeulement) {
  for (const std::string& f : aide_.Fichiers()) {
    if (!f.ends_with(".htm") && !f.ends_with(".hhc") && !f.ends_with(".hhk")) continue;
    const std::string contenu = aide_.Lire(f).value_or("");
    EXPECT_TRUE(std::all_of(contenu.begin(), contenu.end(), [](char c) {
      return static_cast<unsigned char>(c) < 0x80;
    })) << f;
  }
  EXPECT_NE(TexteDuDocument(pages_["/Consulter.htm"]).find("Consulter et conjuguer un verbe"), std::string::npos);
}

TEST_F(FichierChm, LiensResolusEtPagesAtteintesDepuisLeSommaire) {
  std::set<std::string> atteintes{"/Sommaire.htm"};
  std::deque<std::string> a_visiter{"/Sommaire.htm"};
  while (!a_visiter.empty()) {
    const std::string page = a_visiter.front();
    a_visiter.pop_front();
    for (const std::string& lien : LiensDuDocument(pages_[page])) {
      const auto [cible, ancre] = SeparerAncre(ResoudreLien(page, lien));
      ASSERT_TRUE(pages_.contains(cible)) << page << " → " << lien;
      if (!ancre.empty()) {
        EXPECT_TRUE(pages_[cible].Ancres.contains(ancre)) << page << " → " << lien;
      }
      if (atteintes.insert(cible).second) a_visiter.push_back(cible);
    }
  }
  for (const auto& [page, document] : pages_) EXPECT_TRUE(atteintes.contains(page)) << page << " non atteinte";
  // The pages not reached from Sommaire.htm still have their links checked.
  for (const auto& [page, document] : pages_) {
    for (const std::string& lien : LiensDuDocument(document))
      EXPECT_TRUE(pages_.contains(SeparerAncre(ResoudreLien(page, lien)).first)) << page << " → " << lien;
  }
}

TEST_F(FichierChm, LaTableDesMatieresCouvreChaquePage) {
  const std::string fichier = aide_.FichierDExtension(".hhc");
  ASSERT_FALSE(fichier.empty());
  std::set<std::string> listees;
  for (const TEntreeSommaire& e : LireSommaire(aide_.Lire(fichier).value_or(""), fichier))
    if (!e.Page.empty()) listees.insert(e.Page);
  for (const auto& [page, document] : pages_) EXPECT_TRUE(listees.contains(page)) << page;
}

// The faults French typography forbids, looked for in every text of every page: a plain
// blank or none before «:», «;», «!», «?» ending a word, French quotes without their
// no-break spaces, doubled blanks, a blank before a comma or a period, «1°» ordinals.
std::string FauteTypographique(const std::string& texte) {
  const std::string_view t = texte, insecable = EspaceInsecable;
  for (std::string_view interdit : {"  ", " ,", " .", "°", "1ère", "2ème"})
    if (t.find(interdit) != std::string_view::npos) return "« " + std::string(interdit) + " »";
  for (std::size_t i = 0; i < t.size(); ++i) {
    const bool finDeMot = i + 1 == t.size() || std::string_view(" )\n\xC2").find(t[i + 1]) != std::string_view::npos;
    if (std::string_view(":;!?").find(t[i]) != std::string_view::npos && finDeMot &&
        !t.substr(0, i).ends_with(insecable))
      return "ponctuation haute sans espace insécable";
  }
  for (std::size_t i = t.find("«"); i != std::string_view::npos; i = t.find("«", i + 1))
    if (!t.substr(i + 2).starts_with(insecable)) return "« sans espace insécable";
  for (std::size_t i = t.find("»"); i != std::string_view::npos; i = t.find("»", i + 1))
    if (!t.substr(0, i).ends_with(insecable)) return "» sans espace insécable";
  return {};
}

TEST_F(FichierChm, TypographieFrancaise) {
  auto verifier = [](const std::string& page, const std::vector<TSegmentHtml>& segments) {
    std::string texte;
    for (const TSegmentHtml& s : segments) texte += s.Texte;
    EXPECT_EQ(FauteTypographique(texte), "") << page << " : " << texte;
  };
  for (const auto& [page, document] : pages_) {
    EXPECT_EQ(FauteTypographique(document.Titre), "") << page;
    for (const TBlocHtml& bloc : document.Blocs) {
      if (bloc.Genre == TGenreBloc::Preformate) continue;
      verifier(page, bloc.Segments);
      for (const TCelluleHtml& c : bloc.Cellules) verifier(page, c.Segments);
    }
  }
  EXPECT_EQ(FauteTypographique("Tarnel : « aimer » ; 12:30, [!a-e] ?"), "ponctuation haute sans espace insécable");
  EXPECT_EQ(FauteTypographique("«\u00A0x\u00A0»\u00A0!"), "");
  EXPECT_EQ(FauteTypographique("« x\u00A0»"), "« sans espace insécable");
}

TEST(FichierChmSansAide, FichiersAbsentsOuEndommages) {
  TDossierTemporaire dossier;
  const std::string faux = dossier.Chemin() + "faux.chm";
  std::ofstream(faux) << "ITSF, mais rien d'autre";
  TFichierChm chm;
  EXPECT_FALSE(chm.Ouvrir(faux));
  EXPECT_FALSE(chm.Ouvrir(dossier.Chemin() + "absent.chm"));
  EXPECT_FALSE(chm.Lire("/Sommaire.htm").has_value());
  EXPECT_TRUE(chm.Fichiers().empty());
  ASSERT_TRUE(chm.Ouvrir(std::string(TARNEL_DOSSIER_PROGRAMME) + "tarnel.chm"));
  EXPECT_FALSE(chm.Lire("/Absente.htm").has_value());
}

}  // namespace
