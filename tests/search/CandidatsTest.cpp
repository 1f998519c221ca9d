// The text operations of candidate generation: participle agreement removed, accented
// participles, auxiliary words; and the lexicon checks that accept a proposal.
#include "search/Candidats.h"

#include <gtest/gtest.h>

#include "tests/support/Lexique.h"

namespace {

TEST(Candidats, SansAccord) {
  const std::pair<const char*, const char*> cas[] = {
      {"aimées", "aimés"}, {"aimée", "aimé"}, {"aimés", "aimés"}, {"acquises", "acquis"}, {"acquise", "acquis"},
      {"faites", "faits"}, {"faite", "fait"}, {"haïe", "haï"},    {"ouïes", "ouïs"},      {"vues", "vus"},
      {"finie", "fini"},   {"é", "é"},        {"mis", "mis"},     {"close", "close"},
  };
  for (const auto& [participe, masculin] : cas) EXPECT_EQ(SansAccord(participe), masculin) << participe;
}

TEST(Candidats, ParticipesSpeciaux) {
  const std::pair<const char*, const char*> cas[] = {
      {"du", "dû"},         {"redu", "redû"},        {"cru", "crû"},        {"recru", "recrû"}, {"mu", "mû"},
      {"absout", "absous"}, {"dissouts", "dissous"}, {"contuse", "contus"}, {"vu", "vu"},       {"aimé", "aimé"},
  };
  for (const auto& [participe, special] : cas) EXPECT_EQ(ParticipesSpeciaux(participe), special) << participe;
}

TEST(Candidats, MotsAuxiliaires) {
  EXPECT_EQ(CodeAuxiliaireNonFini("avoir"), 1);
  EXPECT_EQ(CodeAuxiliaireNonFini("été"), 5);
  EXPECT_EQ(CodeAuxiliaireNonFini("étant"), 6);
  EXPECT_EQ(CodeAuxiliaireNonFini("ai"), 0);
  // A finite form is known by its beginning: avoir's forms are tried first.
  const std::pair<const char*, std::optional<TAuxiliaire>> cas[] = {
      {"ayant", auxAvoir}, {"étant", auxEtre}, {"eûmes", auxAvoir}, {"fûmes", auxEtre},
      {"es", auxEtre},     {"e", auxAvoir},    {"sont", auxEtre},   {"x", std::nullopt},
  };
  for (const auto& [mot, auxiliaire] : cas) EXPECT_EQ(AuxiliaireDuMot(mot), auxiliaire) << mot;
}

TEST(Candidats, PropositionsAcceptees) {
  ChargerLexiqueDuProgramme();
  CommencerPasse();
  ControleAuxiliaire = false;
  SansTrema = false;
  for (const char* proposition : {"aimer", "aim", "absenter", "hair", "maudir", "aimer", "xyzer", "ruer"})
    EssayerCandidat(proposition);
  std::vector<std::string> acceptes;
  for (const auto& [infinitif, hypothese] : ListeCandidats) acceptes.push_back(infinitif);
  // Each once, as listed; a pronominal-only verb with its mark, haïr and maudire restored; a
  // verb French uses both ways with the pronominal entry beside it.
  EXPECT_EQ(acceptes, (std::vector<std::string>{"aimer", "absenter (s')", "haïr", "maudire", "ruer", "ruer (se)"}));
  EXPECT_EQ(ListeCandidats.Chercher("ruer")->Voix, vActive);
  EXPECT_EQ(ListeCandidats.Chercher("ruer (se)")->Voix, vPronominale);
  EXPECT_EQ(ListeCandidats.Chercher("absenter (s')")->VerbeCandidat.Infinitif, "absenter");
  EXPECT_EQ(ListeCandidats.Chercher("absenter (s')")->Voix, vPronominale);

  // Under the auxiliary check, a verb that takes être only is dropped after avoir.
  CommencerPasse();
  ControleAuxiliaire = true;
  AuxiliaireAvoir = true;
  for (const char* proposition : {"aller", "monter", "aimer"}) EssayerCandidat(proposition);
  ASSERT_EQ(ListeCandidats.Count(), 2);
  EXPECT_EQ(ListeCandidats[0].Texte, "monter");
  AuxiliaireAvoir = false;
  CommencerPasse();
  EssayerCandidat("monter");
  EXPECT_EQ(ListeCandidats[0].Objet.VerbeCandidat.Param.Auxiliaire, auxEtre);
  ControleAuxiliaire = false;
  CommencerPasse();
}

}  // namespace
