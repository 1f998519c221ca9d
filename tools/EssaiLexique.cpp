// tarnel-essai-lexique: conjugates lexicon lines read on standard input, as the import and
// comparison tools need them: for each verb and each of its conjugations, its spelling
// class and the bare forms of its simple tenses and participles, one line of fields.
#include <iostream>
#include <string>

#include "base/Texte.h"
#include "conjugation/FlechirVerbe.h"
#include "lexicon/DescriptionVerbe.h"
#include "tools/ClassesPremierGroupe.h"
#include "tools/SourceLexique.h"

namespace {

struct TCellule {
  TTemps Temps;
  int Personne;
};

// The cells compared with the reference conjugations, in the order they are printed.
constexpr TCellule Cellules[] = {
    {TpInfPre, 0}, {TpParPre, 0}, {TpParPre, 1}, {TpParPas, 0}, {TpParPas, 1},
    {TpParPas, 2}, {TpParPas, 3}, {TpImpPre, 1}, {TpImpPre, 3}, {TpImpPre, 4},
};
constexpr TTemps TempsPersonnels[] = {TpIndPre, TpIndImp, TpIndPsi, TpIndFsi, TpSubPre, TpSubImp, TpCndPre};

// The verb form of a cell, without the pronouns and "que" before it.
std::string FormeNue(const std::string& cellule) {
  const std::string forme = CompacterForme(cellule);
  const std::size_t blanc = forme.rfind(' ');
  return blanc == std::string::npos ? forme : forme.substr(blanc + 1);
}

int Classe(const TInfoVerbe& verbe, int modeleStocke) {
  if (!EstModelePremierGroupe(verbe.Param.Modele)) return modeleStocke;
  return ClassePremierGroupe(verbe.Infinitif, verbe.Param.Modele);
}

void Ecrire(const TEntreeSource& entree, int variante, const TInfoVerbe& verbe) {
  std::string ligne =
      entree.Infinitif + '\t' + std::to_string(variante) + '\t' + std::to_string(Classe(verbe, entree.Modele));
  for (const TCellule& c : Cellules) ligne += '\t' + FormeNue(TableConjugaison[c.Temps][c.Personne]);
  for (TTemps t : TempsPersonnels)
    for (int p = 0; p < NbPersonnes; ++p) ligne += '\t' + FormeNue(TableConjugaison[t][p]);
  std::cout << ligne << '\n';
}

// The verb as the selection window hands it to the engine (first group as model 7).
TInfoVerbe VerbeDeLEntree(const TEntreeSource& entree) {
  TInfoVerbe verbe{SansMarquePronominale(entree.Infinitif), {}};
  DecoderLigneParametres(verbe.Param, entree.Parametres);
  verbe.Param.Modele = static_cast<TGrpVerbe>(entree.Modele >= TGroupe1OptMin ? 7 : entree.Modele);
  return verbe;
}

// Conjugates one conjugation of the verb in the active voice.
TInfoVerbe Conjuguer(const TEntreeSource& entree, int variante) {
  TInfoVerbe verbe = VerbeDeLEntree(entree);
  if (ADeuxConjugaisons(verbe)) ChoisirConjugaison(verbe, variante - 1);
  VoixCourante = vActive;
  FlechirVerbe(verbe);
  return verbe;
}

}  // namespace

int main() {
  std::ios::sync_with_stdio(false);
  std::string ligne;
  try {
    for (int numero = 1; std::getline(std::cin, ligne); ++numero) {
      if (ligne.empty() || ligne == EnteteSourceLexique) continue;
      const TEntreeSource entree = LireLigneSource(ligne, numero);
      const int variantes = ADeuxConjugaisons(VerbeDeLEntree(entree)) ? 2 : 1;
      for (int variante = 1; variante <= variantes; ++variante) Ecrire(entree, variante, Conjuguer(entree, variante));
    }
  } catch (const EErreurSource& e) {
    std::cerr << e.what() << '\n';
    return 1;
  }
  return 0;
}
