// tarnel-cli conjuguer: the conjugation of each verb given (or of each line read), in the
// voice, form, gender, auxiliary and spelling asked, as text or as TSV for scripts.
#include <cstdio>
#include <iostream>

#include "base/Libelles.h"
#include "base/Orthographe.h"
#include "base/Texte.h"
#include "base/Typographie.h"
#include "cli/Commandes.h"
#include "cli/Options.h"
#include "cli/Sortie.h"
#include "conjugation/ChoixVerbe.h"
#include "conjugation/DataCnj.h"
#include "conjugation/FlechirVerbe.h"
#include "conjugation/FormesPhrase.h"
#include "lexicon/DescriptionVerbe.h"
#include "lexicon/Lexique.h"

namespace {

// Built from the command line; Demande goes to ConjuguerDemande as it stands, with its Verbe field
// set anew for each text.
struct TOptionsConjuguer {
  TDemandeConjugaison Demande;
  TForme Forme = fAffirmative;
  bool Feminin = false;
  bool NouvelleOrthographe = false;
  bool Tsv = false;
};

// Each table maps a word accepted as the option's value to what it sets; "passive" for --voix
// gives vPassive.
const TValeursOption<TVoix> Voix = {{"active", vActive}, {"passive", vPassive}, {"pronominale", vPronominale}};
const TValeursOption<TForme> Formes = {{"affirmative", fAffirmative},
                                       {"negative", fNegative},
                                       {"interrogative", fInterrogative},
                                       {"interronegative", fInterronegative}};
const TValeursOption<TAuxiliaire> Auxiliaires = {{"avoir", auxAvoir}, {"etre", auxEtre}};
const TValeursOption<int> Variantes = {{"1", 1}, {"2", 2}};
// "tsv" sets Tsv, "texte" clears it.
const TValeursOption<bool> FormatsTsv = {{"texte", false}, {"tsv", true}};

// One line per cell: infinitive, tense, cell, form. The forms are those the mood and global
// displays show (display typography: «j'aime»), without the marks of the tenses and forms a
// verb does not have.
void EcrireTsv(TForme forme, TSortie& sortie) {
  // Computed once per verb and passed to each FormeDePhrase call.
  const bool elision = ElisionDuVerbe(VerbeCourant);
  // debut keeps the infinitive and a tab; per tense the tense name and "\t0\t" are appended, and
  // only the digit changes per person, so no line prefix is rebuilt per cell.
  std::string debut = SansMarquePronominale(VerbeCourant.Infinitif) + '\t';  // then "TpIndPre\t0\t"
  const std::size_t longueurInfinitif = debut.size();
  std::string phrase;
  for (int i = 0; i < NbTemps; ++i) {
    const auto t = static_cast<TTemps>(i);
    // Interrogative forms skip the tenses that admit no question, so those tenses write no line.
    if ((forme == fInterrogative || forme == fInterronegative) && !AdmetInterrogation(t)) continue;
    debut.resize(longueurInfinitif);
    debut.append(NomsTemps[t]).append("\t0\t");
    // The digit before the last tab: in "aimer\tTpIndPre\t0\t" size() - 2 is the '0'; the
    // reference stays valid because debut is not resized inside the person loop.
    char& chiffre = debut[debut.size() - 2];
    for (int p = 0; p < NbPersonnes; ++p) {
      const std::string& cellule = TableConjugaison[t][p];
      if (cellule.empty()) continue;
      // Other forms rewrite the stored cell into a sentence; the affirmative form prints the cell
      // as stored.
      if (forme != fAffirmative) phrase = FormeDePhrase(forme, VerbeCourant, cellule, p, t, VoixCourante, elision);
      const std::string_view texte = forme == fAffirmative ? std::string_view(cellule) : std::string_view(phrase);
      chiffre = static_cast<char>('0' + p);
      sortie.Ecrire(debut);
      sortie.Ecrire(CelluleAffichee(texte));
      sortie.Ecrire('\n');
    }
  }
}

// By mood, then tense, with French headings.
void EcrireTexte(const tTableVbCnj& table, const TOptionsConjuguer& options, TSortie& sortie) {
  // The heading is the displayed present-infinitive cell, or the bare infinitive when that cell is
  // empty.
  sortie.Ecrire(TableConjugaison[TpInfPre][0].empty() ? VerbeCourant.Infinitif
                                                      : CelluleAffichee(TableConjugaison[TpInfPre][0]));
  sortie.Ecrire(" — voix " + LibellesVoix[VoixCourante] + ", forme " + LibellesFormes[options.Forme] + "\n");
  for (int m = 0; m < NbModes; ++m) {
    sortie.Ecrire("\n" + LibellesModes[m] + "\n");
    for (int t = 0; t < NbTemps; ++t) {
      // Tenses are grouped by scanning every tense for each mood and keeping those of that mood.
      if (ModeDuTemps(static_cast<TTemps>(t)) != m) continue;
      sortie.Ecrire("  " + LibellesModeTemps[t].Temps + "\n");
      for (const std::string& forme : table[t])
        if (!forme.empty()) sortie.Ecrire("    " + TexteAffiche(forme) + "\n");
    }
  }
  sortie.Ecrire('\n');
}

// Conjugates one verb; returns its refusal message, or nothing.
const char* ConjuguerUn(const std::string& texte, TOptionsConjuguer& options, TSortie& sortie) {
  options.Demande.Verbe = texte;
  // A non-null result is the refusal; after success, the writers below read VerbeCourant and
  // TableConjugaison.
  if (const char* refus = ConjuguerDemande(options.Demande)) return refus;
  if (options.Tsv) {
    EcrireTsv(options.Forme, sortie);
    return nullptr;
  }
  // Static, so its strings keep their storage from one verb to the next instead of being allocated
  // again.
  static tTableVbCnj copie;  // reused from verb to verb, with its storage
  TDataCnj data(copie);
  data.ElisionVerbe = ElisionDuVerbe(VerbeCourant);
  // Writes the table of the asked form into copie, which EcrireTexte then prints.
  data.Construire(options.Forme);
  EcrireTexte(copie, options, sortie);
  return nullptr;
}

}  // namespace

