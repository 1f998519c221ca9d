// The verb selection's core.
#include "display/SelectionVerbe.h"

#include "lexicon/Lexique.h"

std::optional<tTableVbCnj> TableConjugaisonCopie;

// A linear scan in display order; since every item starts with an empty key, an empty key gives 0
// for any non-empty list.
int PremierCommencantPar(const std::vector<int>& affiches, std::string_view cle) {
  for (std::size_t i = 0; i < affiches.size(); ++i)
    if (std::string_view(ListeVerbes.Infinitif(affiches[i])).starts_with(cle)) return static_cast<int>(i);
  return -1;
}

namespace {

struct TChoixMorphologique {
  int Modele;
  std::string_view Infinitif;  // empty: every infinitive of the model
  std::array<std::string_view, 2> Articles;
};

// Rows are looked up by model; an empty infinitive covers every verb of the model, while model 27
// lists its verbs one by one, so any other verb of model 27 gets no choice. Infinitives are
// compared whole, so "ressortir" never matches the "sortir" row.
const TChoixMorphologique ChoixParModele[] = {
    {7, "", {"1- forme en ..ai..", "2- forme en ..ay.."}},
    {22, "", {"1- Orner de fleurs (fleur-)", "2- Prospérer (alternance fleur/flor)"}},
    {27, "sortir", {"1- Sortir : quitter", "2- Sortir : obtenir"}},
    {27, "ressortir", {"1- Sortir à nouveau", "2- Être du ressort de"}},
    {27, "repartir", {"1- Répondre rapidement", "2- Partir à nouveau"}},
    {27, "partir", {"1- S'en aller", "2- Partager"}},
    {35, "", {"1- Saillir : faire saillie", "2- Saillir : s'accoupler"}},
    {50, "", {"1- forme en ..soi..", "2- forme en ..sied.."}},
    {54, "", {"1- forme en ..choi..", "2- forme en ..cher.."}},
    {87, "", {"1- forme en ouï..", "2- forme en oy.."}},
    {92, "", {"1- Désinences du 3e groupe", "2- Désinences du 2e groupe"}},
    {99, "", {"1- Désinences du 3e groupe", "2- Désinences du 2e groupe"}},
    {104, "", {"1- participe passé : rassis, -se, etc", "2- participe passé : rassi, -ie, etc"}},
};

}  // namespace

// The first row matching both model and infinitive wins; with no match both views come back empty.
std::array<std::string_view, 2> ChoixMorphologiques(const TInfoVerbe& verbe) {
  for (const TChoixMorphologique& c : ChoixParModele)
    if (c.Modele == verbe.Param.Modele && (c.Infinitif.empty() || c.Infinitif == verbe.Infinitif)) return c.Articles;
  return {};
}

bool AffichageDisponible(TDisplayConjugation affichage, TScreenSize ecran) {
  // Available only when AffichageAdmis keeps the mode as asked, not when it substitutes another
  // one for this screen.
  return AffichageAdmis(affichage, ecran) == affichage;
}
