// Fuzz target: any text typed as an answer of the exercises is judged with one of the
// checkers' codes and messages — a conjugated form against several expected forms, the four
// fields of an identification, the pronouns of an agreement round — never a crash or a stop.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "base/Hasard.h"
#include "base/Texte.h"
#include "conjugation/ChoixVerbe.h"
#include "exercises/Accord.h"
#include "exercises/ExerciceConjuguer.h"
#include "exercises/ExerciceIdentifier.h"
#include "exercises/TirageVerbes.h"
#include "exercises/ValidReponse.h"
#include "tests/support/Lexique.h"

namespace {

// Expected forms of every shape: elision, que, reflexive, auxiliaries, passive, s'en aller.
struct TCas {
  const char* Verbe;
  TVoix Voix;
  TTemps Temps;
  TPersonne Personne;
};
constexpr TCas Cas[] = {
    {"aimer", vActive, TpIndPco, pJe},         {"aller", vActive, TpSubPas, pIls},
    {"se laver", vPronominale, TpImpPre, pTu}, {"s'en aller", vPronominale, TpIndPco, pJe},
    {"aimer", vPassive, TpIndPqp, pNous},      {"aimer", vPassive, TpImpPas, pVous},
    {"pleuvoir", vActive, TpIndPre, pIl},      {"monter", vActive, TpImpPas, pNous},
};

void VerifierForme(std::uint8_t choix, const std::string& texte) {
  const TCas& c = Cas[choix % std::size(Cas)];
  TDemandeConjugaison demande;
  demande.Verbe = c.Verbe;
  demande.Voix = c.Voix;
  if (ConjuguerDemande(demande) != nullptr) std::abort();
  TValidReponse v;
  PreparerVerificateur(v, c.Temps, c.Personne);
  v.DefinirAttenduAutreOrthographe(texte.substr(0, texte.size() / 2));
  v.DefinirReponse(texte);
  const bool juste = v.Verifier();
  if (juste != (v.CodeErreur == ceJuste) || v.CodeErreur > cePronomImpersonnel) std::abort();
  if (TexteErreur(v.CodeErreur).empty()) std::abort();
}

void VerifierIdentification(std::uint8_t choix, const std::string& texte) {
  static TCompteurExercice compteur;
  static TExerciceIdentifier exercice(compteur);
  ParamTestIdentifier.OptionPersonne = choix & 1 ? opOnePers : opAllPers;
  SemerHasard(choix);
  if (exercice.NouvelItem() != TirageReussi) std::abort();
  TReponse donnee;
  donnee.RepInfinitif = ExtraireChamp(texte, 1, ';');
  donnee.RepMode = ExtraireChamp(texte, 2, ';');
  donnee.RepTemps = ExtraireChamp(texte, 3, ';');
  donnee.RepPersonne = ExtraireChamp(texte, 4, ';');
  const bool juste = exercice.Corriger(donnee);
  if (juste != (exercice.ChampEnErreur == crAucun) || TexteMessage.empty()) std::abort();
  exercice.Solution(donnee);
}

void VerifierPronoms(std::uint8_t choix, const std::string& texte) {
  static TTestAgreement test;
  static const bool ronde = [] {
    SemerHasard(5);
    PreparerTirage(ParamTestParDefaut(otAc));
    ParamAccordEnCours = ParamTestParDefaut(otAc);
    return test.GenererItems() == 0;
  }();
  if (!ronde) std::abort();
  ParamAccordEnCours.OptionPersonne = static_cast<TOptionPersonne>(1 + choix % 7);
  for (int r = 0; r < test.NbItems; ++r)
    ItemsAccord[static_cast<std::size_t>(r)].Pronom = ExtraireChamp(texte, r + 1, ';');
  const bool juste = test.VerifierPronoms();
  if (juste != (test.NbErreurs == 0) || test.NbErreurs > test.NbItems || (!juste && TexteMessage.empty())) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  if (taille < 1) return 0;
  static const bool pret = [] {
    ChargerLexiqueDuProgramme();
    PreparerTirage(ParamTestParDefaut(otId));
    return true;
  }();
  (void)pret;
  const std::uint8_t choix = donnees[0];
  const std::string texte(reinterpret_cast<const char*>(donnees + 1), taille - 1);
  VerifierForme(choix, texte);
  VerifierPronoms(choix, texte);
  // The identification draws its item from the pool of the identify exercise.
  PreparerTirage(ParamTestIdentifier);
  VerifierIdentification(choix, texte);
  return 0;
}
