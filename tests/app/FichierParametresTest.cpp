// The settings file: layout, validity, the kchmviewer path, safe writing and its messages,
// the saving flags, the window position and the display limits of the screen.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/FichierParametres.h"
#include "base/Orthographe.h"
#include "exercises/OptionsExercice.h"
#include "search/ParamGrep.h"
#include "tests/support/DossierTemporaire.h"
#include "tests/support/OptionsParDefaut.h"

namespace {

// Reads the whole file as raw bytes, so sizes and contents compare byte for byte; a file that
// cannot be opened gives an empty string.
std::string Contenu(const std::string& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

// The stream is a temporary that closes at the end of the statement, so the file is complete and
// truncated to `contenu` before the next line runs.
void Ecrire(const std::string& chemin, const std::string& contenu) {
  std::ofstream(chemin, std::ios::binary | std::ios::trunc) << contenu;
}

// Puts the checksum of the content in its first four bytes.
void Resigner(std::string& contenu) {
  // The sum is stored little-endian, byte i taking bits 8i to 8i+7: a sum of 0x12345678 gives
  // bytes 78 56 34 12. A case can then alter the body and still pass the checksum, so only the
  // decoder's other checks can reject it.
  const std::uint32_t somme = SommeControleParametres(contenu);
  for (int i = 0; i < 4; ++i) contenu[static_cast<std::size_t>(i)] = static_cast<char>(somme >> (8 * i));
}

class FichierParametresTest : public ::testing::Test {
 protected:
  // Cases that loop call SetUp again to start each row from the defaults. The globals are reset
  // before the file location is set.
  void SetUp() override {
    Retablir();
    // Points FichierParametres, which the cases then open directly, into the temporary folder of
    // this fixture.
    DefinirFichierParametres(dossier_.Chemin());
  }
  // Reading a file sets the records and the options it keeps: none is left to later cases.
  void TearDown() override { Retablir(); }
  // Resets every global that the cases or the reader set, including the active help viewer and the
  // kchmviewer path.
  static void Retablir() {
    RetablirOptionsParDefaut();
    ParamGeneral = {};
    ParamDivers = {};
    WindowPlacement = {};
    CheminKchmviewer.clear();
    LecteurAideActif = hvLHelpViewer;
    CriteresRecherche = CriteresParDefaut;
    ParamTestClasser = ParamTestParDefaut(otCl);
    ParamTestIdentifier = ParamTestParDefaut(otId);
    ParamTestConjuguer = ParamTestParDefaut(otCn);
    ParamTestAccorder = ParamTestParDefaut(otAc);
  }

  // Settings that differ from every default, so a field read from the wrong place shows.
  static void ReglagesParticuliers() {
    // The eight values appear in this order, one byte each, at offset 12 of the encoding, with
    // dcGlobal written as 2.
    ParamGeneral = {true, true, false, true, false, true, true, dcGlobal};
    ParamDivers = {true, tmaDark, hvLHelpViewer};
    // Writing is refused while Longueur differs from LongueurWindowPlacement (see
    // LongueurDePlacementNulleNEcritRien), so every case that writes sets it first.
    WindowPlacement.Longueur = LongueurWindowPlacement;
    WindowPlacement.Gauche = 123;
    // A negative value checks the signed encoding: at 812 + 28, 123 reads 7b 00 00 00 and -7 reads
    // f9 ff ff ff.
    WindowPlacement.Haut = -7;
    WindowPlacement.Bas = 999;
    CriteresRecherche.FormeRecherchee = "*éter";
    // Group 2 is removed and 200 is added. At offset 276 this leaves bits 1 and 3 of the first
    // byte, and bit 0 of byte 25, because 200 = 8 × 25 + 0.
    CriteresRecherche.GroupesRecherches.reset(2).set(200);
    CriteresRecherche.AttributsRequis = 0x41;
    CriteresRecherche.CritereAuxiliaire = gauxEtre;
    CriteresRecherche.FrequenceExclue = 4;
    ParamTestIdentifier.PersonnesTest = 0x15;
    ParamTestIdentifier.ModelesChoisis3.Inclure(255);
    ParamTestConjuguer.OptionPersonne = opSiPlPersC;
    // Setting both the top and the bottom bit shows the byte order: the four bytes at 692 + 112
    // read 01 00 00 80.
    ParamTestAccorder.FrequenceRequise = 0x80000001;
  }

  TDossierTemporaire dossier_;
};

TEST_F(FichierParametresTest, FichierEcritRelu) {
  ReglagesParticuliers();
  // Copies are taken before writing, because the SetUp below resets the globals the comparison
  // needs.
  const TParamGrep criteres = CriteresRecherche;
  const TParamTest identifier = ParamTestIdentifier, conjuguer = ParamTestConjuguer, accorder = ParamTestAccorder;
  const TParamGeneral general = ParamGeneral;
  const TParamDivers divers = ParamDivers;
  const TWindowPlacement placement = WindowPlacement;
  // Any message at all fails the case, since the callback is only called on an error.
  ASSERT_TRUE(EcrireParametres([](const std::string& m) { FAIL() << m; }));
  // With no kchmviewer path, the file holds exactly the fixed part.
  EXPECT_EQ(Contenu(FichierParametres).size(), TailleFichierParametres);

  // The folder is unchanged, so this reads back the file just written, into globals that are reset
  // to their defaults.
  SetUp();
  ASSERT_TRUE(LireParametres([](const std::string& m) { FAIL() << m; }));
  EXPECT_EQ(ParamGeneral, general);
  EXPECT_EQ(ParamDivers, divers);
  EXPECT_EQ(WindowPlacement, placement);
  EXPECT_EQ(CriteresRecherche, criteres);
  EXPECT_EQ(ParamTestIdentifier, identifier);
  EXPECT_EQ(ParamTestConjuguer, conjuguer);
  EXPECT_EQ(ParamTestAccorder, accorder);
}

TEST_F(FichierParametresTest, DispositionDesOctets) {
  ReglagesParticuliers();
  const std::string c = EncoderParametres();
  ASSERT_EQ(c.size(), TailleFichierParametres);
  // Bytes 4 to 11 follow the checksum; MarqueurEtReserveNonVerifies shows that the decoder does
  // not check them itself.
  EXPECT_EQ(c.substr(4, 8), std::string("\3QVX\0\0\0\0", 8));
  EXPECT_EQ(c.substr(12, 8), std::string("\1\1\0\1\0\1\1\2", 8));
  // The pattern: length byte, UTF-8 bytes, then blanks up to 255.
  EXPECT_EQ(static_cast<unsigned char>(c[20]), std::string("*éter").size());
  // "*éter" takes 6 bytes because é is two in UTF-8. The field spans 1 + 255 bytes from offset 20,
  // so the blanks run from 27 to 275 and the group set starts at 276.
  EXPECT_EQ(c.substr(21, 6), "*éter");
  EXPECT_EQ(c.substr(27, 249), std::string(249, ' '));
  EXPECT_EQ(c[276], 0b0000'1010) << "groups 1 and 3 in bits 1 and 3, group 2 removed";
  EXPECT_EQ(c[276 + 25], 0b0000'0001) << "value 200 in byte 25";
  // AttributsRequis is four bytes little-endian at 308.
  EXPECT_EQ(c.substr(308, 4), std::string("\x41\0\0\0", 4));
  EXPECT_EQ(c[317], gauxEtre);
  // The two bytes after the auxiliary criterion stay zero.
  EXPECT_EQ(c.substr(318, 2), std::string(2, '\0'));
  EXPECT_EQ(c.substr(324, 4), std::string("\4\0\0\0", 4));
  // The test records in the order Cl, Id, Cn, Ac: their kinds read 2, 0, 1, 3.
  for (auto [position, type] : {std::pair{332, otCl}, {452, otId}, {572, otCn}, {692, otAc}})
    EXPECT_EQ(c[static_cast<std::size_t>(position)], type) << position;
  // The test records are 120 bytes each, at 332, 452, 572 and 692, followed by the window
  // placement at 812.
  EXPECT_EQ(c[452 + 11], 0x15);
  // The third model set starts 80 bytes into the record and spans 32 bytes. Model 255 = 31 × 8 + 7
  // therefore falls in bit 7 of its byte 31.
  EXPECT_EQ(static_cast<unsigned char>(c[452 + 80 + 31]), 0x80) << "model 255 in the last bit of the third set";
  EXPECT_EQ(c[572 + 10], opSiPlPersC);
  EXPECT_EQ(c.substr(692 + 112, 4), std::string("\1\0\0\x80", 4));
  // The placement starts with its Longueur, four bytes little-endian.
  EXPECT_EQ(c.substr(812, 4), std::string("\x2c\0\0\0", 4));
  EXPECT_EQ(c.substr(812 + 28, 8), std::string("\x7b\0\0\0\xf9\xff\xff\xff", 8));
  // ParamDivers as set above: the flag, tmaDark written as 1, and hvLHelpViewer written as 0.
  EXPECT_EQ(c.substr(856, 3), std::string("\1\1\0", 3));
}

// Flipping bit 5 of any byte from offset 4 onward must make decoding fail. This includes bytes 4
// to 11, which the decoder does not check, so the checksum must cover them.
TEST_F(FichierParametresTest, ToutOctetModifieApresLEnteteInvalide) {
  ReglagesParticuliers();
  const std::string original = EncoderParametres();
  // The untouched encoding decodes, so each failure below comes from the changed byte alone.
  ASSERT_TRUE(DecoderParametres(original));
  for (std::size_t i = 4; i < original.size(); ++i) {
    std::string modifie = original;
    modifie[i] = static_cast<char>(modifie[i] ^ 0x20);
    EXPECT_FALSE(DecoderParametres(modifie)) << "byte " << i;
  }
}

TEST_F(FichierParametresTest, MarqueurEtReserveNonVerifies) {
  std::string contenu = EncoderParametres();
  // The bytes are replaced and the checksum is restored, so decoding still succeeds.
  for (std::size_t i = 4; i < 12; ++i) contenu[i] = 'Z';
  Resigner(contenu);
  EXPECT_TRUE(DecoderParametres(contenu));
}

TEST_F(FichierParametresTest, RecordsDeTestPermutesInvalides) {
  std::string contenu = EncoderParametres();
  // Classify and identify exchanged, checksum right.
  const std::string classer = contenu.substr(332, 120);
  // The Cl and Id records are swapped. Each record begins with its kind (see the loop in
  // DispositionDesOctets), so the decoder rejects a record in the wrong slot despite the correct
  // checksum.
  contenu.replace(332, 120, contenu.substr(452, 120));
  contenu.replace(452, 120, classer);
  Resigner(contenu);
  EXPECT_FALSE(DecoderParametres(contenu));
}

TEST_F(FichierParametresTest, FichierTropCourtInvalideSansRienLire) {
  ReglagesParticuliers();
  std::string contenu = EncoderParametres();
  // ParamGeneral is cleared after encoding, so any field the decoder set before failing would
  // show.
  ParamGeneral = {};
  // One byte short. The check below, that ParamGeneral is unchanged, means the length is rejected
  // before any field is read.
  contenu.resize(TailleFichierParametres - 1);
  Resigner(contenu);
  EXPECT_FALSE(DecoderParametres(contenu));
  EXPECT_EQ(ParamGeneral, TParamGeneral{});
}

TEST_F(FichierParametresTest, CheminKchmviewer) {
  struct TCas {
    THelpViewer Lecteur;
    std::string Chemin;
    std::size_t Taille;
    THelpViewer ActifRelu;
  };
  const std::string chemin = "/opt/kchmviewer/bin/kchmviewer";
  // The path is appended only for hvKCHMViewer with a non-empty path; an empty path makes the
  // active viewer fall back to hvLHelpViewer. The size counts bytes: "/chemin/é" is 10, since é
  // takes two.
  const TCas cas[] = {
      {hvKCHMViewer, chemin, TailleFichierParametres + chemin.size(), hvKCHMViewer},
      {hvKCHMViewer, "", TailleFichierParametres, hvLHelpViewer},
      {hvLHelpViewer, chemin, TailleFichierParametres, hvLHelpViewer},
      {hvKCHMViewer, "/chemin/é", TailleFichierParametres + 10, hvKCHMViewer},
  };
  for (const TCas& c : cas) {
    SetUp();
    // SetUp has reset Longueur to zero, which would make the writing fail.
    WindowPlacement.Longueur = LongueurWindowPlacement;
    ParamDivers.LecteurAide = c.Lecteur;
    CheminKchmviewer = c.Chemin;
    ASSERT_TRUE(EcrireParametres([](const std::string& m) { FAIL() << m; }));
    EXPECT_EQ(Contenu(FichierParametres).size(), c.Taille) << c.Chemin;
    // Cleared so that any path found after reading can only come from the file.
    CheminKchmviewer.clear();
    ASSERT_TRUE(LireParametres([](const std::string& m) { FAIL() << m; }));
    EXPECT_EQ(LecteurAideActif, c.ActifRelu) << c.Chemin;
    if (c.ActifRelu == hvKCHMViewer) {
      EXPECT_EQ(CheminKchmviewer, c.Chemin);
    }
  }
}

TEST_F(FichierParametresTest, FichierAbsentSansMessage) {
  bool signale = false;
  // A missing file is not reported, yet it still counts as a failed read.
  EXPECT_FALSE(LireParametres([&](const std::string&) { signale = true; }));
  EXPECT_FALSE(signale);
}

TEST_F(FichierParametresTest, FichierIlliblePorteSonCode) {
  // A folder in place of the file cannot be read as one. The expected message gives the code and
  // the tag (CFG).
  std::filesystem::create_directory(FichierParametres);
  std::string message;
  EXPECT_FALSE(LireParametres([&](const std::string& m) { message = m; }));
  EXPECT_EQ(message, "Erreur fichier. Code : 21 (CFG).");
}

TEST_F(FichierParametresTest, LongueurDePlacementNulleNEcritRien) {
  std::string message;
  // After SetUp, Longueur is zero, so writing is refused before any file is created.
  EXPECT_FALSE(EcrireParametres([&](const std::string& m) { message = m; }));
  EXPECT_EQ(message, "Erreur interne WindowPlacement (Longueur).");
  EXPECT_FALSE(std::filesystem::exists(FichierParametres));
}

// Writes the settings as a user without rights on the folder (root ignores permissions, so
// a child process gives them up first) and returns the message shown, "" when written.
std::string EcrireSansDroitSurLeDossier(const std::string& dossier) {
  // Without root, removing the write right on the folder is enough. 0755 is then restored so that
  // later rows and the removal of the temporary folder still work.
  if (::geteuid() != 0) {
    ::chmod(dossier.c_str(), 0555);
    std::string message;
    EcrireParametres([&](const std::string& m) { message = m; });
    ::chmod(dossier.c_str(), 0755);
    return message;
  }
  ::chmod(dossier.c_str(), 0755);
  int tube[2];
  // The returned text matches no expected message, so the calling case fails visibly.
  if (::pipe(tube) != 0) return "pipe";
  const pid_t enfant = ::fork();
  if (enfant == 0) {
    ::close(tube[0]);
    constexpr uid_t Personne = 65534;
    // The group is dropped before the user, because once the user is given up the process can no
    // longer change its group. Exit code 2 means the rights could not be dropped.
    if (::setgid(Personne) != 0 || ::setuid(Personne) != 0) ::_exit(2);
    std::string message;
    EcrireParametres([&](const std::string& m) { message = m; });
    // Exits with 1 unless the whole message went through the pipe. The parent turns any status
    // other than 0 into "enfant en échec".
    const bool ecrit = ::write(tube[1], message.data(), message.size()) == static_cast<ssize_t>(message.size());
    ::_exit(ecrit ? 0 : 1);
  }
  ::close(tube[1]);
  std::string message;
  char tampon[256];
  // The parent closed its write end, so read returns 0 once the child has exited and its copy of
  // the write end is gone.
  for (ssize_t n; (n = ::read(tube[0], tampon, sizeof tampon)) > 0;)
    message.append(tampon, static_cast<std::size_t>(n));
  ::close(tube[0]);
  int statut = 0;
  ::waitpid(enfant, &statut, 0);
  return WIFEXITED(statut) && WEXITSTATUS(statut) == 0 ? message : "enfant en échec";
}

// Row 0666: the old file is writable, but the folder refuses a new file. Row 0444: the file itself
// refuses writing. In both rows the old content must stay, and the folder must hold only the
// settings file.
TEST_F(FichierParametresTest, DossierNonInscriptibleGardeLAncienFichier) {
  struct TCas {
    mode_t DroitsFichier;
    const char* Message;
  };
  const TCas cas[] = {
      {0666, "Erreur inconnue. Code : 1217 (CFG)."},  // the file opens, no new file can be made
      {0444, "Erreur fichier. Code : 5 (CFG)."},      // the file itself refuses writing
  };
  for (const TCas& c : cas) {
    SetUp();
    WindowPlacement.Longueur = LongueurWindowPlacement;
    ASSERT_TRUE(EcrireParametres([](const std::string& m) { FAIL() << m; }));
    const std::string ancien = Contenu(FichierParametres);
    ::chmod(FichierParametres.c_str(), c.DroitsFichier);
    // The settings now differ, so a write that got through would change the content.
    ReglagesParticuliers();
    EXPECT_EQ(EcrireSansDroitSurLeDossier(dossier_.Chemin()), c.Message);
    EXPECT_EQ(Contenu(FichierParametres), ancien);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dossier_.Chemin()), {}), 1)
        << "no temporary file left behind";
  }
}

TEST_F(FichierParametresTest, EcritureRemplaceLAncienContenu) {
  // The 5000 bytes exceed the new content, so the size check below shows that the old content is
  // truncated rather than overwritten in part.
  Ecrire(FichierParametres, std::string(5000, 'x'));
  WindowPlacement.Longueur = LongueurWindowPlacement;
  ASSERT_TRUE(EcrireParametres([](const std::string& m) { FAIL() << m; }));
  EXPECT_EQ(Contenu(FichierParametres).size(), TailleFichierParametres);
}

// A settings file kept elsewhere, with a link in the program's folder: the file is
// updated and the link stays, whatever the kind of link.
TEST_F(FichierParametresTest, LienSymboliqueSuivi) {
  namespace fs = std::filesystem;
  TDossierTemporaire ailleurs;
  const fs::path vrai = ailleurs.Chemin() + "reglages.svg";
  const fs::path relais = ailleurs.Chemin() + "relais";
  struct TCas {
    const char* Nom;
    fs::path Lien;  // what the link in the program's folder holds
    bool Relais;    // through a second link
    bool Existe;    // the file already exists
  };
  const TCas cas[] = {
      {"absolute", vrai, false, true},
      {"relative", fs::relative(vrai, dossier_.Chemin()), false, true},
      {"chained", relais, true, true},
      {"to a file yet to be made", vrai, false, false},
  };
  for (const TCas& c : cas) {
    // Each row starts with no link, file or relay; removing a missing path is not an error.
    fs::remove(FichierParametres);
    fs::remove(vrai);
    fs::remove(relais);
    if (c.Existe) {
      Ecrire(vrai.string(), "ancien");
      // Read and write for the owner only, so the check below shows that the write keeps the real
      // file's rights.
      fs::permissions(vrai, fs::perms::owner_read | fs::perms::owner_write);
    }
    if (c.Relais) fs::create_symlink(vrai, relais);
    fs::create_symlink(c.Lien, FichierParametres);
    ReglagesParticuliers();
    ASSERT_TRUE(EcrireParametres([](const std::string& m) { FAIL() << m; })) << c.Nom;
    EXPECT_TRUE(fs::is_symlink(FichierParametres)) << c.Nom << ": the link stays";
    EXPECT_EQ(fs::read_symlink(FichierParametres), c.Lien) << c.Nom;
    // The real file holds the new encoding, so the write went through the link rather than
    // replacing it.
    EXPECT_EQ(Contenu(vrai.string()), EncoderParametres()) << c.Nom;
    if (c.Existe) {
      EXPECT_EQ(fs::status(vrai).permissions(), fs::perms::owner_read | fs::perms::owner_write) << c.Nom;
    }
    // The relay link is the second entry in that folder when a row uses it.
    EXPECT_EQ(std::distance(fs::directory_iterator(ailleurs.Chemin()), {}), c.Relais ? 2 : 1)
        << c.Nom << ": no temporary file left behind";
  }
}

// Devices and FIFOs where the file should be: written in place or refused with a message,
// read as an invalid file without waiting; never replaced.
TEST_F(FichierParametresTest, LienVersUnPeripheriqueOuUneBoucle) {
  namespace fs = std::filesystem;
  struct TCas {
    const char* Cible;
    const char* Message;  // of the writing; "" when written
  };
  // /dev/null and /dev/zero accept the bytes and keep none; /dev/full refuses the write and so
  // produces a message.
  const TCas cas[] = {
      {"/dev/null", ""},  // a way to keep nothing
      {"/dev/full", "Erreur fichier. Code : 28 (CFG)."},
      {"/dev/zero", ""},
  };
  for (const TCas& c : cas) {
    fs::remove(FichierParametres);
    fs::create_symlink(c.Cible, FichierParametres);
    WindowPlacement.Longueur = LongueurWindowPlacement;  // reading a device leaves zeros
    std::string message;
    // `!*c.Message` is true for an empty expected message, that is, when writing must succeed.
    EXPECT_EQ(EcrireParametres([&](const std::string& m) { message = m; }), !*c.Message) << c.Cible;
    EXPECT_EQ(message, c.Message) << c.Cible;
    EXPECT_TRUE(fs::is_symlink(FichierParametres)) << c.Cible;
    // The target stays a character device, so it was not replaced by a regular file.
    EXPECT_TRUE(fs::is_character_file(c.Cible)) << c.Cible;
    // Reading must fail without a message: /dev/null gives no bytes and /dev/zero does not give a
    // valid file.
    EXPECT_FALSE(LireParametres([&](const std::string& m) { ADD_FAILURE() << c.Cible << ": " << m; })) << c.Cible;
  }
  fs::remove(FichierParametres);
  // With no writer on the FIFO, this case can finish only if reading does not wait for one.
  ASSERT_EQ(::mkfifo(FichierParametres.c_str(), 0644), 0);
  EXPECT_FALSE(LireParametres([](const std::string& m) { ADD_FAILURE() << m; })) << "FIFO";
  fs::remove(FichierParametres);
  // A link that names itself can never be resolved, so writing fails with a message.
  fs::create_symlink(FichierParametres, FichierParametres);
  WindowPlacement.Longueur = LongueurWindowPlacement;
  std::string message;
  EXPECT_FALSE(EcrireParametres([&](const std::string& m) { message = m; }));
  EXPECT_EQ(message, "Erreur fichier. Code : 40 (CFG).") << "a link to itself";
}

TEST_F(FichierParametresTest, FichierValideGardeCeQueLesDrapeauxSauvent) {
  ReglagesParticuliers();  // saves the criteria and the identify and agreement options only
  ASSERT_TRUE(DecoderParametres(EncoderParametres()));
  InstallerParametres(true, ss1280, false);
  EXPECT_NE(CriteresRecherche, CriteresParDefaut);
  EXPECT_EQ(ParamTestClasser, ParamTestParDefaut(otCl));
  EXPECT_NE(ParamTestIdentifier, ParamTestParDefaut(otId));
  EXPECT_EQ(ParamTestConjuguer, ParamTestParDefaut(otCn));
  EXPECT_NE(ParamTestAccorder, ParamTestParDefaut(otAc));
  // These two come on from the flags set in ReglagesParticuliers.
  EXPECT_TRUE(NouvelleOrthographe);
  EXPECT_TRUE(AfficherCaracteres);
  // dcGlobal is admitted for ss1024 and wider (see ClasseEcran below), so ss1280 keeps it.
  EXPECT_EQ(ParamGeneral.Affichage, dcGlobal);
}

// A kept record with a valid checksum that its exercise cannot run returns to its default.
TEST_F(FichierParametresTest, RecordGardeQuiNeConvientPasRetrouveSonDefaut) {
  // All four records are saved, so each one goes through the check done when the settings are
  // installed.
  ParamGeneral.EnregistrerTestCl = ParamGeneral.EnregistrerTestId = true;
  ParamGeneral.EnregistrerTestCn = ParamGeneral.EnregistrerTestAc = true;
  ParamTestAccorder.OptionPersonne = opOnePers;
  ParamTestConjuguer.Modes |= 1u << ModeInf;
  // The identify record keeps a record that asks for the infinitive, and the classify record keeps
  // one with an empty ModelesChoisis2. By contrast, the agreement record with opOnePers and the
  // conjugate record that includes the infinitive mode both return to their defaults.
  ParamTestIdentifier.Modes = 1u << ModeInf;  // the identify exercise asks the infinitive
  ParamTestClasser.ModelesChoisis2 = {};
  // Copies are taken before decoding, to check below that these two records come back unchanged.
  const TParamTest identifier = ParamTestIdentifier, classer = ParamTestClasser;
  ASSERT_TRUE(DecoderParametres(EncoderParametres()));
  InstallerParametres(true, ss1280, false);
  EXPECT_EQ(ParamTestAccorder, ParamTestParDefaut(otAc));
  EXPECT_EQ(ParamTestConjuguer, ParamTestParDefaut(otCn));
  EXPECT_EQ(ParamTestIdentifier, identifier);
  EXPECT_EQ(ParamTestClasser, classer);
}

TEST_F(FichierParametresTest, FichierInvalideInstalleLesDefautsEtGardeLeReste) {
  ReglagesParticuliers();
  std::string contenu = EncoderParametres();
  // Byte 600 lies in the conjugate record (572 to 691), and the checksum is left as it was, so the
  // decode below fails.
  contenu[600] = static_cast<char>(contenu[600] ^ 1);
  // Only the globals are reset; `contenu` keeps the encoded settings.
  SetUp();
  NouvelleOrthographe = true;
  AfficherCaracteres = true;
  ASSERT_FALSE(DecoderParametres(contenu));
  InstallerParametres(false, ss1280, true);
  // With an invalid file, the criteria and the test records return to their defaults, and the
  // display falls to dcTense.
  EXPECT_EQ(CriteresRecherche, CriteresParDefaut);
  EXPECT_EQ(ParamTestIdentifier, ParamTestParDefaut(otId));
  EXPECT_EQ(ParamGeneral.Affichage, dcTense);
  EXPECT_FALSE(NouvelleOrthographe);
  EXPECT_FALSE(AfficherCaracteres);
  EXPECT_TRUE(ThemeSombre);
  // Kept in memory and written back at closing.
  EXPECT_TRUE(ParamGeneral.RectifOrtho);
  EXPECT_EQ(WindowPlacement.Gauche, 123);
  EXPECT_TRUE(ParamDivers.CaracteresSpeciaux);
}

// Widths up to 640 give ss640, up to 800 give ss800, and up to 1024 give ss1024; wider gives
// ss1280. AffichageAdmis lowers dcGlobal to dcMode on ss800 and to dcTense on ss640, lowers dcMode
// to dcTense on ss640, and keeps dcTense on every class.
TEST(ClasseEcran, LimitesEtAffichageAdmis) {
  struct TCas {
    int Largeur;
    TScreenSize Classe;
    TDisplayConjugation Global, Mode;
  };
  const TCas cas[] = {
      {640, ss640, dcTense, dcTense},  {641, ss800, dcMode, dcMode},     {800, ss800, dcMode, dcMode},
      {801, ss1024, dcGlobal, dcMode}, {1024, ss1024, dcGlobal, dcMode}, {1025, ss1280, dcGlobal, dcMode},
  };
  for (const TCas& c : cas) {
    EXPECT_EQ(ClasseEcran(c.Largeur), c.Classe) << c.Largeur;
    EXPECT_EQ(AffichageAdmis(dcGlobal, c.Classe), c.Global) << c.Largeur;
    EXPECT_EQ(AffichageAdmis(dcMode, c.Classe), c.Mode) << c.Largeur;
    EXPECT_EQ(AffichageAdmis(dcTense, c.Classe), dcTense) << c.Largeur;
  }
}

TEST(PositionSurEcran, LesDeuxBordsSurLEcran) {
  struct TCas {
    int Gauche, Haut;
    bool Deplacer;
  };
  // Both coordinates must lie in 0 to size − 1: (1279, 1023) is accepted, while 1280, 1024 and -1
  // are refused.
  const TCas cas[] = {{0, 0, true},    {1279, 1023, true}, {1280, 0, false},
                      {-1, 10, false}, {10, 1024, false},  {10, -1, false}};
  for (const TCas& c : cas)
    EXPECT_EQ(PositionSurEcran(c.Gauche, c.Haut, 1280, 1024), c.Deplacer) << c.Gauche << "," << c.Haut;
}

TEST(DetecterThemeSombre, TexteClairSurFondSombre) {
  EXPECT_TRUE(DetecterThemeSombre({230, 230, 230}, {30, 30, 30}));
  EXPECT_FALSE(DetecterThemeSombre({0, 0, 0}, {255, 255, 255}));
  // Green weighs most: pure green text on a pure red background is the brighter.
  EXPECT_TRUE(DetecterThemeSombre({0, 255, 0}, {255, 0, 0}));
  // Equal colours do not count as dark, so the text must be strictly brighter than the background.
  EXPECT_FALSE(DetecterThemeSombre({50, 50, 50}, {50, 50, 50}));
}

}  // namespace
