// The lexicon writer: source checks with line numbers, parameter rows and construction
// entries, and the round trip source -> verbe00.dat -> loaded list.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "lexicon/ConstructionsVerbe.h"
#include "lexicon/Lexique.h"
#include "tests/support/DossierTemporaire.h"
#include "tools/ConstructeurLexique.h"
#include "tools/SourceLexique.h"

namespace {

// Parsed with the same reader the writer uses, so the round trip compares entries rather than raw
// text.
std::vector<TEntreeSource> SourceDuDepot() {
  std::ifstream f(TARNEL_DOSSIER_SOURCE "data/lexique.tsv");
  return LireSourceLexique(f);
}

// The line number is always 7, so every expected message names "ligne 7". An empty result means
// the line was accepted.
std::string ErreurDeLigne(const std::string& ligne) {
  try {
    LireLigneSource(ligne, 7);
  } catch (const EErreurSource& e) {
    return e.what();
  }
  return "";
}

}  // namespace

// A row has ten tab-separated columns. Names such as "toutes", "ep,pi" and "enf,edb" become bit
// sets, and LigneSource writes the entry back byte for byte.
TEST(SourceLexique, LigneValide) {
  const TEntreeSource e =
      LireLigneSource("absenter (s')\t255\tetre\ttoutes\t0\t3\tapVarComp\tep,pi\tenf,edb\t0;500;", 2);
  EXPECT_EQ(e.Infinitif, "absenter (s')");
  EXPECT_EQ(e.Modele, 255);
  EXPECT_EQ(e.Parametres.TypeAux, taEtre);
  // "toutes" sets the six low bits.
  EXPECT_EQ(e.Parametres.Personnes, 0x3F);
  EXPECT_EQ(e.Parametres.CodeTempsComposes, 3);
  EXPECT_EQ(e.Parametres.Attributs, AttrEssentPronominal | AttrPronominalSansAccord);
  EXPECT_EQ(e.Parametres.Frequence, FreqEducationNationale | FreqDuboisBuyse);
  EXPECT_EQ(e.Constructions, "0;500;");
  EXPECT_EQ(LigneSource(e), "absenter (s')\t255\tetre\ttoutes\t0\t3\tapVarComp\tep,pi\tenf,edb\t0;500;");
}

// Each bad row throws EErreurSource, prefixed with the file name and line number, then naming the
// column or rule it breaks. The pronominal mark and the ep attribute must go together. The last
// infinitive is longer than the 53 bytes allowed.
TEST(SourceLexique, ErreursNommentLaLigne) {
  struct Cas {
    const char* ligne;
    const char* message;
  };
  const Cas cas[] = {
      {"aimer\t255\tavoir", "lexique.tsv, ligne 7 : 10 colonnes attendues, 3 trouvées"},
      {"\t255\tavoir\ttoutes\t0\t0\tapVarComp\ttd\t-\t-", "lexique.tsv, ligne 7 : infinitif vide"},
      {"aimer\t215\tavoir\ttoutes\t0\t0\tapVarComp\ttd\t-\t-",
       "lexique.tsv, ligne 7 : le modèle 215 n'appartient à aucun groupe"},
      {"aimer\t256\tavoir\ttoutes\t0\t0\tapVarComp\ttd\t-\t-",
       "lexique.tsv, ligne 7 : nombre hors de 1..255 dans la colonne modele : « 256 »"},
      {"aimer\t255\tavoir\ttoutes\t17\t0\tapVarComp\ttd\t-\t-",
       "lexique.tsv, ligne 7 : nombre hors de 0..16 dans la colonne temps_simples : « 17 »"},
      {"aimer\t255\tavoir\tje,elle\t0\t0\tapVarComp\ttd\t-\t-",
       "lexique.tsv, ligne 7 : valeur inconnue « elle » dans la colonne personnes"},
      {"aimer\t255\tavoir\ttoutes\t0\t0\tapVarComp\ttd,td\t-\t-",
       "lexique.tsv, ligne 7 : valeur répétée dans la colonne attributs"},
      {"aimer\t255\tavoir\ttoutes\t0\t0\tapVarComp\ttd\t-\t5;1;",
       "lexique.tsv, ligne 7 : codes de construction non croissants"},
      {"aimer\t255\tavoir\ttoutes\t0\t0\tapVarComp\ttd\t-\t0;300;",
       "lexique.tsv, ligne 7 : code de construction inconnu : 300"},
      {"aimer\t255\tavoir\ttoutes\t0\t0\tapVarComp\ttd\t-\t0;1",
       "lexique.tsv, ligne 7 : constructions : chaque code finit par « ; »"},
      {"laver (se)\t255\tetre\ttoutes\t0\t0\tapVarComp\ttd\t-\t-",
       "lexique.tsv, ligne 7 : un verbe essentiellement pronominal (ep) porte la marque « (se) » ou « (s') », et "
       "lui seul"},
      {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\t255\tavoir\ttoutes\t0\t0\tapVarComp\ttd\t-\t-",
       "lexique.tsv, ligne 7 : infinitif de plus de 53 octets"},
  };
  for (const Cas& c : cas) EXPECT_EQ(ErreurDeLigne(c.ligne), c.message) << c.ligne;
}

