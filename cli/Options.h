// Reading of the --name=value options of tarnel-cli, with French messages on bad input.
#pragma once

#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

template <typename T>
using TValeursOption = std::vector<std::pair<std::string_view, T>>;

class TLecteurOptions {
 public:
  explicit TLecteurOptions(std::string commande) : commande_(std::move(commande)) {}

  // True when `argument` is the option `nom`; an unknown value is reported and remembered.
  template <typename T, typename Cible>
  bool Valeur(const std::string& argument, std::string_view nom, const TValeursOption<T>& valeurs, Cible& cible) {
    const std::string prefixe = std::string(nom) + "=";
    if (!argument.starts_with(prefixe)) return false;
    const std::string_view valeur = std::string_view(argument).substr(prefixe.size());
    for (const auto& [texte, v] : valeurs)
      if (texte == valeur) {
        cible = v;
        return true;
      }
    std::string attendu;
    for (const auto& [texte, v] : valeurs) attendu += (attendu.empty() ? "" : ", ") + std::string(texte);
    Signaler("valeur inconnue « " + std::string(valeur) + " » pour " + std::string(nom) + " (attendu : " + attendu +
             ")");
    return true;
  }

  bool Drapeau(const std::string& argument, std::string_view nom, bool& cible) {
    if (argument != nom) return false;
    cible = true;
    return true;
  }

  static bool EstOption(const std::string& argument) { return argument.starts_with("--"); }

  int OptionInconnue(const std::string& argument) {
    Signaler("option inconnue « " + argument + " »");
    return 2;
  }

  bool EnErreur() const { return erreur_; }

 private:
  void Signaler(const std::string& message) {
    std::cerr << "tarnel-cli " << commande_ << " : " << message << "\n";
    erreur_ = true;
  }

  std::string commande_;
  bool erreur_ = false;
};
