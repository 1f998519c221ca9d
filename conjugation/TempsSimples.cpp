// Writing of the simple tenses: stem + ending for each person, with the subject and
// reflexive pronouns and "que" of the cell layout; the imperative; avoir and être.
#include <algorithm>

#include "base/Orthographe.h"
#include "base/Texte.h"
#include "conjugation/Auxiliaires.h"
#include "conjugation/FlechirVerbe.h"
#include "conjugation/Flexion.h"
#include "conjugation/Pronoms.h"

namespace {

bool EstSubjonctif(TTemps t) { return t == TpSubPre || t == TpSubImp; }

// The ï of haïr and ouïr goes into the imperfect stem where the infinitive has it.
std::string AvecTremaImparfait(const std::string& radical) {
  const std::string& inf = FlexionCourante.Infinitif;
  const std::size_t octet = inf.find("ï");
  if (octet == std::string::npos) return radical;
  return RemplacerCaractere(radical, NombreCaracteres(std::string_view(inf).substr(0, octet)) + 1, "ï");
}

// haïr drops its ï in the singular of the present (je hais); these verbs of its model keep it.
constexpr std::string_view TremaAuSingulier[] = {"amuïr"};  // je m'amuïs, il s'amuït

// The endings of a tense; for haïr and ouïr their first letter becomes ï (haïssons, ouït).
// The views stay valid until the next call.
TDesinences DesinencesDuTemps(TTemps t, const TDesinences& desinences) {
  const int m = FlexionCourante.ModeleInterne;
  if (m != 23 && m != 86 && m != 87) return desinences;
  static std::array<std::string, NbPersonnes> avecTrema;
  const bool presentOuImperatif =
      (t == TpIndPre || t == TpImpPre) && std::ranges::count(TremaAuSingulier, FlexionCourante.Infinitif) == 0;
  TDesinences resultat = desinences;
  for (int p = 0; p < NbPersonnes; ++p) {
    bool trema = false;
    if ((m == 23 || m == 87) && t != TpIndImp) trema = p >= pNous || !presentOuImperatif || m == 87;
    if (m == 86) trema = t == TpIndPsi || t == TpSubImp;
    if (trema && !desinences[p].empty()) resultat[p] = avecTrema[p] = RemplacerCaractere(desinences[p], 1, "ï");
  }
  return resultat;
}

TTypeReflechi LigneReflechie(TTemps t) {
  if (VoixFlexion != vPronominale) return trVide;
  if (t == TpImpPre) return trPostPose;
  return FlexionCourante.Elision ? trElideJeTuIlIls : trNonElide;
}

void ViderPersonnesAbsentes(TTemps t) {
  for (int p = 0; p < NbPersonnes; ++p)
    if (!FlexionCourante.Personnes.Contient(static_cast<TPersonne>(p))) TableConjugaison[t][p].clear();
}

// Writes the six cells of a personal tense from BasesPersonnes and the endings.
void EcrireTemps(TTemps t, const TDesinences& desinences) {
  const TTypeReflechi ligne = LigneReflechie(t);
  if (VoixFlexion == vPronominale) {
    PronomsSujets[pJe] = PronomJe(false);
  } else {
    const std::string& radicalJe = BasesPersonnes[pJe];
    PronomsSujets[pJe] =
        PronomJe(ElisionPossible(radicalJe.empty() ? desinences[pJe] : radicalJe, FlexionCourante.Attributs));
  }
  for (int p = 0; p < NbPersonnes; ++p) {
    const std::string_view que = !EstSubjonctif(t) ? "" : p == pIl || p == pIls ? TexteQuElide : TexteQue;
    Assembler(TableConjugaison[t][p], que, PronomsSujets[p], PronomsReflechis[ligne][p], BasesPersonnes[p],
              desinences[p]);
  }
  ViderPersonnesAbsentes(t);
}

void BasesUniques(const std::string& radical) { BasesPersonnes.fill(radical); }

void BasesPresent() {
  const TInfoFlexionVerbe& f = FlexionCourante;
  BasesPersonnes = {f.RadicalSing, f.RadicalSing, f.RadicalSing, f.RadicalNous, f.RadicalVous, f.RadicalIls};
}

void BasesSubjonctif() {
  const TInfoFlexionVerbe& f = FlexionCourante;
  const std::string& s = f.RadicalSubjonctif;
  const std::string& pl = f.RadicalSubjonctifPluriel;
  BasesPersonnes = {s, s, s, pl, pl, s};
}

// The il form of foutre's family ends in t (il fout), whichever model conjugates the verb.
constexpr std::string_view IlEnT[] = {"foutre", "contrefoutre", "refoutre"};

// Third-group changes of the il form of the present.
void AjusterIlPresent() {
  const TInfoFlexionVerbe& f = FlexionCourante;
  std::string& il = BasesPersonnes[pIl];
  if (std::ranges::count(IlEnT, f.Infinitif) > 0) il += "t";
  switch (f.ModeleInterne) {
    case 33:
      il = SansFinPlus(il, 1, "î");
      break;  // gît
    case 63:
      il = SansFinPlus(il, 1, NouvelleOrthographe ? "i" : TexteCirconflexe);
      break;  // plaît, plait
    case 59:
    case 77:
    case 78:
    case 79:
      il = SansFinPlus(il, 1, TexteCirconflexe);
      break;  // connaît, connait
    case 84:
      if (f.Infinitif == "clore") il = "clô";  // clôt
      break;
    case 88:
      if (f.Infinitif == "échoir") il = SansFinPlus(il, 1, "e");  // il échet, without the accent of ils échéent
      break;
    default:
      break;
  }
}

void ConjuguerPresent() {
  BasesPresent();
  AjusterIlPresent();
  EcrireTemps(TpIndPre, DesinencesDuTemps(TpIndPre, DesinencesPresent[FlexionCourante.ClassePresent]));
}

void ConjuguerImparfait() {
  const TInfoFlexionVerbe& f = FlexionCourante;
  std::string sing = f.RadicalImparfait, pluriel = f.RadicalImparfaitPluriel;
  if (f.ModeleInterne == 23 || f.ModeleInterne == 87) {
    sing = AvecTremaImparfait(sing);
    pluriel = AvecTremaImparfait(pluriel);
  }
  BasesPersonnes = {sing, sing, sing, pluriel, pluriel, sing};
  EcrireTemps(TpIndImp, DesinencesDuTemps(TpIndImp, DesinencesImparfait[f.ClasseImparfait]));
}

void ConjuguerPasseSimple() {
  const TInfoFlexionVerbe& f = FlexionCourante;
  BasesUniques(f.RadicalPasseSimple);
  BasesPersonnes[pIls] = f.RadicalPasseSimpleIls;
  EcrireTemps(TpIndPsi, DesinencesDuTemps(TpIndPsi, DesinencesPasseSimple[f.ClassePasseSimple]));
}

void ConjuguerFutur() {
  BasesUniques(FlexionCourante.RadicalFutur);
  EcrireTemps(TpIndFsi, DesinencesDuTemps(TpIndFsi, DesinencesFutur[FlexionCourante.ClasseFutur]));
}

void ConjuguerConditionnel() {
  BasesUniques(FlexionCourante.RadicalFutur);
  EcrireTemps(TpCndPre, DesinencesDuTemps(TpCndPre, DesinencesConditionnel[FlexionCourante.ClasseFutur]));
}

void ConjuguerSubjonctifPresent() {
  BasesSubjonctif();
  EcrireTemps(TpSubPre, DesinencesDuTemps(TpSubPre, DesinencesSubjonctifPresent[FlexionCourante.ClasseSubjonctif]));
}

void ConjuguerSubjonctifImparfait() {
  BasesUniques(FlexionCourante.RadicalPasseSimple);
  EcrireTemps(TpSubImp, DesinencesDuTemps(TpSubImp, DesinencesSubjonctifImparfait[FlexionCourante.ClassePasseSimple]));
}

// tu, nous, vous; tu takes the je form (lave, finis), or the il form for aller (va).
void ConjuguerImperatif() {
  const TInfoFlexionVerbe& f = FlexionCourante;
  std::array<std::string, NbPersonnes>& imperatif = TableConjugaison[TpImpPre];
  if (EstEnAller()) {
    imperatif = {"", "va-t'en", "", "allons-nous-en", "allez-vous-en", ""};
  } else {
    const bool savoir = f.ModeleInterne == 46;  // sache, sachons, sachez
    if (savoir)
      BasesSubjonctif();
    else
      BasesPresent();
    const TDesinences desinences = DesinencesDuTemps(TpImpPre, DesinencesPresent[savoir ? Gr1 : f.ClassePresent]);
    const TPersonne modeleTu = f.ModeleInterne == 25 ? pIl : pJe;
    const auto& postposes = PronomsReflechis[LigneReflechie(TpImpPre)];
    ViderLigne(imperatif);
    Assembler(imperatif[pTu], BasesPersonnes[modeleTu], desinences[modeleTu], postposes[pTu]);
    for (TPersonne p : {pNous, pVous}) Assembler(imperatif[p], BasesPersonnes[p], desinences[p], postposes[p]);
  }
  ViderPersonnesAbsentes(TpImpPre);
}

}  // namespace

