// Loading of verbe00.dat: line rules, the check line, damaged records and files and their
// messages, special files, sorting and lookups, group indexes.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "lexicon/Lexique.h"
#include "tests/support/DossierTemporaire.h"
#include "tools/ConstructeurLexique.h"

namespace {

// Writes raw bytes and truncates, so one folder can be rewritten between loads, as
// LexiqueDuProgrammeEndommage does 300 times.
void EcrireFichier(const TDossierTemporaire& dossier, const std::string& contenu) {
  std::ofstream(dossier.Chemin() + NomFichierLexique, std::ios::binary | std::ios::trunc) << contenu;
}

// The lines as the writer stores them, after their check line.
void EcrireLexique(const TDossierTemporaire& dossier, const std::vector<std::string>& lignes,
                   const std::string& finDeLigne = "\n") {
  std::string fichier;
  // Every line feed of the built file, the check line's included, becomes finDeLigne, so the same
  // lines can be stored with CRLF.
  for (char c : FichierLexique(lignes)) fichier += c == '\n' ? finDeLigne : std::string(1, c);
  EcrireFichier(dossier, fichier);
}

// Reduces a load to one string: the error kind as a prefix plus its message, or 'chargé'; any
// other exception escapes and fails the test.
std::string MessageDeChargement(const TDossierTemporaire& dossier) {
  try {
    ChargerLexique(dossier.Chemin());
  } catch (const EInOutError& e) {
    return std::string("E/S : ") + e.what();
  } catch (const ERangeError& e) {
    return std::string("intervalle : ") + e.what();
  }
  return "chargé";
}

// Names in the list's current order, which Trier changes.
std::vector<std::string> Infinitifs() {
  std::vector<std::string> resultat;
  for (int i = 0; i < ListeVerbes.Count(); ++i) resultat.push_back(ListeVerbes.Infinitif(i));
  return resultat;
}

}  // namespace

TEST(Lexique, LignesDeModeleZeroIgnorees) {
  TDossierTemporaire dossier;
  // A line is a 3-character model, a 4-character row, then the name: '  7  12aimer' stores model 7
  // and row 12. Lines reading model 0 or 256 are skipped and never count as damage.
  EcrireLexique(dossier, {"000 999n'importe quoi", "  7  12aimer", "  0", "256   0ignoré", "  2   1être"});
  ASSERT_EQ(MessageDeChargement(dossier), "chargé");
  EXPECT_EQ(Infinitifs(), (std::vector<std::string>{"aimer", "être"}));
  EXPECT_EQ(ListeVerbes.Record(0).Modele(), 7u);
  EXPECT_EQ(ListeVerbes.Record(0).Ligne(), 12u);
}

TEST(Lexique, EnregistrementsEndommages) {
  struct Cas {
    const char* ligne;
    const char* message;
  };
  // Each bad line comes after aller, a skipped line and aimer; skipped lines are not counted, so
  // it is record 2. Blank, misaligned, non-digit or negative fields, row 2219 and a missing name
  // all give erreur 0.
  const Cas cas[] = {
      {"      1voir", "intervalle : Unité LstVerbe, Enregistrement 2 erroné : erreur 0"},
      {" a7   1voir", "intervalle : Unité LstVerbe, Enregistrement 2 erroné : erreur 0"},
      {"7     1voir", "intervalle : Unité LstVerbe, Enregistrement 2 erroné : erreur 0"},
      {" 40    voir", "intervalle : Unité LstVerbe, Enregistrement 2 erroné : erreur 0"},
      {" 40  1 voir", "intervalle : Unité LstVerbe, Enregistrement 2 erroné : erreur 0"},
      {" 40  -1voir", "intervalle : Unité LstVerbe, Enregistrement 2 erroné : erreur 0"},
      {" 402219voir", "intervalle : Unité LstVerbe, Enregistrement 2 erroné : erreur 0"},
      {" 40   1", "intervalle : Unité LstVerbe, Enregistrement 2 erroné : erreur 0"},
      {" 40", "intervalle : Unité LstVerbe, Enregistrement 2 erroné : erreur 0"},
  };
  for (const Cas& c : cas) {
    TDossierTemporaire dossier;
    EcrireLexique(dossier, {" 25   1aller", "  0 ignorée", "  7   1aimer", c.ligne, " 40   1voir"});
    EXPECT_EQ(MessageDeChargement(dossier), c.message) << "« " << c.ligne << " »";
  }
}

