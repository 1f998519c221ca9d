// What the reverse lookup shows: the message of each search code, the detail line of an
// entry and the colour of its voice.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "base/Couleur.h"
#include "search/RechercheInfinitif.h"

inline constexpr std::string_view rsunmot = "Vous devez entrer au moins un mot";
inline constexpr std::string_view rstropdemots = "Il y a trop de mots. Vous devez entrer un, deux ou trois mots";
inline constexpr std::string_view rsunknownaux = "Auxiliaire inconnu ou confusion sur le temps";
inline constexpr std::string_view rssearchnotfound = "Recherche infructueuse. Vérifiez ces points:";
inline constexpr std::string_view rssearchnotfoundcourt = "Recherche infructueuse";
// The points to check after a search without result, one a line.
inline constexpr std::array<std::string_view, 8> PointsAVerifier = {
    "  - rectifications de l'orthographe de 1990",       // mess12
    "  - accent grave, aigu ou circonflexe",             // mess13
    "  - tréma",                                         // mess14
    "  - lettre double",                                 // mess15
    "  - confusion c/ç/qu  ou  g/ge/j",                  // mess16
    "  - accord en genre ou nombre du participe passé",  // mess17
    "  - auxiliaire être ou avoir",                      // mess18
    "  - verbe défectif",                                // mess19
};
inline constexpr std::string_view rsconfusionaux =
    "Confusion entre les auxiliaires être et avoir ou accord erroné du participe passé";
inline constexpr std::string_view rsavoircnjts =
    "À la voix passive et aux temps composés le 1er mot est le verbe avoir conjugué aux temps simples";
inline constexpr std::string_view rsetreparpas =
    "À la voix passive et aux temps composés le 2e mot est le participe passé du verbe être";

// The text shown for a code other than crTrouve, with its final "." (line feeds separate
// the points to check of crIntrouvable); empty for crTrouve.
std::string MessageRecherche(int code);

// The same on one line, for batches of words: the points to check left out.
std::string MessageRechercheCourt(int code);

// "Actif : Indicatif Présent à la 1re personne du singulier".
std::string LigneDetail(const TInfoDesinence& entree);

// The background of the details, by the voice of the entry shown last: green, blue and red
// as light tints, so that the black text keeps a contrast above 4.5:1.
inline constexpr std::array<TCouleurRvb, 3> CouleursVoix = {{{191, 223, 191}, {191, 191, 255}, {255, 191, 191}}};
