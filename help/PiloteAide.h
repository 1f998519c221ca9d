// What the program and its help viewer say to each other. The program starts the viewer
// with "--pilote" and the address of a page ("…/tarnel.chm::/Consulter.htm"), then writes
// one command a line on the viewer's standard input; the end of that input closes the
// viewer, so that it never outlives the program.
#pragma once

#include <string>
#include <string_view>

inline constexpr std::string_view OptionPilote = "--pilote";
inline constexpr std::string_view OptionRecherche = "--recherche";

// "fichier.chm::/Page.htm" → the file and "/Page.htm"; "fichier.chm" → the file and an
// empty page (the viewer's default page).
struct TAdresseAide {
  std::string Fichier;
  std::string Page;
  bool operator==(const TAdresseAide&) const = default;
};
TAdresseAide LireAdresseAide(std::string_view adresse);
std::string AdresseAide(std::string_view fichier, std::string_view page);

enum class TOrdreLecteur { Afficher, Rechercher, Fermer, Inconnu };
struct TCommandeLecteur {
  TOrdreLecteur Ordre = TOrdreLecteur::Inconnu;
  std::string Page;  // Afficher: "/Consulter.htm"
  bool operator==(const TCommandeLecteur&) const = default;
};
// One line of the viewer's input, without its line feed: "afficher /Page.htm", "rechercher",
// "fermer"; anything else is Inconnu and ignored.
TCommandeLecteur LireCommandeLecteur(std::string_view ligne);
// The lines the program writes, line feed included.
std::string CommandeAfficher(std::string_view page);
std::string CommandeRechercher();
std::string CommandeFermer();