// A repeated infinitive shows only across lines, so LireSourceLexique refuses it, even though the
// model differs.
TEST(SourceLexique, InfinitifEnDouble) {
  std::istringstream source(EnteteSourceLexique + "\n" +
                            "aimer\t255\tavoir\ttoutes\t0\t0\tapVarComp\ttd\t-\t-\n"
                            "aimer\t7\tavoir\ttoutes\t0\t0\tapVarComp\ttd\t-\t-\n");
  EXPECT_THROW(LireSourceLexique(source), EErreurSource);
}

// ConstruireLexique shares parameter rows and construction entries. aimer and adorer have
// identical columns and get one row, while ester and neiger land on rows 0 and 12, which
// LignesEtEntreesFixes checks in the program's table. partir's "0;" reuses fixed entry 1.
TEST(ConstructeurLexique, LignesEtEntreesPartagees) {
  std::istringstream source(EnteteSourceLexique + "\n" +
                            "ester\t255\tavoir\taucune\t1\t1\tapInvarPar\tin,de\t-\t-\n"
                            "neiger\t242\tavoir\til\t0\t0\tapInvarComp\tin,im\t-\t-\n"
                            "aimer\t255\tavoir\ttoutes\t0\t0\tapVarComp\ttd\t-\t0;106;\n"
                            "adorer\t255\tavoir\ttoutes\t0\t0\tapVarComp\ttd\t-\t0;106;\n"
                            "partir\t27\tetre\ttoutes\t0\t0\tapVarComp\tin\t-\t0;\n");
  const TLexiqueConstruit lexique = ConstruireLexique(LireSourceLexique(source));
  ASSERT_EQ(lexique.Verbes.size(), 5u);
  EXPECT_EQ(lexique.Verbes[0].Record.Ligne(), 0u);
  EXPECT_EQ(lexique.Verbes[1].Record.Ligne(), 12u);
  EXPECT_EQ(lexique.Verbes[2].Record.Ligne(), lexique.Verbes[3].Record.Ligne());
  const TLigneParametres& aimer = lexique.Lignes[lexique.Verbes[2].Record.Ligne()];
  EXPECT_EQ(lexique.Constructions[aimer.Complement], "0;106;");
  EXPECT_EQ(lexique.Lignes[lexique.Verbes[4].Record.Ligne()].Complement, 1);  // the fixed entry "0;"
  // Entries 1829 and 1830 are present even though no verb here uses them.
  EXPECT_EQ(lexique.Constructions[1829], "573;");
  EXPECT_EQ(lexique.Constructions[1830], "");
  // The five verbs use four distinct rows because aimer and adorer share one.
  EXPECT_EQ(lexique.LignesUtilisees, 4);
  EXPECT_EQ(lexique.EntreesUtilisees, 1);
}

