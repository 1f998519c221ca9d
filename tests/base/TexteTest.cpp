// Text primitives: blank compaction, fields, and the character-versus-byte cuts.
#include <gtest/gtest.h>

#include <cstdint>

#include "base/Texte.h"

TEST(Texte, CompacterForme) {
  struct Cas {
    const char* forme;
    const char* attendu;
  };
  // Runs of blanks become one blank, and leading and trailing blanks go. A blank before a hyphen
  // goes, so " aime -je " becomes "aime-je", but the blank after an apostrophe stays.
  const Cas cas[] = {
      {"je    me   lave", "je me lave"},
      {"  aime    -je  ", "aime-je"},
      {"qu' il    lave", "qu' il lave"},
      {"j'  aime", "j' aime"},
      {"nous  -nous", "nous-nous"},
      {"      ", ""},
      {"va-t-il", "va-t-il"},
  };
  for (const Cas& c : cas) EXPECT_EQ(CompacterForme(c.forme), c.attendu) << "« " << c.forme << " »";
}

// The word-at-a-time compaction against the rule applied one character at a time, on texts
// whose blanks fall at every offset of the eight-byte words.
TEST(Texte, CompacterFormeCommeLaRegle) {
  // This is the reference rule: trim, then drop each blank that is followed by another blank or a
  // hyphen. A trailing blank is never reached by the rule because Rogner has already removed it.
  const auto regle = [](std::string s) {
    s = Rogner(s);
    std::string r;
    for (std::size_t i = 0; i < s.size(); ++i)
      if (!(s[i] == ' ' && i + 1 < s.size() && (s[i + 1] == ' ' || s[i + 1] == '-'))) r += s[i];
    return r;
  };
  // The letters are picked byte by byte and é is two bytes, so the texts also hold lone halves of
  // é next to blanks and hyphens.
  const std::string lettres = "ab -é";
  std::uint32_t graine = 12345;
  for (int essai = 0; essai < 20000; ++essai) {
    std::string texte;
    // A fixed-seed linear congruential generator makes the same 20000 texts, each 0 to 39 bytes
    // long, on every run. Its upper bits are used because the low bits of such a generator cycle
    // quickly.
    graine = graine * 1103515245 + 12345;
    const std::size_t longueur = (graine >> 16) % 40;
    for (std::size_t i = 0; i < longueur; ++i) {
      graine = graine * 1103515245 + 12345;
      texte += lettres[(graine >> 16) % lettres.size()];
    }
    ASSERT_EQ(CompacterForme(texte), regle(texte)) << "« " << texte << " »";
  }
}

TEST(Texte, SansDoublesEspaces) {
  EXPECT_EQ(SansDoublesEspaces("  se    laver  "), "se laver");
  EXPECT_EQ(SansDoublesEspaces("a -  b"), "a - b");
  // A text made only of blanks compacts to empty.
  EXPECT_EQ(SansDoublesEspaces("   "), "");
}

TEST(Texte, Champs) {
  EXPECT_EQ(NombreChamps("a;b;c", ';'), 3);
  // An empty text still counts as one field.
  EXPECT_EQ(NombreChamps("", ';'), 1);
  struct Cas {
    const char* texte;
    int n;
    const char* attendu;
  };
  // Fields are numbered from 1. Field 0, a field past the last one, or the empty field after a
  // trailing ';' all give an empty result.
  const Cas cas[] = {{"a;b;c", 2, "b"}, {"a;b;c", 4, ""}, {"a;b;c", 0, ""},
                     {"a;b;c", 3, "c"}, {"0;1;", 3, ""},  {"élan;été", 2, "été"}};
  for (const Cas& c : cas) EXPECT_EQ(ExtraireChamp(c.texte, c.n, ';'), c.attendu) << c.texte << " " << c.n;
  EXPECT_TRUE(ContientCaractere("é", "élève"));
  EXPECT_FALSE(ContientCaractere("è", "élan"));
  EXPECT_TRUE(ContientTexte(" (se)", "laver (se)"));
  // Every ';' is counted, including the two that make the empty field.
  EXPECT_EQ(CompterCaractere("a;b;;c", ';'), 3);
}

