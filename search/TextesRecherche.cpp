// Messages of the search codes and detail lines of the entries.
#include "search/TextesRecherche.h"

#include "base/Libelles.h"
#include "base/Typographie.h"

// crTrouve and any unlisted code take the default branch and return an empty string, with no final
// "." and no TexteAffiche.
std::string MessageRecherche(int code) {
  std::string message;
  switch (code) {
    case crTexteVide:
      message = rsunmot;
      break;
    case crTropDeMots:
      message = rstropdemots;
      break;
    case crAuxiliaireInconnu:
      message = rsunknownaux;
      break;
    case crIntrouvable:
      message = rssearchnotfound;
      // Each point goes on its own line under the heading.
      for (std::string_view point : PointsAVerifier) message += "\n" + std::string(point);
      break;
    case crConfusionAuxiliaire:
      message = rsconfusionaux;
      break;
    case crPremierMotAvoir:
      message = rsavoircnjts;
      break;
    case crDeuxiemeMotEte:
      message = rsetreparpas;
      break;
    default:
      return message;
  }
  // The "." comes after the last point for crIntrouvable.
  return TexteAffiche(message + ".");
}

std::string MessageRechercheCourt(int code) {
  // Only crIntrouvable differs from MessageRecherche: one line, no points to check.
  return code == crIntrouvable ? TexteAffiche(std::string(rssearchnotfoundcourt) + ".") : MessageRecherche(code);
}

std::string LigneDetail(const TInfoDesinence& entree) {
  const TLibelleModeTemps& libelles = LibellesModeTemps[entree.Temps];
  std::string ligne = EntetesVoix[entree.Voix] + " " + libelles.Mode + " " + libelles.Temps;
  // Personal tenses name the person, participle cells 0 to 3 name gender and number, and every
  // other entry, the compound cell 5 among them, gets no suffix.
  if (EstTempsPersonnel(entree.Temps)) {
    ligne += " à la " + TextePersonne(entree.Personne);
  } else if (entree.Temps == TpParPas && entree.Personne < 4) {
    // Cells 0..3: masculine and feminine singular, then plural.
    const int genre = entree.Personne % 2, nombre = entree.Personne / 2;
    // For Personne 3, genre is 3 % 2 = 1 and nombre is 3 / 2 = 1, which selects the feminine
    // plural.
    ligne += " au " + LibellesGenres[genre] + "-" + LibellesNombres[nombre];
  }
  return TexteAffiche(ligne);
}
