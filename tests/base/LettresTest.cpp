// Letter classes and the accent codes of pattern search.
#include <gtest/gtest.h>

#include "base/Lettres.h"

TEST(Lettres, ReplierAccents) {
  EXPECT_EQ(ReplierAccents("élève"), "2l3ve");
  // The twelve accented letters fold to the consecutive bytes '0' through ';' in the order â ç é è
  // ê ë î ï ô ö û ü.
  EXPECT_EQ(ReplierAccents("âçéèêëîïôöûü"), "0123456789:;");
  EXPECT_EQ(ReplierAccents("àÿñ"), "àÿñ");  // not among the twelve
  // Every entry must be a two-byte letter whose lead byte is 0xC3 and whose second byte is its
  // Octet2. Its one-byte code must fold back to its Base letter.
  for (const TAccentCode& a : AccentsCodes) {
    EXPECT_EQ(static_cast<unsigned char>(a.Lettre[0]), 0xC3);
    EXPECT_EQ(static_cast<unsigned char>(a.Lettre[1]), a.Octet2);
    EXPECT_EQ(ReplierAccent(a.Code[0]), a.Base);
  }
  // '3' is the code of è, so it folds to e. A byte that is no code comes back unchanged.
  EXPECT_EQ(ReplierAccent('3'), 'e');
  EXPECT_EQ(ReplierAccent('x'), 'x');
}

TEST(Lettres, ReplierAccentsCoupeA255Octets) {
  // 254 'a's plus the two bytes of é make 256 bytes. Only the 254 'a's survive, so the 255-byte
  // cut drops the whole letter rather than keeping its lead byte.
  const std::string texte = std::string(254, 'a') + "é";  // é straddles byte 255
  EXPECT_EQ(ReplierAccents(texte), std::string(254, 'a'));
}

TEST(Lettres, Claviers) {
  // The verb keyboard takes ÿ and the apostrophe but not uppercase letters or digits. A key of two
  // characters is refused on any keyboard.
  EXPECT_TRUE(ToucheAutorisee("ÿ", ClavierVerbe));
  EXPECT_TRUE(ToucheAutorisee("'", ClavierVerbe));
  EXPECT_FALSE(ToucheAutorisee("A", ClavierVerbe));
  EXPECT_FALSE(ToucheAutorisee("1", ClavierVerbe));
  EXPECT_TRUE(ToucheAutorisee("°", ClavierTemps));
  EXPECT_FALSE(ToucheAutorisee("è", ClavierMode));
  EXPECT_TRUE(ToucheAutorisee("\b", ClavierPronom));
  EXPECT_FALSE(ToucheAutorisee("ab", ClavierVerbe));
}

TEST(Lettres, ContientLettreDe) {
  // The result is true as soon as one byte of the text is in the set: "aie" has no consonant,
  // while "eau x" has x.
  const TSetCar consonnes = EnsembleOctets(Consonnes);
  EXPECT_TRUE(ContientLettreDe("oui!", EnsembleOctets("!?")));
  EXPECT_FALSE(ContientLettreDe("aie", consonnes));
  EXPECT_TRUE(ContientLettreDe("eau x", consonnes));
}