TEST(Lexique, LexiqueVide) {
  // A file with no lines, or only skipped ones, fails as record 0 with erreur 1.
  for (const std::vector<std::string>& lignes : {std::vector<std::string>{}, {"  0", "000 12xx"}}) {
    TDossierTemporaire dossier;
    EcrireLexique(dossier, lignes);
    EXPECT_EQ(MessageDeChargement(dossier), "intervalle : Unité LstVerbe, Enregistrement 0 erroné : erreur 1");
  }
}

TEST(Lexique, FichierIntrouvable) {
  TDossierTemporaire dossier;
  EXPECT_EQ(MessageDeChargement(dossier), "E/S : Le fichier de données est introuvable.(2)");
  // A path that runs through a regular file as if it were a folder fails with code 3, not 2.
  std::ofstream(dossier.Chemin() + "fichier") << "x";
  try {
    ChargerLexique(dossier.Chemin() + "fichier/");
    FAIL();
  } catch (const EInOutError& e) {
    EXPECT_STREQ(e.what(), "Chemin d'accès introuvable. (3)");
  }
}

TEST(Lexique, LigneDeControleEtNomsEtModeles) {
  const std::vector<std::string> verbes = {"  7   1aimer", "  2   1être"};
  TControleLexique juste;
  for (const std::string& v : verbes) juste.Ajouter(v);
  TControleLexique nombreFaux = juste, crcFaux = juste;
  ++nombreFaux.NombreVerbes;
  crcFaux.Crc ^= 1;
  // The check line counts the verbs and carries a CRC over their lines; nombreFaux and crcFaux
  // each spoil one of the two.
  const std::string controle = LigneControle(juste);
  // Same values with a '0' inserted right after the fixed prefix: a check line spelled differently
  // is refused like a missing one.
  const std::string zeroEnTete = std::string(DebutLigneControle) + "0" + controle.substr(DebutLigneControle.size());
  struct Cas {
    const char* nom;
    std::vector<std::string> lignes;  // stored as they are, the check line included
    const char* message;
  };
  const std::string vide = "intervalle : Unité LstVerbe, Enregistrement 0 erroné : erreur 2";
  // The check line must be the first line not skipped and appear once, else the file fails as
  // record 0, erreur 2; a wrong count or CRC shows only after both verbs, at record 2.
  const Cas cas[] = {
      {"juste, après des lignes ignorées", {"  0", "000 12xx", controle, verbes[0], verbes[1]}, "chargé"},
      {"sans ligne de contrôle (ancien format)", verbes, vide.c_str()},
      {"contrôle après le premier verbe", {verbes[0], controle, verbes[1]}, vide.c_str()},
      {"deux lignes de contrôle", {controle, controle, verbes[0], verbes[1]}, vide.c_str()},
      {"contrôle mal écrit", {zeroEnTete, verbes[0], verbes[1]}, vide.c_str()},
      {"contrôle tronqué", {controle.substr(0, 10), verbes[0], verbes[1]}, vide.c_str()},
      {"nombre de verbes faux",
       {LigneControle(nombreFaux), verbes[0], verbes[1]},
       "intervalle : Unité LstVerbe, Enregistrement 2 erroné : erreur 2"},
      {"CRC faux",
       {LigneControle(crcFaux), verbes[0], verbes[1]},
       "intervalle : Unité LstVerbe, Enregistrement 2 erroné : erreur 2"},
  };
  for (const Cas& c : cas) {
    TDossierTemporaire dossier;
    // FichierBrouille stores the lines as given, so a missing, doubled or misplaced check line
    // reaches the loader unchanged.
    EcrireFichier(dossier, FichierBrouille(c.lignes));
    EXPECT_EQ(MessageDeChargement(dossier), c.message) << c.nom;
  }

  // A name that is not UTF-8 or holds a control character, or a model that does not exist,
  // names its record.
  for (const char* ligne :
       {"  7   1aim\xFFr", "  7   1aim\x1B[2Jer", "  7   1aim\rer", "  7   1aim\xC3", "  7   1\xC3\xA9t\xE9",
        "  7   1a\xED\xA0\x80r", "  7   1a\xC0\xAFr", "  3   1voir", "  5   1voir", "112   1voir", "200   1voir"}) {
    TDossierTemporaire dossier;
    EcrireLexique(dossier, {" 25   1aller", ligne, " 40   1voir"});
    // aller is record 0, so the faulty line is record 1; bad bytes in a name and undefined models
    // fail alike with erreur 0.
    EXPECT_EQ(MessageDeChargement(dossier), "intervalle : Unité LstVerbe, Enregistrement 1 erroné : erreur 0")
        << "« " << ligne << " »";
  }
}