TEST(Texte, Formater) {
  EXPECT_EQ(Formater("Erreur (%d) sur fichiers.", {"1000"}), "Erreur (1000) sur fichiers.");
  EXPECT_EQ(Formater("Vous devez choisir au moins %s %s.", {"deux", "groupes"}),
            "Vous devez choisir au moins deux groupes.");
  // With no values, placeholders stay as written and a lone % is kept.
  EXPECT_EQ(Formater("100 % sûr %d", {}), "100 % sûr %d");
}

TEST(Texte, FinitParEMuet) {
  struct Cas {
    const char* texte;
    bool attendu;
  };
  // A lone "e" is not a mute e ending, but "es" is. An ending in é or in -ent is not.
  const Cas cas[] = {{"aime", true},  {"aimes", true},   {"e", false}, {"es", true},
                     {"aimé", false}, {"aiment", false}, {"", false}};
  for (const Cas& c : cas) EXPECT_EQ(FinitParEMuet(c.texte), c.attendu) << c.texte;
}

TEST(Texte, EnMajuscules) {
  EXPECT_EQ(EnMajuscules("élève"), "ÉLÈVE");
  // Accented letters, ç and the ligature œ are uppercased too, not only ASCII letters.
  EXPECT_EQ(EnMajuscules("ça brûle, œuvre, haïr"), "ÇA BRÛLE, ŒUVRE, HAÏR");
}

TEST(Texte, CoupesEnCaracteres) {
  // These functions count characters, not bytes: ï is one character of haïr. Cutting more
  // characters than the text has gives an empty result.
  EXPECT_EQ(SansFin("haïr", 2), "ha");
  EXPECT_EQ(SansFin("haïr", 10), "");
  EXPECT_EQ(SansFinPlus("céder", 2, "ons"), "cédons");
  EXPECT_EQ(RemplacerCaractere("céd", 2, "è"), "cèd");
  EXPECT_EQ(RemplacerCaractere("lev", 2, "è"), "lèv");
  // Position 4 is past the end of lev, so the text comes back unchanged.
  EXPECT_EQ(RemplacerCaractere("lev", 4, "è"), "lev");
  EXPECT_EQ(PositionDepuisFin("sèvr", 2), 2u);
  EXPECT_TRUE(CaractereEgal("haïr", 3, "ï"));
  EXPECT_FALSE(CaractereEgal("haïr", 5, "r"));
  // The result is 0 for surseoir, whose ending is "eoir", and 1 for sursoir.
  EXPECT_EQ(FinitPar("soir", "surseoir"), 0);
  EXPECT_EQ(FinitPar("soir", "sursoir"), 1);
  // The apostrophe and the two-byte ï each count as one character, which makes nine.
  EXPECT_EQ(NombreCaracteres("entr'ouïr"), 9u);
  EXPECT_EQ(DernierCaractere("haï"), "ï");
}

// Counted from either end, the characters are those Caractere numbers from the start, stray
// continuation bytes included.
TEST(Texte, CaracteresDepuisLesDeuxBouts) {
  EXPECT_EQ(CaractereDepuisFin("sèvr", 3), "è");
  EXPECT_EQ(CaractereDepuisFin("sèvr", 5), "");
  const std::string_view textes[] = {"", "a", "è", "sèvr", "entr'ouïr", "\x80\x80", "\xA9sèv", "s\xA9v", "aé\xA9"};
  for (std::string_view s : textes) {
    const std::size_t n = NombreCaracteres(s);
    EXPECT_EQ(PremierCaractere(s), Caractere(s, 1)) << "« " << s << " »";
    // k runs two past the count, so positions beyond the start must give an empty result just as
    // they do from the start.
    for (std::size_t k = 1; k <= n + 2; ++k)
      EXPECT_EQ(CaractereDepuisFin(s, k), k <= n ? Caractere(s, n + 1 - k) : "") << "« " << s << " », " << k;
  }
}

