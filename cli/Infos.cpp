// tarnel-cli infos: what the selection window's summary says of each verb given (or of each
// line read): group, auxiliary, uses and notes, the h, and the constructions.
#include <iostream>

#include "base/Orthographe.h"
#include "base/Texte.h"
#include "base/Typographie.h"
#include "cli/Commandes.h"
#include "cli/Options.h"
#include "cli/Sortie.h"
#include "conjugation/ChoixVerbe.h"
#include "conjugation/FlechirVerbe.h"
#include "display/InfoVerbe.h"
#include "lexicon/DescriptionVerbe.h"

namespace {

constexpr const char* lbgroupe = "Groupe : ";
constexpr const char* lbauxiliaire = "Auxiliaire : ";
constexpr const char* lbemploinotes = "Emploi et note(s) :";
constexpr const char* lbconstructions = "Constructions :";

// Each line of the text, indented by two blanks.
void EcrireLignes(std::string_view texte, std::string& sortie) {
  while (!texte.empty()) {
    const std::size_t fin = texte.find('\n');
    sortie += "  ";
    sortie += texte.substr(0, fin);
    sortie += '\n';
    texte.remove_prefix(fin == std::string_view::npos ? texte.size() : fin + 1);
  }
}

// The summary, as display text.
void EcrireResume(const TResumeVerbe& resume, bool reference, TSortie& sortie) {
  std::string texte = InfinitifPronominal(VerbeCourant.Infinitif) + "\n";
  texte += lbgroupe + resume.Groupe + "\n";
  texte += lbauxiliaire + resume.Auxiliaire + "\n";
  texte += std::string(lbemploinotes) + "\n";
  EcrireLignes(reference ? resume.Notes : std::string(rsmessverbeinconnu) + "\n" + resume.Notes, texte);
  if (!resume.Constructions.empty()) {
    texte += std::string(lbconstructions) + "\n";
    // The summary's lines begin with a blank; here every line has the same margin.
    std::string lignes;
    for (int n = 1; n <= NombreChamps(resume.Constructions, '\n'); ++n)
      lignes += Rogner(ExtraireChamp(resume.Constructions, n, '\n')) + "\n";
    EcrireLignes(lignes, texte);
  }
  sortie.Ecrire(TexteAffiche(texte));
}

}  // namespace

int CommandeInfos(const TArguments& arguments) {
  TLecteurOptions lecteur("infos");
  bool nouvelleOrthographe = false;
  std::vector<std::string> verbes;
  for (const std::string& a : arguments) {
    if (lecteur.Drapeau(a, "--nouvelle-orthographe", nouvelleOrthographe)) continue;
    if (lecteur.EstOption(a)) return lecteur.OptionInconnue(a);
    verbes.push_back(a);
  }
  if (lecteur.EnErreur()) return 2;
  if (!PreparerLexique()) return 1;
  NouvelleOrthographe = nouvelleOrthographe;
  ChoisirAccentInversion(NouvelleOrthographe);

  bool premier = true;
  TSortie sortie;
  const bool aucunRefus = PourChaqueEntree(verbes, sortie, [&](const std::string& texte) {
    if (const char* refus = ChoisirVerbe(texte)) return EnUneLigne(std::string(refus) + ".");
    if (!premier) sortie.Ecrire('\n');
    premier = false;
    EcrireResume(ResumeVerbe(VerbeCourant), EstVerbeReference(VerbeCourant), sortie);
    return std::string();
  });
  return aucunRefus ? 0 : 2;
}
