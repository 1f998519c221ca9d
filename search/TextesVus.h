// The texts a pass of candidate generation has already handled, so that each is handled
// once: a handful per word, kept one after the other and told apart by their length and
// last bytes first (they share the beginning of the word).
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

class TTextesVus {
 public:
  // Adds the text; false when it was there already.
  bool Ajouter(std::string_view texte) {
    const std::uint64_t empreinte = Empreinte(texte);
    for (const TEntree& e : entrees_)
      if (e.Empreinte == empreinte && std::string_view(textes_).substr(e.Debut, e.Taille) == texte) return false;
    entrees_.push_back(
        {empreinte, static_cast<std::uint32_t>(textes_.size()), static_cast<std::uint32_t>(texte.size())});
    textes_.append(texte);
    return true;
  }
  void Vider() {
    entrees_.clear();
    textes_.clear();
  }

 private:
  struct TEntree {
    std::uint64_t Empreinte;
    std::uint32_t Debut, Taille;
  };

  static std::uint64_t Empreinte(std::string_view texte) {
    std::uint32_t fin = 0;
    if (texte.size() >= sizeof fin)
      std::memcpy(&fin, texte.data() + texte.size() - sizeof fin, sizeof fin);
    else
      for (char c : texte) fin = fin << 8 | static_cast<unsigned char>(c);
    return std::uint64_t{texte.size()} << 32 | fin;
  }

  std::vector<TEntree> entrees_;
  std::string textes_;
};
