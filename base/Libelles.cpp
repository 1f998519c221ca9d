// French labels of the grammatical categories.
#include "base/Libelles.h"

// Row n describes tense n, so the rows follow TTemps exactly: the simple tenses, then the compound
// ones. Reordering the rows would give every tense another tense's labels.
const std::array<TLibelleModeTemps, NbTemps> LibellesModeTemps = {{
    {"Infinitif", "Présent", ModeInf},
    {"Participe", "Présent", ModePar},
    {"Impératif", "Présent", ModeImp},
    {"Indicatif", "Présent", ModeInd},
    {"Indicatif", "Imparfait", ModeInd},
    {"Indicatif", "Passé simple", ModeInd},
    {"Indicatif", "Futur simple", ModeInd},
    {"Subjonctif", "Présent", ModeSub},
    {"Subjonctif", "Imparfait", ModeSub},
    {"Conditionnel", "Présent", ModeCnd},
    {"Infinitif", "Passé", ModeInf},
    {"Participe", "Passé", ModePar},
    {"Impératif", "Passé", ModeImp},
    {"Indicatif", "Passé composé", ModeInd},
    {"Indicatif", "Plus-que-parfait", ModeInd},
    {"Indicatif", "Passé antérieur", ModeInd},
    {"Indicatif", "Futur antérieur", ModeInd},
    {"Subjonctif", "Passé", ModeSub},
    {"Subjonctif", "Plus-que-parfait", ModeSub},
    {"Conditionnel", "Passé 1re forme", ModeCnd},
    {"Conditionnel", "Passé 2e forme", ModeCnd},
}};

// In TTemps order, so NomsTemps[t] spells the enumerator of t.
const std::array<std::string_view, NbTemps> NomsTemps = {
    "TpInfPre", "TpParPre", "TpImpPre", "TpIndPre", "TpIndImp", "TpIndPsi", "TpIndFsi",
    "TpSubPre", "TpSubImp", "TpCndPre", "TpInfPas", "TpParPas", "TpImpPas", "TpIndPco",
    "TpIndPqp", "TpIndPan", "TpIndFan", "TpSubPas", "TpSubPqp", "TpCndPf1", "TpCndPf2"};

// Indexed by TMode: indicative first, participle last. This is not the order in which moods first
// appear in LibellesModeTemps.
const std::array<std::string, NbModes> LibellesModes = {"Indicatif", "Subjonctif", "Conditionnel",
                                                        "Impératif", "Infinitif",  "Participe"};

// Indexed by TLbTemps. The plain "Passé" (tlbPas) comes after the anterior tenses, not next to the
// other past tenses.
const std::array<std::string, NbLbTemps> LibellesTemps = {
    "Présent",         "Imparfait",       "Passé simple", "Futur simple",    "Passé composé", "Plus-que-parfait",
    "Passé antérieur", "Futur antérieur", "Passé",        "Passé 1re forme", "Passé 2e forme"};

// Indexed by TForme, in the same four-value order.
const std::array<std::string, 4> LibellesFormes = {"affirmative", "négative", "interrogative", "interronégative"};
// Indexed by TVoix. EntetesVoix below follows the same order.
const std::array<std::string, 3> LibellesVoix = {"active", "passive", "pronominale"};
const std::array<std::string, 3> EntetesVoix = {"Actif :", "Passif :", "Pronominal :"};
// The third, empty entry matches gMasFem and nNeutre, which show no label.
const std::array<std::string, 3> LibellesGenres = {"masculin", "féminin", ""};
const std::array<std::string, 3> LibellesNombres = {"singulier", "pluriel", ""};
// Indexed by TAdvNegation. Each word ends with a blank so that the next word can be appended
// directly.
const std::array<std::string, 5> MotsNegation = {"pas ", "point ", "plus ", "guère ", "jamais "};

// Indexed by TPersonne, singular persons first.
const std::array<std::string, NbPersonnes> LibellesPersonnes = {"1re personne du singulier", "2e personne du singulier",
                                                                "3e personne du singulier",  "1re personne du pluriel",
                                                                "2e personne du pluriel",    "3e personne du pluriel"};

const std::array<std::string, 10> NombresEnLettres = {"un",  "deux", "trois", "quatre", "cinq",
                                                      "six", "sept", "huit",  "neuf",   "dix"};
const std::array<std::string, 2> SuffixePluriel = {"", "s"};

// Numbers 1 to 10 come out in words, and only 1 takes a feminine "e": (1, true) gives "une". Zero
// and anything above 10 fall back to digits: (12, true) gives "12".
std::string NombreEnLettres(std::size_t n, bool feminin) {
  if (n < 1 || n > NombresEnLettres.size()) return std::to_string(n);
  return NombresEnLettres[n - 1] + (n == 1 && feminin ? "e" : "");
}

// "s" only above one, so both 0 and 1 take no mark.
const std::string& MarquePluriel(std::size_t n) { return SuffixePluriel[n > 1 ? 1 : 0]; }

// Agreement labels: number alone, or gender and number joined by a hyphen.
const std::string lbaccordsing = "singulier";
const std::string lbaccordplur = "pluriel";
const std::string lbaccordmassing = "masculin-singulier";
const std::string lbaccordmasplur = "masculin-pluriel";
const std::string lbaccordfemsing = "féminin-singulier";
const std::string lbaccordfemplur = "féminin-pluriel";
