// The exact-spelling index of the lexicon: every length the hash reads differently, the
// first index of a repeated text, and misses that differ by one byte or by length.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lexicon/IndexExact.h"

TEST(IndexExact, TextesDeToutesLongueurs) {
  std::vector<std::string> textes;
  for (std::size_t n = 0; n <= 20; ++n) textes.push_back(std::string("abcdéfghijklmnopqrstu").substr(0, n));
  TIndexExact index;
  index.Reserver(textes.size() + 1);
  for (std::size_t i = 0; i < textes.size(); ++i) index.Ajouter(textes[i], static_cast<int>(i));
  const std::string repete = textes[5];
  index.Ajouter(repete, 99);  // a repeated text keeps its first index
  for (std::size_t i = 0; i < textes.size(); ++i) {
    EXPECT_EQ(index.Chercher(textes[i]), static_cast<int>(i)) << textes[i];
    for (std::size_t octet = 0; octet < textes[i].size(); ++octet) {
      std::string autre = textes[i];
      autre[octet] = 'z';
      EXPECT_EQ(index.Chercher(autre), -1) << autre;
    }
    EXPECT_EQ(index.Chercher(textes[i] + "v"), -1);
  }
}

TEST(IndexExact, VideOuNonDimensionne) {
  TIndexExact index;
  EXPECT_EQ(index.Chercher("aimer"), -1);
  index.Reserver(1);
  index.Ajouter("aimer", 3);
  EXPECT_EQ(index.Chercher("aimer"), 3);
  index.Vider();
  EXPECT_EQ(index.Chercher("aimer"), -1);
}