void ConjuguerTempsSimples(TTpSimpleSet temps) {
  TInfoFlexionVerbe& f = FlexionCourante;
  CalculerRadicaux(f);
  CalculerPasseSimple(f);
  CalculerFutur(f);
  struct TEtape {
    TTemps Temps;
    void (*Conjuguer)();
  };
  static constexpr TEtape Etapes[] = {
      {TpIndPre, ConjuguerPresent},           {TpIndImp, ConjuguerImparfait},
      {TpIndPsi, ConjuguerPasseSimple},       {TpIndFsi, ConjuguerFutur},
      {TpSubPre, ConjuguerSubjonctifPresent}, {TpSubImp, ConjuguerSubjonctifImparfait},
      {TpCndPre, ConjuguerConditionnel},      {TpImpPre, ConjuguerImperatif},
  };
  for (const TEtape& e : Etapes)
    if (temps.Contient(e.Temps)) e.Conjuguer();
}

void ConjuguerAuxiliaire(TAuxiliaire aux) {
  BasesUniques("");
  for (int t = TpIndPre; t <= TpCndPre; ++t) {
    TDesinences formes;
    for (int p = 0; p < NbPersonnes; ++p)
      formes[p] = FormeAuxiliaire(aux, static_cast<TTemps>(t), static_cast<TPersonne>(p));
    EcrireTemps(static_cast<TTemps>(t), formes);
  }
  // The imperative takes the subjunctive forms of tu, nous, vous (sois, soyons, soyez);
  // avoir's tu takes the first-person form (aie).
  std::array<std::string, NbPersonnes>& imperatif = TableConjugaison[TpImpPre];
  ViderLigne(imperatif);
  for (TPersonne p : {pTu, pNous, pVous}) imperatif[p] = FormeAuxiliaire(aux, TpSubPre, p);
  if (aux == auxAvoir) imperatif[pTu] = FormeAuxiliaire(aux, TpSubPre, pJe);
  ViderPersonnesAbsentes(TpImpPre);
}
