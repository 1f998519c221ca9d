// The program's lexicon as imported: the teaching lists its verbs belong to, the construction
// entries its parameter rows point at, and the constructions of common verbs.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string_view>

#include "base/Texte.h"
#include "lexicon/ConstructionsVerbe.h"
#include "lexicon/Lexique.h"
#include "search/FiltreVerbes.h"
#include "tests/support/Lexique.h"

namespace {

// The lexicon is loaded once before the first test of the suite, so every test below reads the
// same shared lexicon tables and none of them reloads them.
class UsageLexique : public testing::Test {
 protected:
  static void SetUpTestSuite() { ChargerLexiqueDuProgramme(); }
};

// Only FrequenceRequise differs from the default criteria, so the result is the list of verbs the
// filter keeps for that frequency mask, turned from indexes into infinitives in the order
// VerbesRetenus returns them.
std::vector<std::string> Requis(std::uint32_t frequence) {
  TParamGrep criteres = CriteresParDefaut;
  criteres.FrequenceRequise = frequence;
  std::vector<std::string> verbes;
  for (int i : VerbesRetenus(criteres)) verbes.push_back(ListeVerbes.Infinitif(i));
  return verbes;
}

// Exact string equality, so a pronominal verb must be named with its mark, as "souvenir (se)".
bool Contient(const std::vector<std::string>& verbes, const std::string& verbe) {
  return std::find(verbes.begin(), verbes.end(), verbe) != verbes.end();
}

TEST_F(UsageLexique, ListesScolaires) {
  const auto enf = Requis(FreqEducationNationale), edb = Requis(FreqDuboisBuyse);
  EXPECT_EQ(enf.size(), 421u);
  EXPECT_EQ(edb.size(), 998u);
  // Requiring both bits gives 411, below either count alone: a verb must carry every required bit,
  // so this is the overlap of the two lists.
  EXPECT_EQ(Requis(FreqEducationNationale | FreqDuboisBuyse).size(), 411u);
  // No source gives the Dictionnaire fondamental: its bit stays unset.
  EXPECT_TRUE(Requis(FreqDictionnaireFondamental).empty());
  struct TMembre {
    const char* Verbe;
    bool Enf, Edb;
  };
  // The cases cover each combination: both lists (falloir), only the Éducation nationale list
  // (être), only Dubois-Buyse (bâiller), and neither (abasourdir).
  const TMembre membres[] = {
      {"être", true, false},    {"souvenir (se)", true, false}, {"falloir", true, true}, {"absenter (s')", false, true},
      {"bâiller", false, true}, {"pouvoir", true, true},        {"aimer", true, true},   {"abasourdir", false, false},
  };
  for (const TMembre& m : membres) {
    EXPECT_EQ(Contient(enf, m.Verbe), m.Enf) << m.Verbe;
    EXPECT_EQ(Contient(edb, m.Verbe), m.Edb) << m.Verbe;
  }
}

// The codes of an entry, or an empty list and a failure when it is not "n;n;..." in
// increasing order with codes of the two pattern tables.
std::vector<int> Codes(std::string_view entree, int index) {
  std::vector<int> codes;
  // An empty entry has no codes and raises no failure.
  if (entree.empty()) return codes;
  // An entry such as "0;1;5;" must end with ';'; dropping that last ';' leaves "0;1;5", which is
  // split on ';' into fields numbered from 1.
  EXPECT_EQ(entree.back(), ';') << index;
  const std::string_view champs = entree.substr(0, entree.size() - 1);
  for (int i = 1; i <= NombreChamps(champs, ';'); ++i) {
    const std::string champ = ExtraireChamp(champs, i, ';');
    // Only digits are accepted, so an empty field, a sign or a space fails here.
    EXPECT_TRUE(!champ.empty() && champ.find_first_not_of("0123456789") == std::string::npos)
        << index << " : " << entree;
    // An empty field becomes -1 rather than reaching std::stoi, and -1 then also fails the range
    // check.
    const int code = champ.empty() ? -1 : std::stoi(champ);
    // For example, 573 passes in the second range, while 223 or 499 fails.
    EXPECT_TRUE((code >= 0 && code <= 222) || (code >= 500 && code <= 604)) << index << " : " << code;
    // Strictly increasing: "5;5;" fails on its second 5 just as "5;1;" fails on its 1.
    EXPECT_TRUE(codes.empty() || code > codes.back()) << index << " : " << entree;
    codes.push_back(code);
  }
  return codes;
}

// Some entries are pinned to their exact text; then every entry is parsed, and every parameter row
// is checked to point at a usable entry.
TEST_F(UsageLexique, EntreesDeConstructions) {
  const std::pair<int, std::string_view> temoins[] = {
      {1, "0;"},
      {2, "0;1;5;12;20;42;49;59;82;92;106;128;142;144;156;183;185;188;197;209;217;500;502;567;569;573;"},
      {3, "0;1;5;20;88;"},
      {1829, "573;"},
      {1830, ""},
  };
  for (const auto& [index, texte] : temoins) EXPECT_EQ(ConstructionsVerbe[index], texte) << index;
  // Entry 0 is skipped: a parameter row whose Complement is 0 points at no entry.
  for (int i = 1; i < NbEntreesConstructionsVerbe; ++i) {
    const std::size_t nombre = Codes(ConstructionsVerbe[i], i).size();
    // Entry 2 above holds exactly 26 codes, so it sits at this limit.
    EXPECT_LE(nombre, 26u) << i;
  }
  for (const TLigneParametres& ligne : TableParametres) {
    // ASSERT rather than EXPECT: the next check indexes ConstructionsVerbe with this value, so an
    // out-of-range value must end the test first.
    ASSERT_LT(ligne.Complement, NbEntreesConstructionsVerbe);
    EXPECT_TRUE(ligne.Complement == 0 || !ConstructionsVerbe[ligne.Complement].empty()) << ligne.Complement;
  }
}

// The texts of the patterns the verbs below take, and their lines as the verb summary
// shows them (a blank first; "se ... " where the pronominal verb stands).
const std::map<int, std::string_view> Motifs = {
    {1, "à ce que V subj."},
    {5, "à qqc"},
    {12, "à qqn"},
    {14, "à qqn de V inf."},
    {20, "à V inf."},
    {33, "avec qqn"},
    {42, "dans qqc"},
    {49, "de qqc"},
    {51, "de qqc à qqn"},
    {53, "de qqc avec qqn"},
    {59, "de qqn"},
    {66, "de V inf."},
    {82, "en qqc"},
    {83, "en qqn"},
    {86, "par qqc"},
    {106, "qqc"},
    {110, "qqc à qqn"},
    {127, "qqc de qqc"},
    {128, "qqc de qqn"},
    {142, "qqc par qqc"},
    {144, "qqc pour qqc"},
    {156, "qqn"},
    {161, "qqn à V inf."},
    {197, "que V ind."},
    {209, "que V subj."},
    {214, "si V ind."},
    {217, "sur qqc"},
    {220, "V inf."},
    {500, "se"},
    {502, "se à qqc"},
    {503, "se à qqn"},
    {535, "se de qqc"},
    {549, "se de qqn"},
    {552, "se de V inf."},
    {573, "se qqc"},
    {583, "se que V ind."},
    {589, "se si V ind."},
    {601, "s'en à qqc"},
};

// Index -1 is passed to Codes, so a malformed entry reports -1; a code missing from Motifs returns
// a message that can never equal an expected summary.
std::string Lignes(std::string_view entree) {
  std::string lignes;
  for (int code : Codes(entree, -1)) {
    // Code 0 has no line in the summary, so "0;" alone gives an empty string.
    if (code == 0) continue;
    const auto motif = Motifs.find(code);
    if (motif == Motifs.end()) return "code sans texte dans ce test : " + std::to_string(code);
    std::string texte(motif->second);
    if (texte == "se" || texte == "s'en")
      texte += " ... ";
    else if (code >= 500)
      texte.insert(texte.starts_with("se ") ? 3 : 5, "... ");
    // The first line starts with a space and each later one with "\n ", so codes 5 and 12 give " à
    // qqc\n à qqn" with no final newline.
    lignes += (lignes.empty() ? " " : "\n ") + texte;
  }
  return lignes;
}

TEST_F(UsageLexique, ConstructionsDeVerbesCourants) {
  const std::pair<const char*, const char*> cas[] = {
      {"donner",
       " dans qqc\n qqc\n qqc à qqn\n qqc pour qqc\n qqn\n sur qqc\n se ... \n se ... à qqc\n se ... à qqn\n"
       " se ... qqc"},
      {"parler", " à qqn\n avec qqn\n de qqc\n de qqc à qqn\n de qqc avec qqn\n de qqn\n de V inf.\n qqc\n se ... "},
      {"penser", " à qqc\n à qqn\n à V inf.\n qqc\n qqc de qqc\n qqc de qqn\n que V ind.\n V inf."},
      {"demander",
       " à ce que V subj.\n à qqn de V inf.\n à V inf.\n de V inf.\n qqc\n qqc à qqn\n qqn\n que V subj.\n"
       " si V ind.\n se ... qqc\n se ... si V ind."},
      // s'occuper is occuper in the pronominal voice.
      {"occuper", " qqc\n qqn\n se ... \n se ... de qqc\n se ... de qqn\n se ... de V inf."},
      {"souvenir (se)", " se ... de qqc\n se ... de qqn\n se ... de V inf.\n se ... que V ind."},
      {"commencer", " à V inf.\n de V inf.\n par qqc\n qqc\n qqc par qqc"},
      {"aider", " à qqc\n à V inf.\n qqn\n qqn à V inf.\n se ... \n se ... de qqc"},
      {"croire", " à qqc\n en qqc\n en qqn\n qqc\n qqn\n que V ind.\n V inf.\n se ... "},
      {"manquer", " à qqc\n à qqn\n de qqc\n de V inf.\n qqc\n qqn\n se ... "},
      {"servir",
       " à qqc\n à qqn\n à V inf.\n de qqc\n de qqc à qqn\n qqc\n qqc à qqn\n qqn\n se ... de qqc\n se ... de qqn"},
      {"tenir",
       " à ce que V subj.\n à qqc\n à qqn\n à V inf.\n de qqn\n qqc\n qqc de qqn\n qqn\n se ... \n se ... à qqc\n"
       " s'en ... à qqc"},
  };
  for (const auto& [verbe, lignes] : cas) {
    int index = -1;
    // ASSERT, since a failed lookup leaves index at -1 and the next line would use it.
    ASSERT_TRUE(IndexVerbe(verbe, index)) << verbe;
    // The verb's record gives its parameter row, and that row's Complement picks the construction
    // entry summarised.
    const TLigneParametres& ligne = TableParametres[ListeVerbes.Record(index).Ligne()];
    EXPECT_EQ(Lignes(ConstructionsVerbe[ligne.Complement]), lignes) << verbe;
  }
}

// No verb has the bit of the Dictionnaire fondamental; a verb that is only pronominal has
// only "se" constructions besides its use without complement.
TEST_F(UsageLexique, ToutLeLexique) {
  for (int i = 0; i < ListeVerbes.Count(); ++i) {
    TInfoVerbe verbe;
    // The entry's own index is passed to Codes, so a malformed entry is reported by the entry
    // index rather than the verb index.
    InfoVerbeParIndex(verbe, i);
    const TParamVerbe& p = verbe.Param;
    EXPECT_EQ(p.Frequence & FreqDictionnaireFondamental, 0u) << verbe.Infinitif;
    if (!(p.Attributs & AttrEssentPronominal)) continue;
    // With the strict > 500, every code from 1 through 500 fails, including 500, the bare "se"
    // line.
    for (int code : Codes(ConstructionsVerbe[p.Complement], p.Complement))
      EXPECT_TRUE(code == 0 || code > 500) << verbe.Infinitif << " : " << code;
  }
}

}  // namespace
