// tarnel-cli rechercher: the infinitives, tenses, persons and voices of each form given
// (or of each line read), as TSV for scripts or as the detail lines of the lookup window.
#include <iostream>

#include "base/Libelles.h"
#include "base/Orthographe.h"
#include "base/Typographie.h"
#include "cli/Commandes.h"
#include "cli/Options.h"
#include "cli/Sortie.h"
#include "search/RechercheInfinitif.h"
#include "search/TextesRecherche.h"

namespace {

const TValeursOption<bool> FormatsTexte = {{"tsv", false}, {"texte", true}};
const std::array<std::string_view, 3> NomsVoix = {"active", "passive", "pronominale"};

// One line per entry: form, infinitive as listed, voice, tense, cell.
void EcrireTsv(const std::string& forme, TSortie& sortie) {
  for (const auto& [infinitif, resultat] : ListeResultats)
    for (const TInfoDesinence& e : resultat.Desinences) {
      for (std::string_view champ :
           {std::string_view(forme), std::string_view(infinitif), NomsVoix[e.Voix], NomsTemps[e.Temps]}) {
        sortie.Ecrire(champ);
        sortie.Ecrire('\t');
      }
      sortie.Ecrire(static_cast<char>('0' + e.Personne));
      sortie.Ecrire('\n');
    }
}

// Each infinitive after the form, then its detail lines.
void EcrireTexte(const std::string& forme, TSortie& sortie) {
  for (const auto& [infinitif, resultat] : ListeResultats) {
    sortie.Ecrire(TexteAffiche(forme + " : " + infinitif) + "\n");
    for (const TInfoDesinence& e : resultat.Desinences) sortie.Ecrire("  " + LigneDetail(e) + "\n");
  }
}

}  // namespace

int CommandeRechercher(const TArguments& arguments) {
  TLecteurOptions lecteur("rechercher");
  bool texte = false;
  std::vector<std::string> formes;
  for (const std::string& a : arguments) {
    if (lecteur.Valeur(a, "--format", FormatsTexte, texte) ||
        lecteur.Drapeau(a, "--nouvelle-orthographe", NouvelleOrthographe))
      continue;
    if (lecteur.EstOption(a)) return lecteur.OptionInconnue(a);
    formes.push_back(a);
  }
  if (lecteur.EnErreur()) return 2;
  if (!PreparerLexique()) return 2;

  TSortie sortie;
  const bool aucunRefus = PourChaqueEntree(formes, sortie, [&](const std::string& forme) {
    const int code = RechercherInfinitif(forme);
    // In TSV the message stays on one line, so that a batch of words is not slowed by them.
    if (code != crTrouve) return texte ? MessageRecherche(code) : MessageRechercheCourt(code);
    if (texte)
      EcrireTexte(forme, sortie);
    else
      EcrireTsv(forme, sortie);
    return std::string();
  });
  return aucunRefus ? 0 : 1;
}