int CommandeConjuguer(const TArguments& arguments) {
  TOptionsConjuguer options;
  TLecteurOptions lecteur("conjuguer");
  std::vector<std::string> verbes;
  for (const std::string& a : arguments) {
    if (lecteur.Valeur(a, "--voix", Voix, options.Demande.Voix) ||
        lecteur.Valeur(a, "--forme", Formes, options.Forme) || lecteur.Drapeau(a, "--feminin", options.Feminin) ||
        lecteur.Valeur(a, "--auxiliaire", Auxiliaires, options.Demande.Auxiliaire) ||
        lecteur.Valeur(a, "--variante", Variantes, options.Demande.Variante) ||
        lecteur.Drapeau(a, "--nouvelle-orthographe", options.NouvelleOrthographe) ||
        lecteur.Valeur(a, "--format", FormatsTsv, options.Tsv))
      continue;
    // An argument shaped like an option that matched none ends the command with OptionInconnue's
    // status; any other argument is a verb.
    if (lecteur.EstOption(a)) return lecteur.OptionInconnue(a);
    verbes.push_back(a);
  }
  // Status 2 for a bad option value, 1 when the lexicon cannot be prepared, and 2 again when any
  // verb is refused.
  if (lecteur.EnErreur()) return 2;
  if (!PreparerLexique()) return 1;
  // Set once before the first verb, these settings hold for every verb of the run.
  NouvelleOrthographe = options.NouvelleOrthographe;
  ChoisirAccentInversion(NouvelleOrthographe);
  GenrePronom = options.Feminin ? 3 : 0;

  TSortie sortie;
  const bool aucunRefus = PourChaqueEntree(verbes, sortie, [&](const std::string& texte) {
    const char* refus = ConjuguerUn(texte, options, sortie);
    // A refusal becomes one line ending with a period; the empty string tells PourChaqueEntree the
    // verb was written.
    return refus ? EnUneLigne(std::string(refus) + ".") : std::string();
  });
  return aucunRefus ? 0 : 2;
}
