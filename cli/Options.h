// Reading of the --name=value options of tarnel-cli, with French messages on bad input.
#pragma once

#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Texte.h"
#include "cli/Commandes.h"

template <typename T>
using TValeursOption = std::vector<std::pair<std::string_view, T>>;

class TLecteurOptions {
 public:
  explicit TLecteurOptions(std::string commande) : commande_(std::move(commande)) {}

  // True when `argument` is the option `nom`; an unknown value is reported and remembered.
  template <typename T, typename Cible>
  bool Valeur(const std::string& argument, std::string_view nom, const TValeursOption<T>& valeurs, Cible& cible) {
    std::string_view valeur;
    if (!EstOptionNommee(argument, nom, valeur)) return false;
    if (const T* v = Trouver(valeurs, valeur))
      cible = *v;
    else
      SignalerValeur(nom, valeur, valeurs);
    return true;
  }

  // True when `argument` is the option `nom`: its comma-separated values or-ed together
  // into `cible` (an empty value gives none); an unknown one is reported and remembered.
  template <typename T>
  bool Liste(const std::string& argument, std::string_view nom, const TValeursOption<T>& valeurs, T& cible) {
    std::string_view liste;
    if (!EstOptionNommee(argument, nom, liste)) return false;
    cible = T{};
    if (liste.empty()) return true;
    for (;;) {
      const std::size_t virgule = liste.find(',');
      const std::string_view valeur = liste.substr(0, virgule);
      const T* v = Trouver(valeurs, valeur);
      if (!v) {
        SignalerValeur(nom, valeur, valeurs);
        return true;
      }
      cible |= *v;
      if (virgule == std::string_view::npos) return true;
      liste.remove_prefix(virgule + 1);
    }
  }

  // True when `argument` is the option `nom`; its value, as it stands, goes into `cible`.
  bool Texte(const std::string& argument, std::string_view nom, std::string& cible) {
    std::string_view valeur;
    if (!EstOptionNommee(argument, nom, valeur)) return false;
    cible = valeur;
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
  static bool EstOptionNommee(const std::string& argument, std::string_view nom, std::string_view& valeur) {
    if (!argument.starts_with(nom) || argument.size() <= nom.size() || argument[nom.size()] != '=') return false;
    valeur = std::string_view(argument).substr(nom.size() + 1);
    return true;
  }

  template <typename T>
  static const T* Trouver(const TValeursOption<T>& valeurs, std::string_view valeur) {
    for (const auto& [texte, v] : valeurs)
      if (texte == valeur) return &v;
    return nullptr;
  }

  template <typename T>
  void SignalerValeur(std::string_view nom, std::string_view valeur, const TValeursOption<T>& valeurs) {
    std::string attendu;
    for (const auto& [texte, v] : valeurs) attendu += (attendu.empty() ? "" : ", ") + std::string(texte);
    Signaler("valeur inconnue « " + std::string(valeur) + " » pour " + std::string(nom) + " (attendu : " + attendu +
             ")");
  }

  void Signaler(const std::string& message) {
    std::cerr << MessageEnLigne("tarnel-cli " + commande_ + " : " + SansControles(message)) << "\n";
    erreur_ = true;
  }

  std::string commande_;
  bool erreur_ = false;
};
