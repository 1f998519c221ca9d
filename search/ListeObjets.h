// A list of texts whose items each carry an object the list owns: clearing or destroying
// the list destroys the objects.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

template <typename T>
class T_StringObjectList {
 public:
  struct TElement {
    std::string Texte;
    T Objet;
  };

  void Ajouter(std::string texte, T objet) { elements_.push_back({std::move(texte), std::move(objet)}); }
  // The object of the first item with that text, or nullptr.
  T* Chercher(std::string_view texte) {
    const auto e =
        std::find_if(elements_.begin(), elements_.end(), [&](const TElement& x) { return x.Texte == texte; });
    return e == elements_.end() ? nullptr : &e->Objet;
  }
  const T* Chercher(std::string_view texte) const {
    const auto e =
        std::find_if(elements_.begin(), elements_.end(), [&](const TElement& x) { return x.Texte == texte; });
    return e == elements_.end() ? nullptr : &e->Objet;
  }
  void Vider() { elements_.clear(); }
  bool EstVide() const { return elements_.empty(); }
  int Count() const { return static_cast<int>(elements_.size()); }
  TElement& operator[](int i) { return elements_[static_cast<std::size_t>(i)]; }
  const TElement& operator[](int i) const { return elements_[static_cast<std::size_t>(i)]; }
  auto begin() const { return elements_.begin(); }
  auto end() const { return elements_.end(); }

 private:
  std::vector<TElement> elements_;
};
