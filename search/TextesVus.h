// The texts a pass of candidate generation has already handled, so that each is handled
// once: a few dozen per word, kept one after the other and found again through a small open
// table keyed by their length and last bytes (they share the beginning of the word).
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

class TTextesVus {
 public:
  TTextesVus() : cases_(TailleInitiale) {}

  // Adds the text; false when it was there already.
  bool Ajouter(std::string_view texte) {
    const std::uint64_t empreinte = Empreinte(texte);
    std::size_t i = Case(empreinte);
    for (; cases_[i] != 0; i = (i + 1) & (cases_.size() - 1)) {
      const TEntree& e = entrees_[cases_[i] - 1];
      if (e.Empreinte == empreinte && std::string_view(textes_).substr(e.Debut, e.Taille) == texte) return false;
    }
    entrees_.push_back(
        {empreinte, static_cast<std::uint32_t>(textes_.size()), static_cast<std::uint32_t>(texte.size())});
    textes_.append(texte);
    cases_[i] = static_cast<std::uint32_t>(entrees_.size());
    if (2 * entrees_.size() > cases_.size()) Agrandir();
    return true;
  }
  void Vider() {
    // Only the slots of the entries are emptied: a pass holds far fewer than the table.
    for (const TEntree& e : entrees_) {
      std::size_t i = Case(e.Empreinte);
      while (cases_[i] == 0 || entrees_[cases_[i] - 1].Empreinte != e.Empreinte) i = (i + 1) & (cases_.size() - 1);
      cases_[i] = 0;
    }
    entrees_.clear();
    textes_.clear();
  }

 private:
  struct TEntree {
    std::uint64_t Empreinte;
    std::uint32_t Debut, Taille;
  };
  static constexpr std::size_t TailleInitiale = 64;

  static std::uint64_t Empreinte(std::string_view texte) {
    std::uint32_t fin = 0;
    if (texte.size() >= sizeof fin)
      std::memcpy(&fin, texte.data() + texte.size() - sizeof fin, sizeof fin);
    else
      for (char c : texte) fin = fin << 8 | static_cast<unsigned char>(c);
    return std::uint64_t{texte.size()} << 32 | fin;
  }
  std::size_t Case(std::uint64_t empreinte) const {
    return static_cast<std::size_t>((empreinte * 0x9E3779B97F4A7C15u) >> 40) & (cases_.size() - 1);
  }
  void Agrandir() {
    cases_.assign(cases_.size() * 2, 0);
    for (std::size_t n = 0; n < entrees_.size(); ++n) {
      std::size_t i = Case(entrees_[n].Empreinte);
      while (cases_[i] != 0) i = (i + 1) & (cases_.size() - 1);
      cases_[i] = static_cast<std::uint32_t>(n + 1);
    }
  }

  std::vector<TEntree> entrees_;
  std::string textes_;
  std::vector<std::uint32_t> cases_;  // 1 + an index in entrees_; 0 for an empty slot
};
