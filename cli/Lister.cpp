// tarnel-cli lister: the infinitives as the selection window lists them, under the search
// criteria given as options.
#include <iostream>

#include "cli/Commandes.h"
#include "cli/Options.h"
#include "cli/Sortie.h"
#include "lexicon/Lexique.h"
#include "search/FiltreVerbes.h"
#include "search/SaisieCriteres.h"

namespace {

// Bit n stands for group n, matching the bitset that TGroupeVerbe builds at the end of option
// reading. For example, --groupes=1,3 gives 2 | 8 = 10.
const TValeursOption<unsigned long> Groupes = {{"1", 1ul << 1}, {"2", 1ul << 2}, {"3", 1ul << 3}};
const TValeursOption<TGrepAuxiliaire> Auxiliaires = {
    {"avoir", gauxAvoir}, {"etre", gauxEtre}, {"avoir-et-etre", gauxAvoirEtEtre}, {"avoir-ou-etre", gauxAvoirOuEtre}};
const TValeursOption<TGrepAccordPP> Participes = {
    {"invariable", gacpInvariable}, {"variable", gacpVariable}, {"indifferent", gacpIndifferent}};
// Shared by --requis and --exclus. RequisEtExclu uses this table to name a flag given to both.
const TValeursOption<std::uint32_t> Attributs = {{"td", AttrTransitifDirect}, {"ti", AttrTransitifIndirect},
                                                 {"in", AttrIntransitif},     {"ep", AttrEssentPronominal},
                                                 {"de", AttrDefectif},        {"im", AttrImpersonnel}};
const TValeursOption<std::uint32_t> Frequences = {
    {"dfg", FreqDictionnaireFondamental}, {"enf", FreqEducationNationale}, {"edb", FreqDuboisBuyse}};

// The name of a flag both required and excluded, which the dialog's boxes cannot say.
std::string_view RequisEtExclu(const TValeursOption<std::uint32_t>& drapeaux, std::uint32_t requis,
                               std::uint32_t exclus) {
  for (const auto& [nom, bit] : drapeaux)
    if (bit & requis & exclus) return nom;
  return {};
}

}  // namespace

// Every argument must be one of the options below; a plain word is unknown too. The criteria are
// checked before the lexicon is loaded, and the matching infinitives are then written one per
// line.
int CommandeLister(const TArguments& arguments) {
  TLecteurOptions lecteur("lister");
  TParamGrep criteres = CriteresParDefaut;
  // The groups are gathered as a number because Liste ors values of its own type. They are turned
  // back into the bitset after the options are read.
  unsigned long groupes = CriteresParDefaut.GroupesRecherches.to_ulong();
  for (const std::string& a : arguments) {
    if (lecteur.Texte(a, "--motif", criteres.FormeRecherchee) || lecteur.Liste(a, "--groupes", Groupes, groupes) ||
        lecteur.Valeur(a, "--auxiliaire", Auxiliaires, criteres.CritereAuxiliaire) ||
        lecteur.Liste(a, "--requis", Attributs, criteres.AttributsRequis) ||
        lecteur.Liste(a, "--exclus", Attributs, criteres.AttributsExclus) ||
        lecteur.Valeur(a, "--participe", Participes, criteres.CritereAccordPP) ||
        lecteur.Liste(a, "--frequence-requise", Frequences, criteres.FrequenceRequise) ||
        lecteur.Liste(a, "--frequence-exclue", Frequences, criteres.FrequenceExclue))
      continue;
    return lecteur.OptionInconnue(a);
  }
  if (lecteur.EnErreur()) return 2;
  criteres.GroupesRecherches = TGroupeVerbe(groupes);
  // Attributes are checked before frequencies, and only the first contradiction found is reported.
  std::string_view contradiction = RequisEtExclu(Attributs, criteres.AttributsRequis, criteres.AttributsExclus);
  if (contradiction.empty())
    contradiction = RequisEtExclu(Frequences, criteres.FrequenceRequise, criteres.FrequenceExclue);
  if (!contradiction.empty()) {
    std::cerr << MessageEnLigne("tarnel-cli lister : « " + std::string(contradiction) +
                                " » ne peut être à la fois requis et exclu")
              << '\n';
    return 2;
  }
  // A refusal from VerifierCriteres ends the command with status 2 before the lexicon is loaded.
  if (const auto refus = VerifierCriteres(criteres)) {
    std::cerr << MessageEnLigne(refus->Message) << '\n';
    return 2;
  }
  if (!PreparerLexique()) return 1;
  TSortie sortie;
  // Each retained index gives one infinitive, followed by a newline.
  for (int i : VerbesRetenus(criteres)) {
    sortie.Ecrire(ListeVerbes.Infinitif(i));
    sortie.Ecrire('\n');
  }
  return 0;
}
