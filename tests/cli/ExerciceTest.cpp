// tarnel-cli exercice run as a user runs it: one transcript per exercise with a fixed seed
// (a wrong answer and its message, the right answer, the points), the solution on request,
// the options and their refusals.
#include <gtest/gtest.h>

#include "tests/support/Commande.h"

namespace {

// The subcommand is prepended, so each case lists only the exercise name and its options.
TExecution Exercice(std::vector<std::string> arguments, const std::string& entree) {
  arguments.insert(arguments.begin(), "exercice");
  return ExecuterCli(std::move(arguments), entree);
}

// "~" stands for the no-break space.
std::string Texte(std::string texte) {
  // The search restarts from the beginning after each replacement. This terminates because the
  // no-break space contains no '~'.
  for (std::size_t i; (i = texte.find('~')) != std::string::npos;) texte.replace(i, 1, "\u00A0");
  return texte;
}

// The exercise runs twice on the same input and the two outputs must match byte for byte, so the
// seed must fix every drawn item and message.
void Transcription(const std::vector<std::string>& arguments, const std::string& entree, const std::string& attendue) {
  const TExecution e = Exercice(arguments, entree);
  EXPECT_EQ(e.Statut, 0) << e.Erreurs;
  EXPECT_EQ(e.Sortie, Texte(attendue));
  EXPECT_EQ(Exercice(arguments, entree).Sortie, e.Sortie) << "the same seed gives the same run";
}

TEST(Exercice, Conjuguer) {
  // Seed 2 draws conférer at the conditional's first past, third person singular. The answer
  // "aurais" has the wrong auxiliary person and scores 0; the next, right answer scores 1.
  Transcription({"conjuguer", "--graine=2", "--items=1"}, "il aurais conféré\nil aurait conféré\n",
                "Question 1\n"
                "Voix~: active\n"
                "Infinitif~: conférer\n"
                "Mode~: Conditionnel\n"
                "Temps~: Passé 1re forme\n"
                "Personne~: 3e personne du singulier\n"
                "Entrez la conjugaison demandée.\n"
                "L'auxiliaire n'est pas à la personne ou au temps demandé.\n"
                "Tests~: 1, points~: 0.\n"
                "Tout est juste.\n"
                "Tests~: 1, points~: 1.\n"
                "Fin de l'exercice~: 1 point pour 1 test.\n");
  // The solution on request, then the next item; the end of input ends the exercise.
  const TExecution e = Exercice({"conjuguer", "--graine=2"}, "?\n");
  // Without --items, "?" shows the solution with 0 points and moves on to question 2. The end of
  // input then closes the run, and the unanswered item still counts as a second test.
  EXPECT_NE(e.Sortie.find(Texte("Solution~: il aurait conféré\nTests~: 1, points~: 0.\nQuestion 2\n")),
            std::string::npos)
      << e.Sortie;
  EXPECT_TRUE(e.Sortie.ends_with(Texte("Fin de l'exercice~: 0 point pour 2 tests.\n"))) << e.Sortie;
}

TEST(Exercice, Identifier) {
  // The first answer names the wrong tense. The second is accepted despite lowercase and no blanks
  // around ';', and a right identification scores 8.
  Transcription({"identifier", "--graine=6", "--items=1", "--personnes=une"},
                "solder ; Conditionnel ; Passé 2e forme ; 2e personne du singulier\n"
                "solder;conditionnel;passé 1re forme;2e personne du singulier\n",
                "Question 1\n"
                "  tu aurais soldé\n"
                "Entrez l'infinitif, le mode, le temps et la personne correspondant à la conjugaison.\n"
                "Ce n'est pas ce temps.\n"
                "Tests~: 1, points~: 0.\n"
                "Tout est juste.\n"
                "Tests~: 1, points~: 8.\n"
                "Fin de l'exercice~: 8 points pour 1 test.\n");
}

TEST(Exercice, Grouper) {
  // The answer gives one group per listed verb, in order. A 0 leaves a verb unclassed, and a wrong
  // group names the misplaced verb. A line of only two numbers draws the format reminder with no
  // score line, and ten right groups score 10.
  Transcription({"grouper", "--graine=8", "--items=1"},
                "1 2 3 1 3 3 1 1 2 0\n1 2 3 1 3 3 1 1 2 3\n1 2\n1 2 3 1 3 3 1 1 2 2\n",
                "Question 1\n"
                "Placez chaque verbe dans son groupe.\n"
                "1. truquer\n2. regarnir\n3. accourir\n4. décerveler\n5. prendre\n6. étreindre\n7. sacrer\n"
                "8. efflanquer\n9. blondir\n10. fléchir\n"
                "Il reste un verbe à classer.\n"
                "Tests~: 1, points~: 0.\n"
                "Il y a une erreur.\n"
                "Mal placés~: fléchir.\n"
                "Tests~: 1, points~: 0.\n"
                "Donnez le groupe (1, 2 ou 3, 0 pour le laisser) de chacun des 10 verbes.\n"
                "Tout est juste.\n"
                "Tests~: 1, points~: 10.\n"
                "Fin de l'exercice~: 10 points pour 1 test.\n");
}

TEST(Exercice, Accorder) {
  Transcription({"accorder", "--graine=3", "--items=1", "--personnes=2"},
                "moi;moi;moi;moi;moi;moi;moi;moi;moi;moi\n"
                "moi;moi;elle;lui;toi;moi;lui;elle;toi;toi\n",
                "Question 1\n"
                "Complétez avec les pronoms disjoints qui conviennent.\n"
                "1. C'est … qui hydrolyserai.\n"
                "2. C'est … qui pestiférai.\n"
                "3. C'est … qui parachuta.\n"
                "4. C'est … qui a empouvoiré.\n"
                "5. C'est … qui as envasé.\n"
                "6. C'est … qui rappointis.\n"
                "7. C'est … qui eut solennisé.\n"
                "8. C'est … qui rétablit.\n"
                "9. C'est … qui as affloué.\n"
                "10. C'est … qui exhalas.\n"
                "Ligne 3~: Le pronom ne correspond pas à la conjugaison.\n"
                "Tests~: 1, points~: 0.\n"
                "Tout est juste\n"
                "Tests~: 1, points~: 10.\n"
                "Fin de l'exercice~: 10 points pour 1 test.\n");
  // The verb variant: the list's forms numbered, the solution's sentences.
  const TExecution e = Exercice({"accorder", "--graine=2", "--items=1", "--variante=verbe"}, "?\n");
  // Only the shape is checked here: numbered forms and "C'est" sentences.
  EXPECT_EQ(e.Statut, 0) << e.Erreurs;
  EXPECT_NE(e.Sortie.find("1) "), std::string::npos) << e.Sortie;
  EXPECT_NE(e.Sortie.find("C'est"), std::string::npos) << e.Sortie;
}

TEST(Exercice, OptionsRefusees) {
  struct Cas {
    std::vector<std::string> arguments;
    const char* erreur;
  };
  // Each refusal exits with status 2, writes nothing to standard output and gives one message. The
  // cases cover too few groups, an imperative whose persons are excluded, no verb left, tenses the
  // exercise does not take, and unknown values.
  const Cas cas[] = {
      {{"grouper", "--groupes=1"}, "tarnel-cli exercice~: Vous devez choisir au moins deux groupes.\n"},
      {{"conjuguer", "--temps=TpImpPre", "--personnes=je,il"},
       "tarnel-cli exercice~: Vous avez choisi le mode impératif mais\nvous avez exclu les personnes "
       "correspondantes~:\n- 2e personne du singulier~: tu\n- 1re personne du pluriel~: nous\n"
       "- 2e personne du pluriel~: vous.\n"},
      {{"identifier", "--frequence-requise=dfg"},
       "tarnel-cli exercice~: Il n'y a pas de verbes correspondant aux options choisies.\n"},
      {{"accorder", "--temps=TpSubPre"},
       "tarnel-cli exercice~: l'exercice accorder ne demande que des temps de l'indicatif\n"},
      {{"conjuguer", "--temps=TpInfPre"},
       "tarnel-cli exercice~: seul l'exercice identifier demande l'infinitif et le participe\n"},
      {{"grouper", "--temps=TpIndPre"},
       "tarnel-cli exercice~: l'option --temps ne s'applique pas à l'exercice grouper\n"},
      {{"conjuguer", "--temps=TpFoo"}, "tarnel-cli exercice~: temps inconnu «~TpFoo~» pour --temps\n"},
      {{"conjuguer", "--graine=x"}, "tarnel-cli exercice~: nombre invalide «~x~» pour --graine\n"},
      {{"dicter"},
       "tarnel-cli exercice~: exercice inconnu «~dicter~» (attendu~: conjuguer, identifier, grouper, accorder)\n"},
  };
  for (const Cas& c : cas) {
    const TExecution e = Exercice(c.arguments, "");
    EXPECT_EQ(e.Statut, 2) << c.arguments[0];
    EXPECT_EQ(e.Erreurs, Texte(c.erreur)) << c.arguments[0];
    EXPECT_EQ(e.Sortie, "");
  }
  // An unknown person name is refused too; only the status is checked.
  EXPECT_EQ(Exercice({"conjuguer", "--personnes=moi"}, "").Statut, 2);
}

// Options that leave only the imperative and tu: every item asks tu's imperative.
TEST(Exercice, OptionsAppliquees) {
  // With only the two imperative tenses and tu allowed, each of the five items must be an
  // imperative, and no first person is ever asked.
  const TExecution e = Exercice({"conjuguer", "--graine=5", "--items=5", "--temps=TpImpPre,TpImpPas", "--personnes=tu"},
                                "?\n?\n?\n?\n?\n");
  EXPECT_EQ(e.Statut, 0) << e.Erreurs;
  std::size_t n = 0;
  // The search steps one byte past each match so the next search does not find the same one again.
  for (std::size_t i = 0; (i = e.Sortie.find(Texte("Mode~: Impératif\n"), i)) != std::string::npos; ++i) ++n;
  EXPECT_EQ(n, 5u) << e.Sortie;
  EXPECT_EQ(e.Sortie.find("1re personne"), std::string::npos);
}

}  // namespace