// 3000 rows cycling through every parameter row are written, loaded from a temporary folder, then
// rebuilt one by one from the loaded list.
TEST(ConstructeurLexique, FichierSansFinDeLigneEtRelu) {
  // Many lines of every byte value make the keystream hit line ends often.
  std::vector<std::string> lignes;
  for (int i = 0; i < 3000; ++i) {
    std::string infinitif = "v";
    for (int j = 0; j < 20; ++j) infinitif += static_cast<char>('a' + (i * 7 + j * 13) % 26);
    lignes.push_back(LigneLexique(7, static_cast<std::uint32_t>(i % NbLignesParametres), infinitif));
  }
  const std::string fichier = FichierLexique(lignes);
  // The written file must contain no carriage return byte.
  EXPECT_EQ(fichier.find('\r'), std::string::npos);
  TDossierTemporaire dossier;
  // Binary mode, so the bytes reach the disk unchanged.
  std::ofstream(dossier.Chemin() + NomFichierLexique, std::ios::binary) << fichier;
  ChargerLexique(dossier.Chemin());
  ASSERT_EQ(ListeVerbes.Count(), 3000);
  // Nothing sorts the list after loading, so index i must still hold the i-th row written.
  for (int i = 0; i < 3000; ++i)
    ASSERT_EQ(LigneLexique(ListeVerbes.Record(i).Modele(), ListeVerbes.Record(i).Ligne(), ListeVerbes.Infinitif(i)),
              lignes[static_cast<std::size_t>(i)]);
}

// The program's lexicon, written at build time, gives back exactly the source.
TEST(LexiqueDuDepot, AllerRetour) {
  const std::vector<TEntreeSource> source = SourceDuDepot();
  ChargerLexique(TARNEL_DOSSIER_PROGRAMME);
  // Sorted as the support loader does, before any lookup by name.
  ListeVerbes.Trier();
  ASSERT_EQ(ListeVerbes.Count(), static_cast<int>(source.size()));
  for (const TEntreeSource& e : source) {
    SCOPED_TRACE(e.Infinitif);
    int index = -1;
    ASSERT_TRUE(IndexVerbe(e.Infinitif, index));
    EXPECT_EQ(ListeVerbes.Infinitif(index), e.Infinitif);
    EXPECT_EQ(static_cast<int>(ListeVerbes.Record(index).Modele()), e.Modele);
    TLigneParametres ligne = TableParametres[ListeVerbes.Record(index).Ligne()];
    EXPECT_EQ(ConstructionsVerbe[ligne.Complement], e.Constructions);
    // Complement indexes ConstructionsVerbe, while the source keeps the constructions as text and
    // leaves it at 0. Zeroing it here lets the rest of the row compare with the source.
    ligne.Complement = 0;
    EXPECT_EQ(ligne, e.Parametres);
  }
  // être comes apart from the list, and its own auxiliary is avoir.
  EXPECT_EQ(VerbeEtre.Infinitif, "être");
  EXPECT_EQ(VerbeEtre.Param.TypeAux, taAvoir);  // j'ai été
}

// The fixed rows and entries sit at set indexes in the program's data. The builder test above
// relies on rows 0 and 12 and on entries 1, 1829 and 1830.
TEST(LexiqueDuDepot, LignesEtEntreesFixes) {
  EXPECT_EQ(TableParametres[0], LigneInfinitifSeul);
  EXPECT_EQ(TableParametres[12], LigneImpersonnelle);
  EXPECT_EQ(TableParametres[2218], LignePronominaleDefective);
  EXPECT_EQ(ConstructionsVerbe[1], "0;");
  EXPECT_EQ(ConstructionsVerbe[2],
            "0;1;5;12;20;42;49;59;82;92;106;128;142;144;156;183;185;188;197;209;217;500;502;567;569;573;");
  EXPECT_EQ(ConstructionsVerbe[3], "0;1;5;20;88;");
  EXPECT_EQ(ConstructionsVerbe[1829], "573;");
  EXPECT_EQ(ConstructionsVerbe[1830], "");
}

TEST(LexiqueDuDepot, LignesSourceReecritesAlIdentique) {
  std::ifstream f(TARNEL_DOSSIER_SOURCE "data/lexique.tsv");
  std::string ligne;
  std::getline(f, ligne);
  for (int numero = 2; std::getline(f, ligne); ++numero) EXPECT_EQ(LigneSource(LireLigneSource(ligne, numero)), ligne);
}
