// The index of the lexicon's infinitives by exact spelling. The reverse conjugation asks it
// for every infinitive it proposes, and most proposals miss: an open table whose slots keep
// a part of each text's hash answers most misses at the first empty slot, without reading a
// text or calling a library hash.
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

class TIndexExact {
 public:
  void Vider() {
    cases_.clear();
    textes_.clear();
    masque_ = 0;
  }
  // Sizes the table for `nombre` texts; must come before the first Ajouter.
  void Reserver(std::size_t nombre) {
    std::size_t taille = 16;
    while (taille < 2 * nombre) taille *= 2;  // at most half full: short probes
    cases_.assign(taille, TCase{});
    masque_ = taille - 1;
  }
  // Keeps the first index given for a text; the text must outlive the index.
  void Ajouter(std::string_view texte, int index) {
    const std::uint64_t h = Hacher(texte);
    for (std::size_t i = h & masque_;; i = (i + 1) & masque_) {
      TCase& c = cases_[i];
      if (c.Rang == 0) {
        textes_.push_back(texte);
        c = {Empreinte(h), static_cast<std::uint32_t>(textes_.size()), index};
        return;
      }
      if (c.Empreinte == Empreinte(h) && textes_[c.Rang - 1] == texte) return;
    }
  }
  // The index of the text, or -1.
  int Chercher(std::string_view texte) const {
    if (cases_.empty()) return -1;
    const std::uint64_t h = Hacher(texte);
    for (std::size_t i = h & masque_;; i = (i + 1) & masque_) {
      const TCase& c = cases_[i];
      if (c.Rang == 0) return -1;
      if (c.Empreinte == Empreinte(h) && textes_[c.Rang - 1] == texte) return c.Index;
    }
  }

 private:
  struct TCase {
    std::uint32_t Empreinte = 0;
    std::uint32_t Rang = 0;  // 1 + the text's place in textes_; 0 for an empty slot
    int Index = -1;
  };

  static std::uint32_t Empreinte(std::uint64_t h) { return static_cast<std::uint32_t>(h >> 32); }

  static std::uint64_t Lire8(const char* p) {
    std::uint64_t m;
    std::memcpy(&m, p, 8);
    return m;
  }
  static std::uint64_t Lire4(const char* p) {
    std::uint32_t m;
    std::memcpy(&m, p, 4);
    return m;
  }
  static std::uint64_t Melanger(std::uint64_t h, std::uint64_t m) {
    h = (h ^ m) * 0xBF58476D1CE4E5B9u;
    return h ^ (h >> 31);
  }
  // Eight bytes at a time; the last zero to seven bytes read as two overlapping words (or
  // three bytes) so that no read goes past the text.
  static std::uint64_t Hacher(std::string_view texte) {
    const char* p = texte.data();
    std::size_t n = texte.size();
    std::uint64_t h = (n + 1) * 0x9E3779B97F4A7C15u;
    for (; n >= 8; n -= 8, p += 8) h = Melanger(h, Lire8(p));
    if (n >= 4)
      h = Melanger(h, Lire4(p) << 32 | Lire4(p + n - 4));
    else if (n > 0)
      h = Melanger(h, std::uint64_t{static_cast<unsigned char>(p[0])} << 16 |
                          std::uint64_t{static_cast<unsigned char>(p[n / 2])} << 8 |
                          static_cast<unsigned char>(p[n - 1]));
    return h * 0x94D049BB133111EBu;
  }

  std::vector<TCase> cases_;
  std::vector<std::string_view> textes_;
  std::size_t masque_ = 0;
};