// Asking for 3 back from a two-character text ends the process with status 100 instead of
// returning a position. EXPECT_EXIT runs the call in a child process.
TEST(TexteMort, PositionNegative) { EXPECT_EXIT(PositionDepuisFin("ïr", 3), testing::ExitedWithCode(100), ""); }

TEST(Texte, CoupesEnOctetsSansCouperUneLettre) {
  struct Cas {
    const char* texte;
    std::size_t n;
    const char* attendu;
  };
  // naître is n a î(2 bytes) t r e: 4 bytes from the end falls inside î.
  const Cas cas[] = {{"naître", 4, "na"},    {"naître", 3, "naî"}, {"conquérir", 5, "conqu"},
                     {"mouvoir", 3, "mouv"}, {"ab", 3, "ab"},      {"é", 1, ""}};
  // Removing more bytes than the text has returns the text unchanged. Removing the single byte
  // count 1 from é lands inside the letter and gives an empty result.
  for (const Cas& c : cas) EXPECT_EQ(SansFinOctets(c.texte, c.n), c.attendu) << c.texte << " " << c.n;
  EXPECT_EQ(SansFinOctetsPlus("naître", 4, "qu"), "naqu");
  // Gauche and Droite take byte counts and drop any letter they would split. One byte of été is
  // half of é, so the result is empty, while three bytes keep "ét".
  EXPECT_EQ(Gauche("été", 1), "");
  EXPECT_EQ(Gauche("été", 3), "ét");
  EXPECT_EQ(Gauche("abc", 9), "abc");
  EXPECT_EQ(Droite("été", 1), "");
  EXPECT_EQ(Droite("été", 2), "é");
  EXPECT_EQ(Droite("abc", 2), "bc");
  EXPECT_EQ(CouperOctets("aé", 2), "a");
  // A trailing lead byte, or a three-byte sequence missing its last byte, is removed. A complete é
  // is kept.
  EXPECT_EQ(SansSequenceIncomplete("ab\xC3"), "ab");
  EXPECT_EQ(SansSequenceIncomplete("abé"), "abé");
  EXPECT_EQ(SansSequenceIncomplete("a\xE2\x82"), "a");
}

// An empty text and well-formed sequences of two, three and four bytes are all valid.
TEST(Texte, Utf8Valide) {
  for (const char* valide : {"", "aimer", "haïr", "manœuvrer", "\xF0\x9F\x98\x80", "\xEF\xBF\xBD"})
    EXPECT_TRUE(EstUtf8Valide(valide)) << valide;
  // A stray continuation, a lone lead byte, an overlong "/", a surrogate, past U+10FFFF, 0xFF.
  for (const char* invalide : {"\x80", "a\xC3", "\xC3(er", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80",
                               "a\xFF"
                               "b"})
    EXPECT_FALSE(EstUtf8Valide(invalide)) << invalide;
}

TEST(Texte, ControlesEchappes) {
  struct Cas {
    const char* texte;
    const char* echappe;
  };
  // Each control or invalid byte becomes \xHH in uppercase hex. Apostrophes, accented letters,
  // ligatures, and valid bytes after an invalid one are all left as they are.
  const Cas cas[] = {
      {"aimer", "aimer"},
      {"s'en aller", "s'en aller"},
      {"haïr œuvrer", "haïr œuvrer"},
      {"\x1B[2Jeffacer", "\\x1B[2Jeffacer"},
      {"a\tb\rc\x7F", "a\\x09b\\x0Dc\\x7F"},
      {"\xC2\x9B"
       "31m",
       "\\xC2\\x9B31m"},  // the C1 control CSI, as UTF-8
      {"\xC3(er", "\\xC3(er"},
      {"a\xE2\x82", "a\\xE2\\x82"},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(SansControles(c.texte), c.echappe) << c.echappe;
    // The detector must report exactly the texts that SansControles changes.
    EXPECT_EQ(ContientControleOuOctetInvalide(c.texte), std::string(c.texte) != c.echappe) << c.echappe;
  }
}
