// The answer checker on real conjugations: every error code with its exact message, the
// elision, agreement and auxiliary rules, the forms with more words than slots, both
// spellings, and the normalising and cutting of a text.
#include <gtest/gtest.h>

#include <optional>

#include "base/Orthographe.h"
#include "conjugation/ChoixVerbe.h"
#include "conjugation/FlechirVerbe.h"
#include "exercises/ExerciceConjuguer.h"
#include "exercises/ValidReponse.h"
#include "tests/support/Exercices.h"

namespace {

using ValidReponse = TTestExercice;

struct Cas {
  const char* verbe;
  TTemps temps;
  TPersonne personne;
  const char* reponse;
  const char* message;
  // Active voice by default; the voice decides which words the checker expects.
  TVoix voix = vActive;
  // Left unset, the request carries no auxiliary choice. Set, it chooses between avoir and être
  // for verbs such as monter.
  std::optional<TAuxiliaire> auxiliaire = std::nullopt;
  // Turns on feminine pronouns for the conjugation.
  bool feminin = false;
};

// The verdict of an answer, the checker set up as the conjugate exercise sets it up.
std::string Verdict(const Cas& c) {
  // The request is conjugated before the checker is prepared, because PreparerVerificateur reads
  // the table that ConjuguerDemande fills.
  TDemandeConjugaison demande;
  demande.Verbe = c.verbe;
  demande.Voix = c.voix;
  demande.Auxiliaire = c.auxiliaire;
  // Set on every case so a feminine case does not leak into the next one.
  GenrePronom = c.feminin ? 3 : 0;
  // A refused request returns the refusal text, which then fails to match the expected message and
  // shows the reason.
  if (const char* refus = ConjuguerDemande(demande)) return refus;
  TValidReponse v;
  PreparerVerificateur(v, c.temps, c.personne);
  // The cell in the other spelling is also accepted as the expected answer, so both spellings
  // count as right.
  v.DefinirAttenduAutreOrthographe(CelluleAutreOrthographe(demande, c.temps, c.personne));
  v.DefinirReponse(c.reponse);
  const bool juste = v.Verifier();
  // The boolean from Verifier and the error code must agree.
  EXPECT_EQ(juste, v.CodeErreur == ceJuste) << c.reponse;
  return TexteErreur(v.CodeErreur);
}

void Verifier(const std::vector<Cas>& cas) {
  for (const Cas& c : cas)
    EXPECT_EQ(Verdict(c), c.message) << c.verbe << " " << int(c.temps) << " " << int(c.personne) << " «" << c.reponse
                                     << "»";
}

constexpr const char* Juste = "Tout est juste.";

// Both straight and typographic apostrophes pass. When auxAvoir is requested for monter, "je suis
// monté" still passes, and the participle then follows être's agreement.
TEST_F(ValidReponse, CasDeReference) {
  Verifier({
      {"aller", TpIndPco, pJe, "je suis allé", Juste},
      {"aller", TpIndPco, pIl, "elle est allée", Juste},
      {"aller", TpIndPco, pIl, "elle est allé", "Vous devez accorder le participe passé au féminin-singulier."},
      {"manger", TpIndPco, pJe, "je ai mangé", "Vous avez oublié d'élider le pronom."},
      {"manger", TpIndPco, pJe, "j'ai mangé", Juste},
      {"manger", TpIndPco, pJe, "j’ai mangé", Juste},
      {"manger", TpSubPre, pJe, "qu' je mange", "Que suivi d'une consonne s'écrit que."},
      {"manger", TpSubPre, pIl, "que il mange", "Que suivi d'une voyelle s'écrit qu'."},
      {"manger", TpSubPre, pJe, "ke je mange", "Au subjonctif, vous devez écrire que ou qu'."},
      {"manger", TpSubPre, pJe, "qu'je mange", "Vous avez oublié un ou plusieurs mots."},
      {"manger", TpIndPco, pIl, "il mangé", "Vous avez oublié un ou plusieurs mots."},
      {"manger", TpIndPco, pIl, "il a bien mangé", "Il y a un ou plusieurs mots en trop."},
      {"manger", TpIndPsi, pNous, "nous mangeames", "Erreur d'accent(s) ou de tréma(s) dans le verbe."},
      {"manger", TpIndPre, pTu, "vous manges", "Vous vous êtes trompé de personne."},
      {"manger", TpIndPre, pTu, "toi manges", "Pronom inconnu."},
      {"pleuvoir", TpIndPre, pIl, "elle pleut", "Ce pronom ne convient pas aux verbes impersonnels."},
      {"monter", TpIndPco, pJe, "je suis monté", Juste, vActive, auxAvoir},
      {"monter", TpIndPco, pJe, "je suis montés", "Vous devez accorder le participe passé au singulier.", vActive,
       auxAvoir},
  });
}

TEST_F(ValidReponse, ChaqueMessage) {
  // One case for nearly every message, each with a single fault, so that fault alone decides the
  // verdict.
  Verifier({
      {"aller", TpIndPco, pJe, "je suis allè", "Erreur d'accent(s) ou de tréma(s) dans le participe passé."},
      {"aller", TpIndPco, pJe, "je suîs allé", "Erreur d'accent(s) ou de tréma(s) dans l'auxiliaire."},
      {"aimer", TpIndPre, pJe, "j'aimes", "Le verbe n'est pas correctement écrit."},
      {"aimer", TpIndPre, pJe, "je aime", "Vous avez oublié d'élider le pronom."},
      {"manger", TpIndPre, pJe, "j'mange", "Vous ne devez pas élider le pronom."},
      {"manger", TpIndPco, pJe, "j'ai mangée", "Vous ne devez pas accorder le participe passé."},
      {"manger", TpIndPco, pJe, "j'ai mangi", "Le participe passé n'est pas correctement écrit."},
      {"manger", TpIndPco, pJe, "j'ei mangé", "L'auxiliaire n'est pas correctement écrit."},
      {"manger", TpIndPco, pJe, "j'avais mangé", "L'auxiliaire n'est pas à la personne ou au temps demandé."},
      {"manger", TpIndPco, pJe, "je suis mangé", "Vous devez utiliser l'auxiliaire avoir."},
      {"aller", TpIndPco, pJe, "j'ai allé", "Vous devez utiliser l'auxiliaire être."},
      {"aller", TpIndPco, pJe, "je fus allé", "L'auxiliaire n'est pas à la personne ou au temps demandé."},
      {"aller", TpIndPco, pIls, "ils sont allé", "Vous devez accorder le participe passé au masculin-pluriel."},
      {"aller", TpIndPco, pIls, "elles sont allés", "Vous devez accorder le participe passé au féminin-pluriel."},
      {"aller", TpIndPco, pIl, "il est allée", "Vous devez accorder le participe passé au masculin-singulier."},
      {"aller", TpIndPco, pNous, "nous sommes allé", "Vous devez accorder le participe passé au pluriel."},
      {"aller", TpIndPco, pNous, "nous sommes allées", Juste},
      {"se laver", TpIndPre, pJe, "je te lave", "Vous vous êtes trompé de personne.", vPronominale},
      {"se laver", TpIndPre, pJe, "je le lave", "Pronom inconnu.", vPronominale},
  });
  // Codes with no message, above the range or negative, get the generic text.
  EXPECT_EQ(TexteErreur(27), "Erreur inconnue.");
  EXPECT_EQ(TexteErreur(-1), "Erreur inconnue.");
}

// The agreement is checked against the subject the user wrote, and the auxiliary decides it.
TEST_F(ValidReponse, AccordEtAuxiliaire) {
  // "on est parti" passes in the masculine singular. With auxAvoir, "elle est montée" passes while
  // "j'ai montée" is refused, so the written auxiliary decides the agreement.
  Verifier({
      {"partir", TpIndPco, pIls, "elles sont partis", "Vous devez accorder le participe passé au féminin-pluriel."},
      {"partir", TpIndPco, pIls, "elles sont parties", Juste},
      {"partir", TpIndPco, pIl, "on est parti", Juste},
      {"monter", TpIndPco, pJe, "j'ai montée", "Vous ne devez pas accorder le participe passé.", vActive, auxAvoir},
      {"monter", TpIndPco, pIl, "elle est montée", Juste, vActive, auxAvoir},
      {"monter", TpIndPco, pIl, "il a monté", "L'auxiliaire n'est pas à la personne ou au temps demandé.", vActive,
       auxEtre},
      {"aller", TpIndPco, pIl, "elle est allée", Juste, vActive, std::nullopt, true},
      {"aller", TpIndPco, pIl, "il est allée", "Vous devez accorder le participe passé au masculin-singulier.", vActive,
       std::nullopt, true},
  });
}

// An elision the user kept or dropped is judged by the auxiliary the user wrote.
TEST_F(ValidReponse, RevueDeLElision) {
  // "j'suis" is refused because suis starts with a consonant, and "je ai" because ai calls for
  // elision. The passive "je ai été aimé" gets the same elision message.
  Verifier({
      {"monter", TpIndPco, pJe, "j'suis monté", "Vous ne devez pas élider le pronom.", vActive, auxAvoir},
      {"monter", TpIndPco, pJe, "je suis monté", Juste, vActive, auxAvoir},
      {"monter", TpIndPco, pJe, "je ai monté", "Vous avez oublié d'élider le pronom.", vActive, auxAvoir},
      {"aller", TpIndPco, pJe, "j'étais allé", "L'auxiliaire n'est pas à la personne ou au temps demandé."},
      {"se laver", TpIndPqp, pJe, "j'm'étais lavé", "Vous ne devez pas élider le pronom.", vPronominale},
      {"se laver", TpIndPqp, pJe, "je m'étais lavée", Juste, vPronominale},
      {"aimer", TpIndPco, pJe, "je ai été aimé", "Vous avez oublié d'élider le pronom.", vPassive},
  });
}

// A wrong answer never gets "Tout est juste": a difference outside the verb's words is
// named by the checks by word.
TEST_F(ValidReponse, DifferenceHorsDuVerbe) {
  // A capital J makes the subject an unknown pronoun. A capital letter inside the verb is reported
  // as an accent error, and a missing cedilla as a misspelt verb.
  Verifier({
      {"manger", TpIndPre, pJe, "Je mange", "Pronom inconnu."},
      {"manger", TpSubPre, pJe, "qué je mange", "Au subjonctif, vous devez écrire que ou qu'."},
      {"manger", TpIndPre, pIl, "il Mange", "Erreur d'accent(s) ou de tréma(s) dans le verbe."},
      {"commencer", TpIndPre, pNous, "nous commencons", "Le verbe n'est pas correctement écrit."},
      {"commencer", TpIndPre, pNous, "nous commençons", Juste},
  });
}

// The imperative past: no subject leaves the gender open, and each person has its auxiliary.
TEST_F(ValidReponse, ImperatifPasse) {
  // With no subject, sois allé and sois allée both pass. Soyez still needs a plural participle,
  // and monter with auxAvoir takes être in the imperative past.
  Verifier({
      {"aller", TpImpPas, pTu, "sois allée", Juste},
      {"aller", TpImpPas, pTu, "sois allé", Juste},
      {"aller", TpImpPas, pVous, "soyez allées", Juste},
      {"aller", TpImpPas, pVous, "soyez allé", "Vous devez accorder le participe passé au pluriel."},
      {"monter", TpImpPas, pVous, "soyez montés", Juste, vActive, auxAvoir},
      {"monter", TpImpPas, pNous, "soyons montés", Juste, vActive, auxAvoir},
      {"monter", TpImpPas, pNous, "soyez montés", "L'auxiliaire n'est pas à la personne ou au temps demandé.", vActive,
       auxAvoir},
      {"monter", TpImpPas, pTu, "sois montée", Juste, vActive, auxAvoir},
  });
}

// Words that no slot takes are compared as they stand.
TEST_F(ValidReponse, MotsHorsDesCases) {
  // The passive imperative's été and the en of s'en aller fill no slot, so any change to them is
  // reported as a misspelt verb.
  Verifier({
      {"aimer", TpImpPas, pTu, "aie été aimé", Juste, vPassive},
      {"aimer", TpImpPas, pTu, "aie eté aimé", "Le verbe n'est pas correctement écrit.", vPassive},
      {"aimer", TpImpPas, pTu, "sois été aimé", "Le verbe n'est pas correctement écrit.", vPassive},
      {"s'en aller", TpIndPre, pJe, "je m'en vais", Juste, vPronominale},
      {"s'en aller", TpIndPre, pJe, "tu m'en vais", "Le verbe n'est pas correctement écrit.", vPronominale},
      {"s'en aller", TpIndPre, pJe, "je m'en vas", "Le verbe n'est pas correctement écrit.", vPronominale},
      {"se laver", TpImpPre, pTu, "lave-toi", Juste, vPronominale},
      {"se laver", TpImpPre, pTu, "lave-vous", "Vous vous êtes trompé de personne.", vPronominale},
  });
}

TEST_F(ValidReponse, PassifEtPronominal) {
  // The participle of se nuire stays invariable, so nuies is refused as misspelt.
  Verifier({
      {"aimer", TpIndPre, pIl, "elle est aimée", Juste, vPassive},
      {"aimer", TpIndPre, pIl, "il est aimée", "Vous devez accorder le participe passé au masculin-singulier.",
       vPassive},
      {"aimer", TpIndPre, pJe, "j'ai aimé", "Vous devez utiliser l'auxiliaire être.", vPassive},
      {"aimer", TpIndPre, pJe, "je serai aimé", "L'auxiliaire n'est pas à la personne ou au temps demandé.", vPassive},
      {"aimer", TpIndPco, pNous, "nous avons été aimées", Juste, vPassive},
      {"se laver", TpIndPco, pNous, "nous nous sommes lavées", Juste, vPronominale},
      {"se laver", TpIndPco, pNous, "nous nous avons lavés", "Vous devez utiliser l'auxiliaire être.", vPronominale},
      {"se nuire", TpIndPco, pIls, "elles se sont nui", Juste, vPronominale},
      {"se nuire", TpIndPco, pIls, "elles se sont nuies", "Le participe passé n'est pas correctement écrit.",
       vPronominale},
  });
}

// Both spellings are right, whichever one the program shows.
TEST_F(ValidReponse, DeuxOrthographes) {
  // The same cases run under each spelling, with the accent setting switched along with it.
  for (bool nouvelle : {false, true}) {
    NouvelleOrthographe = nouvelle;
    ChoisirAccentInversion(nouvelle);
    Verifier({
        {"céder", TpIndFsi, pJe, "je céderai", Juste},
        {"céder", TpIndFsi, pJe, "je cèderai", Juste},
        {"céder", TpIndFsi, pIl, "elle cèdera", Juste},
        {"connaître", TpIndPre, pIl, "il connait", Juste},
        {"connaître", TpIndPre, pIl, "il connaît", Juste},
        {"connaitre", TpIndPre, pIl, "il connaît", Juste},
        {"ruisseler", TpIndPre, pIl, "il ruisselle", Juste},
        {"ruisseler", TpIndPre, pIl, "il ruissèle", Juste},
        {"céder", TpIndFsi, pJe, "je cédrai", "Le verbe n'est pas correctement écrit."},
    });
    // Checking the answers leaves the spelling switch as the loop set it.
    EXPECT_EQ(NouvelleOrthographe, nouvelle) << "the spelling switch comes back";
  }
}

// NormaliserTexte trims, collapses runs of spaces and splits after each apostrophe. For a
// pronominal imperative it moves the hyphenated pronoun before the verb; in the active voice it
// leaves the hyphen alone.
TEST(NormaliserTexte, ElisionsEtImperatifPronominal) {
  struct CasTexte {
    const char* texte;
    TVoix voix;
    TTemps temps;
    const char* attendu;
  };
  const CasTexte cas[] = {
      {"  j'ai    mangé ", vActive, TpIndPco, "j' ai mangé"},
      {"j' ai mangé", vActive, TpIndPco, "j' ai mangé"},
      {"qu'il mange", vActive, TpSubPre, "qu' il mange"},
      {"qu'elles mangent", vActive, TpSubPre, "qu' elles mangent"},
      {"qu'on mange", vActive, TpSubPre, "qu' on mange"},
      {"que je m'absente", vPronominale, TpSubPre, "que je m' absente"},
      {"tu t'es lavé", vPronominale, TpIndPco, "tu t' es lavé"},
      {"lave-toi", vPronominale, TpImpPre, "-toi lave"},
      {"lavons-nous", vPronominale, TpImpPre, "-nous lavons"},
      {"lave-toi", vActive, TpImpPre, "lave-toi"},
  };
  for (const CasTexte& c : cas) EXPECT_EQ(NormaliserTexte(c.texte, c.voix, c.temps), c.attendu) << c.texte;
}

TEST(CouperPhrase, MotsPrisDepuisLaFin) {
  // Words are taken from the end according to the mask, so the participle is always filled first.
  // A one-word text fills only the participle and leaves the subject empty.
  const TPhrase p = CouperPhrase("qu' il ait mangé", MasqueDesMots(vActive, TpSubPas));
  EXPECT_EQ(p.MotRelatif, "qu'");
  EXPECT_EQ(p.MotSujet, "il");
  EXPECT_EQ(p.MotReflechi, "");
  EXPECT_EQ(p.MotAuxiliaire, "ait");
  EXPECT_EQ(p.MotParticipe, "mangé");
  const TPhrase court = CouperPhrase("mangé", MasqueDesMots(vActive, TpIndPco));
  EXPECT_EQ(court.MotParticipe, "mangé");
  EXPECT_EQ(court.MotSujet, "");
  // The present infinitive and the pronominal imperative past have no word mask.
  EXPECT_EQ(MasqueDesMots(vActive, TpInfPre), 0);
  EXPECT_EQ(MasqueDesMots(vPronominale, TpImpPas), 0);
  EXPECT_EQ(MasqueDesMots(vPassive, TpSubPqp), 0x3B);
}

}  // namespace
