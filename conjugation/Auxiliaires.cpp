// Forms of avoir and être.
#include "conjugation/Auxiliaires.h"

#include "base/ArretInterne.h"
#include "base/Texte.h"
#include "conjugation/Pronoms.h"

// Rows follow TAuxiliaire (avoir, être); columns are the infinitive, past participle and present
// participle.
const std::array<std::array<std::string_view, 3>, 2> FormesAuxiliaires = {{
    {"avoir", "eu", "ayant"},
    {"être", "été", "étant"},
}};

namespace {

using TFormesTemps = std::array<std::string_view, NbPersonnes>;

// Pads each of the 7 × 6 forms to LargeurAuxiliaire with Cadrer. Comparisons elsewhere undo this
// with Rogner.
std::array<std::array<std::string, NbPersonnes>, 7> Cadrees(const std::array<TFormesTemps, 7>& temps) {
  std::array<std::array<std::string, NbPersonnes>, 7> resultat;
  for (std::size_t t = 0; t < temps.size(); ++t)
    for (int p = 0; p < NbPersonnes; ++p) resultat[t][p] = Cadrer(temps[t][p], LargeurAuxiliaire);
  return resultat;
}

}  // namespace

// Built once at static initialization; the second index is the simple tense minus TpIndPre.
const std::array<std::array<std::array<std::string, NbPersonnes>, 7>, 2> ConjugaisonAuxiliaires = {
    Cadrees({{
        {"ai", "as", "a", "avons", "avez", "ont"},
        {"avais", "avais", "avait", "avions", "aviez", "avaient"},
        {"eus", "eus", "eut", "eûmes", "eûtes", "eurent"},
        {"aurai", "auras", "aura", "aurons", "aurez", "auront"},
        {"aie", "aies", "ait", "ayons", "ayez", "aient"},
        {"eusse", "eusses", "eût", "eussions", "eussiez", "eussent"},
        {"aurais", "aurais", "aurait", "aurions", "auriez", "auraient"},
    }}),
    Cadrees({{
        {"suis", "es", "est", "sommes", "êtes", "sont"},
        {"étais", "étais", "était", "étions", "étiez", "étaient"},
        {"fus", "fus", "fut", "fûmes", "fûtes", "furent"},
        {"serai", "seras", "sera", "serons", "serez", "seront"},
        {"sois", "sois", "soit", "soyons", "soyez", "soient"},
        {"fusse", "fusses", "fût", "fussions", "fussiez", "fussent"},
        {"serais", "serais", "serait", "serions", "seriez", "seraient"},
    }}),
};

// No range check: `simple` must lie in TpIndPre..TpCndPre and `p` among the persons.
const std::string& FormeAuxiliaire(TAuxiliaire aux, TTemps simple, TPersonne p) {
  return ConjugaisonAuxiliaires[aux][simple - TpIndPre][p];
}

// The search runs auxiliary, then tense, then person, so a shared form reports its first match:
// "avais" gives avoir, person 0, never the tu cell.
bool AnalyserFormeAuxiliaire(std::string_view texte, TAuxiliaire& aux, TTemps& temps, TPersonne& personne) {
  for (int a = auxAvoir; a <= auxEtre; ++a)
    for (int t = TpIndPre; t <= TpCndPre; ++t)
      for (int p = 0; p < NbPersonnes; ++p)
        if (Rogner(ConjugaisonAuxiliaires[a][t - TpIndPre][p]) == texte) {
          aux = static_cast<TAuxiliaire>(a);
          temps = static_cast<TTemps>(t);
          personne = static_cast<TPersonne>(p);
          return true;
        }
  return false;
}

// Compound tenses up to TpCndPf1 take the simple tense NbTempsSimples earlier. TpCndPf2 takes the
// subjunctive imperfect (eusse aimé). TpImpPas takes the subjunctive present.
bool EstFormeAuxiliaire(std::string_view texte, TAuxiliaire aux, TTemps compose, TPersonne personne) {
  TTemps simple;
  if (compose >= TpIndPco && compose <= TpCndPf1) {
    simple = static_cast<TTemps>(compose - NbTempsSimples);
  } else if (compose == TpCndPf2) {
    simple = TpSubImp;
  } else if (compose == TpImpPas) {
    // The imperative's tu takes the first-person form: aie aimé, sois allé.
    simple = TpSubPre;
    if (personne == pTu) personne = pJe;
  } else {
    // Any other tense has no conjugated auxiliary to compare, so it stops the program.
    ArretInterne(StatutTempsAuxiliaire);
  }
  // The stored form is padded, so it is trimmed before the exact comparison.
  return Rogner(FormeAuxiliaire(aux, simple, personne)) == texte;
}
