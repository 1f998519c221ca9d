// The information box and the summary of a verb.
#include "display/InfoVerbe.h"

#include "base/Typographie.h"
#include "conjugation/ChoixVerbe.h"
#include "display/Constructions.h"
#include "lexicon/DescriptionVerbe.h"
#include "lexicon/Lexique.h"

const char* const rsmessverbeinconnu = "INCONNU (verbe non référencé)";
const char* const rsmessaucune = "Aucune";

// Strips any pronominal mark, then tries the bare infinitive and its two marked spellings in turn;
// the first one IndexVerbe finds answers true, and the index it writes is not used.
bool EstVerbeReference(const TInfoVerbe& verbe) {
  const std::string infinitif = SansMarquePronominale(verbe.Infinitif);
  int index = -1;
  for (const std::string& forme :
       {infinitif, AvecMarquePronominale(infinitif, false), AvecMarquePronominale(infinitif, true)})
    if (IndexVerbe(forme, index)) return true;
  return false;
}

TTextesInfoVerbe TextesInfoVerbe(const TInfoVerbe& verbe, bool elision) {
  TTextesInfoVerbe textes;
  const std::string infinitif = SansMarquePronominale(verbe.Infinitif);
  // Only the title takes the "s'" or "se " prefix; the box's other texts are filled from the bare
  // infinitive with the verb's own parameters.
  textes.Titre = EstEssentPronominal(verbe.Param.Attributs) ? (elision ? "s'" : "se ") + infinitif : infinitif;
  TLbInfoVb info;
  RemplirInfoVerbe(info, TInfoVerbe{infinitif, verbe.Param});
  textes.Groupe = std::string(1, info.Groupe);
  textes.Auxiliaire = info.TexteAuxiliaire;
  textes.Emplois = {info.Ligne1, info.Ligne2, info.Ligne3, info.Ligne4};
  // A listed verb may have no use recorded: only a verb outside the list is unknown.
  textes.Inconnu = info.Ligne1.empty() && !EstVerbeReference(verbe);
  // Inconnu is set before this substitution, so the flag still reflects the original empty first
  // line.
  if (textes.Inconnu) textes.Emplois[0] = rsmessverbeinconnu;
  textes.Notes = {info.LigneAlternance1.empty() ? rsmessaucune : info.LigneAlternance1, info.LigneAlternance2};
  // TexteAffiche runs after the unknown-verb and "Aucune" substitutions, so those messages are
  // converted like the rest; the one-letter group is left as is.
  for (std::string* texte : {&textes.Titre, &textes.Auxiliaire, &textes.Notes[0], &textes.Notes[1]})
    *texte = TexteAffiche(*texte);
  for (std::string& emploi : textes.Emplois) emploi = TexteAffiche(emploi);
  return textes;
}

TResumeVerbe ResumeVerbe(const TInfoVerbe& verbe) {
  // The alternation texts read the end of the infinitive: without the mark " (se)".
  TInfoVerbe v{SansMarquePronominale(verbe.Infinitif), verbe.Param};
  // The model is replaced before RemplirInfoVerbe so that the alternation lines follow the
  // spelling of the bare infinitive; the caller's verb keeps its model, since v is built as a
  // separate value.
  v.Param.Modele = ModeleDAlternance(v);
  TLbInfoVb info;
  RemplirInfoVerbe(info, v);
  TResumeVerbe resume;
  resume.Groupe = std::string(1, info.Groupe);
  resume.Auxiliaire = info.TexteAuxiliaire;
  resume.Couleur = CouleurGroupe;
  const std::pair<const char*, const std::string*> parties[] = {
      {"", &info.Ligne1},   {"", &info.Ligne2},           {"  ", &info.Ligne3},
      {"  ", &info.Ligne4}, {"", &info.LigneAlternance1}, {" ", &info.LigneAlternance2}};
  // Empty parts are skipped along with their indent; the third and fourth use lines get two spaces
  // and the second alternation one, so lines "a", "", "b" give "a\n  b\n".
  for (const auto& [retrait, texte] : parties)
    if (!texte->empty()) resume.Notes += retrait + *texte + "\n";
  resume.Notes += TexteH(v.Infinitif, v.Param.Attributs);
  // Drops a trailing line feed, such as the one the last part leaves when TexteH adds nothing.
  if (resume.Notes.ends_with('\n')) resume.Notes.pop_back();
  resume.Notes = TexteAffiche(resume.Notes);
  resume.Auxiliaire = TexteAffiche(resume.Auxiliaire);
  resume.Constructions = TexteAffiche(LignesConstructions(verbe.Param.Complement));
  return resume;
}
