// What the program and its help viewer say to each other.
#include "help/PiloteAide.h"

namespace {

constexpr std::string_view Separateur = "::";
constexpr std::string_view MotAfficher = "afficher ";
constexpr std::string_view MotRechercher = "rechercher";
constexpr std::string_view MotFermer = "fermer";

}  // namespace

TAdresseAide LireAdresseAide(std::string_view adresse) {
  // The last "::" splits, so "a::b.chm::/P.htm" gives the file "a::b.chm" and the page "/P.htm".
  const std::size_t separateur = adresse.rfind(Separateur);
  if (separateur == std::string_view::npos) return {std::string(adresse), {}};
  std::string page(adresse.substr(separateur + Separateur.size()));
  // A page without its slash gets one: "x.chm::Page.htm" gives "/Page.htm". "x.chm::" gives an
  // empty page.
  if (!page.empty() && page.front() != '/') page.insert(page.begin(), '/');
  return {std::string(adresse.substr(0, separateur)), page};
}

std::string AdresseAide(std::string_view fichier, std::string_view page) {
  std::string adresse(fichier);
  if (page.empty()) return adresse;
  adresse.append(Separateur);
  if (page.front() != '/') adresse += '/';
  return adresse.append(page);
}

TCommandeLecteur LireCommandeLecteur(std::string_view ligne) {
  // Drops a carriage return, so a line ended by CR LF still matches a command.
  if (!ligne.empty() && ligne.back() == '\r') ligne.remove_suffix(1);
  // The length test rejects a bare "afficher " and makes the page non-empty, so reading its first
  // character is valid.
  if (ligne.starts_with(MotAfficher) && ligne.size() > MotAfficher.size()) {
    std::string page(ligne.substr(MotAfficher.size()));
    if (page.front() != '/') page.insert(page.begin(), '/');
    return {TOrdreLecteur::Afficher, page};
  }
  if (ligne == MotRechercher) return {TOrdreLecteur::Rechercher, {}};
  if (ligne == MotFermer) return {TOrdreLecteur::Fermer, {}};
  return {};
}

std::string CommandeAfficher(std::string_view page) {
  std::string ligne(MotAfficher);
  // An empty page is written "afficher /", which LireCommandeLecteur reads back as the page "/".
  if (page.empty() || page.front() != '/') ligne += '/';
  // A line feed inside the page would start another command.
  for (char c : page) ligne += c == '\n' || c == '\r' ? ' ' : c;
  return ligne + '\n';
}
std::string CommandeRechercher() { return std::string(MotRechercher) + '\n'; }
std::string CommandeFermer() { return std::string(MotFermer) + '\n'; }