// The program's own lexicon, cut or with one bit changed: refused, unless what loads is
// exactly the intact list (the change fell in a line that loading skips).
TEST(Lexique, LexiqueDuProgrammeEndommage) {
  // The shipped lexicon is read from the folder named by TARNEL_DOSSIER_PROGRAMME.
  std::ifstream f(TARNEL_DOSSIER_PROGRAMME + std::string(NomFichierLexique), std::ios::binary);
  const std::string intact((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  TDossierTemporaire dossier;
  EcrireFichier(dossier, intact);
  ASSERT_EQ(MessageDeChargement(dossier), "chargé");
  const std::vector<std::string> infinitifs = Infinitifs();
  std::vector<TRecordVerb> records;
  // Raw record values are kept too, so a flip that changes a model or row but not a name is still
  // noticed.
  for (int i = 0; i < ListeVerbes.Count(); ++i) records.push_back(ListeVerbes.Record(i));
  auto memeListe = [&] {
    if (Infinitifs() != infinitifs) return false;
    for (int i = 0; i < ListeVerbes.Count(); ++i)
      if (ListeVerbes.Record(i).Valeur != records[static_cast<std::size_t>(i)].Valeur) return false;
    return true;
  };
  // A fixed seed makes the 300 damages the same on every run.
  std::mt19937 hasard(20240517);
  std::uniform_int_distribution<std::size_t> position(0, intact.size() - 2);  // the last byte is the final line feed
  int acceptes = 0;
  for (int essai = 0; essai < 300; ++essai) {
    std::string endommage = intact;
    const std::size_t p = position(hasard);
    // The first 100 trials cut the file to p bytes, and p is at most size minus 2, so at least two
    // bytes go; the other 200 flip one bit of byte p.
    const bool coupe = essai < 100;
    if (coupe)
      endommage.resize(p);
    else
      endommage[p] = static_cast<char>(endommage[p] ^ (1 << (hasard() % 8)));
    EcrireFichier(dossier, endommage);
    const std::string message = MessageDeChargement(dossier);
    if (message == "chargé") {
      EXPECT_TRUE(memeListe()) << (coupe ? "cut at " : "bit flipped at ") << p << ": a damaged list was loaded";
      ++acceptes;
    }
  }
  // Fewer than 10 of the 300 damaged files may load at all.
  EXPECT_LT(acceptes, 10) << "only flips in skipped lines may leave the list intact";
}

TEST(Lexique, FichiersSpeciauxRefusesSansAttendre) {
  TDossierTemporaire dossier;
  const std::string chemin = dossier.Chemin() + NomFichierLexique;
  // Opening a FIFO for reading blocks until a writer appears; the loader must refuse it with code
  // 1000 instead of waiting.
  ASSERT_EQ(::mkfifo(chemin.c_str(), 0644), 0);
  EXPECT_EQ(MessageDeChargement(dossier), "E/S : Erreur (1000) sur fichiers.") << "FIFO";
  std::filesystem::remove(chemin);
  // A link to /dev/zero, a device that never ends, gets the same code 1000; a folder under the
  // file's name gives 21.
  std::filesystem::create_symlink("/dev/zero", chemin);
  EXPECT_EQ(MessageDeChargement(dossier), "E/S : Erreur (1000) sur fichiers.") << "/dev/zero";
  std::filesystem::remove(chemin);
  std::filesystem::create_directory(chemin);
  EXPECT_EQ(MessageDeChargement(dossier), "E/S : Erreur d'entrée-sortie inconnue. (21)") << "folder";
}

TEST(Lexique, MessagesDesCodesEntreeSortie) {
  struct Cas {
    int code;
    const char* message;
  };
  // Codes 2 to 5 have their own text, 1000 and 1001 share one that shows the code, and 21 gets the
  // unknown-error text.
  const Cas cas[] = {{2, "Le fichier de données est introuvable.(2)"},
                     {3, "Chemin d'accès introuvable. (3)"},
                     {4, "Trop de fichiers ouverts. (4)"},
                     {5, "Accès au fichier refusé. (5)"},
                     {1000, "Erreur (1000) sur fichiers."},
                     {1001, "Erreur (1001) sur fichiers."},
                     {21, "Erreur d'entrée-sortie inconnue. (21)"}};
  for (const Cas& c : cas) {
    try {
      ErreurFichier(c.code);
    } catch (const EInOutError& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

TEST(Lexique, LignesDePlusDe60Octets) {
  TDossierTemporaire dossier;
  // The prefix '  7   1' is 7 bytes, so 53 letters fill the 60-byte cap and 'zzzzzz' is cut.
  const std::string longue(53, 'a');
  // é is bytes 60 and 61 of the second line: the incomplete letter is dropped.
  const std::string coupee = std::string(52, 'b') + "é";
  EcrireLexique(dossier, {"  7   1" + longue + "zzzzzz", "  7   1" + coupee + "yy", "  7   1aimer"});
  ASSERT_EQ(MessageDeChargement(dossier), "chargé");
  EXPECT_EQ(Infinitifs(), (std::vector<std::string>{longue, std::string(52, 'b'), "aimer"}));
}

TEST(Lexique, RetourChariotToleré) {
  TDossierTemporaire dossier;
  // A carriage return before a line feed is dropped, while a lone one inside a name is refused in
  // LigneDeControleEtNomsEtModeles.
  EcrireLexique(dossier, {"  7   1aimer", " 25   1aller"}, "\r\n");
  ASSERT_EQ(MessageDeChargement(dossier), "chargé");
  EXPECT_EQ(Infinitifs(), (std::vector<std::string>{"aimer", "aller"}));
}

TEST(Lexique, TriEtRecherche) {
  TDossierTemporaire dossier;
  EcrireLexique(dossier, {"  2   1être", "255   1emmener", "210   1élever", "255   1effacer", "255   1zébrer",
                          "255   1absenter (s')", "255   1absenter"});
  ASSERT_EQ(MessageDeChargement(dossier), "chargé");
  // VerbeEtre is filled while loading, from the 'être' line, before any sort.
  EXPECT_EQ(VerbeEtre.Infinitif, "être");
  EXPECT_EQ(VerbeEtre.Param.Modele, 2);
  ListeVerbes.Trier();
  // Sorting ignores accents, so élever falls between effacer and emmener, and a bare infinitive
  // precedes its '(s')' form.
  EXPECT_EQ(Infinitifs(),
            (std::vector<std::string>{"absenter", "absenter (s')", "effacer", "élever", "emmener", "être", "zébrer"}));
  TInfoVerbe info;
  // ChercherVerbe ignores case: 'ÉLEVER' finds élever and its model 210.
  ChercherVerbe(info, "ÉLEVER");
  EXPECT_EQ(info.Infinitif, "élever");
  EXPECT_EQ(info.Param.Modele, 210);
  int index = 0;
  // IndexVerbe ignores case ('Zébrer' at 6) but not accents, and sets the index to -1 on a miss.
  EXPECT_TRUE(IndexVerbe("Zébrer", index));
  EXPECT_EQ(index, 6);
  EXPECT_FALSE(IndexVerbe("elever", index));  // accents count
  EXPECT_EQ(index, -1);
  // True for an infinitive that also exists with a parenthesised mark; zébrer has none, and
  // 'absente' is only a prefix of a name.
  EXPECT_TRUE(ListeVerbes.PeutPrecederParentheses("absenter"));
  EXPECT_FALSE(ListeVerbes.PeutPrecederParentheses("zébrer"));
  EXPECT_FALSE(ListeVerbes.PeutPrecederParentheses("absente"));
}

TEST(Lexique, VerbeInconnu) {
  TDossierTemporaire dossier;
  EcrireLexique(dossier, {"  2   1être"});
  ASSERT_EQ(MessageDeChargement(dossier), "chargé");
  ListeVerbes.Trier();
  TInfoVerbe info;
  // With Attributs preset to 0xFF, the expected values below show every parameter of an unknown
  // verb is reset: model 7, avoir, all persons and tenses, no attributes.
  info.Param.Attributs = 0xFF;
  ChercherVerbe(info, "tweeter");
  EXPECT_EQ(info.Infinitif, "tweeter");
  EXPECT_EQ(info.Param.Modele, 7);
  EXPECT_EQ(info.Param.TypeAux, taAvoir);
  EXPECT_EQ(info.Param.Auxiliaire, auxAvoir);
  EXPECT_EQ(info.Param.AccordParPas, apInvarPar);
  EXPECT_EQ(info.Param.Attributs, 0u);
  EXPECT_EQ(info.Param.Personnes, ToutesPersonnes);
  EXPECT_EQ(info.Param.TempsSimples, TousTempsSimples);
  EXPECT_EQ(info.Param.TempsComposes, TousTempsComposes);
  EXPECT_EQ(info.Param.Frequence, 0u);
  EXPECT_EQ(info.Param.Complement, 0);
}

TEST(Lexique, IndexDesGroupesSansLimite) {
  TDossierTemporaire dossier;
  std::vector<std::string> lignes;
  // 700 second-group names and 650 third-group ones; avoir, model 1, also falls in group 3, making
  // 651, while aimer is in neither.
  for (int i = 0; i < 700; ++i) lignes.push_back(" 22   1finir" + std::to_string(i));
  for (int i = 0; i < 650; ++i) lignes.push_back(" 40   1voir" + std::to_string(i));
  lignes.push_back("  7   1aimer");
  lignes.push_back("  1   1avoir");
  EcrireLexique(dossier, lignes);
  ASSERT_EQ(MessageDeChargement(dossier), "chargé");
  ListeVerbes.Trier();
  std::vector<int> groupe2, groupe3;
  EXPECT_TRUE(IndexerGroupes(groupe2, groupe3));
  EXPECT_EQ(groupe2.size(), 700u);
  EXPECT_EQ(groupe3.size(), 651u);
  // After sorting, avoir precedes every 'voirN' name, so it heads the group 3 index.
  EXPECT_EQ(ListeVerbes.Infinitif(groupe3.front()), "avoir");
}

TEST(Lexique, DecodageDesLignesFixes) {
  TParamVerbe p;
  // Row 0 allows no person, only the present infinitive and no compound tense.
  DecoderParamVerbe(p, 0);
  EXPECT_EQ(p.TypeAux, taAvoir);
  EXPECT_TRUE(p.Personnes.EstVide());
  EXPECT_EQ(p.TempsSimples, TTpSimpleSet{TpInfPre});
  EXPECT_TRUE(p.TempsComposes.EstVide());
  EXPECT_EQ(p.AccordParPas, apInvarPar);
  EXPECT_EQ(p.Attributs, 0x024u);
  DecoderParamVerbe(p, 12);
  EXPECT_EQ(p.Personnes, TPersonneSet{pIl});
  EXPECT_EQ(p.TempsSimples, TousTempsSimples);
  EXPECT_EQ(p.TempsComposes, TousTempsComposes);
  EXPECT_EQ(p.Attributs, 0x044u);
  // Row 2218 decodes here, while a record naming row 2219 is refused in EnregistrementsEndommages.
  DecoderParamVerbe(p, 2218);
  EXPECT_EQ(p.TypeAux, taEtre);
  EXPECT_EQ(p.Auxiliaire, auxEtre);
  EXPECT_EQ(p.Personnes, ToutesPersonnes);
  EXPECT_EQ(p.TempsSimples, (TTpSimpleSet{TpInfPre, TpIndImp, TpIndFsi, TpCndPre}));
  EXPECT_TRUE(p.TempsComposes.EstVide());
  EXPECT_EQ(p.AccordParPas, apVarComp);
  EXPECT_EQ(p.Attributs, 0x028u);
}

TEST(Lexique, EnsemblesDeTemps) {
  // DeBits turns entry 8 of EnsemblesTempsSimples into its tense set, bit by bit.
  EXPECT_EQ(TTpSimpleSet::DeBits(EnsemblesTempsSimples[8]),
            (TTpSimpleSet{TpInfPre, TpParPre, TpIndPre, TpIndImp, TpIndFsi, TpSubPre, TpCndPre}));
  TParamVerbe p;
  // The fourth field is the compound-tense code: 2 keeps only the past infinitive and participle,
  // 3 drops the past imperative yet keeps TpCndPf2.
  DecoderLigneParametres(p, {taAvoir, 0x3F, 0, 2, apVarComp, 0, 0, 0});
  EXPECT_EQ(p.TempsComposes, (TTpComposeSet{TpInfPas, TpParPas}));
  DecoderLigneParametres(p, {taAvoir, 0x3F, 0, 3, apVarComp, 0, 0, 0});
  EXPECT_FALSE(p.TempsComposes.Contient(TpImpPas));
  EXPECT_TRUE(p.TempsComposes.Contient(TpCndPf2));
}
