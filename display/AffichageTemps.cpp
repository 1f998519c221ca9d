// What the tense window shows.
#include "display/AffichageTemps.h"

#include <cctype>

#include "base/Libelles.h"
#include "base/Texte.h"
#include "base/Typographie.h"
#include "conjugation/DataCnj.h"
#include "conjugation/FlechirVerbe.h"
#include "conjugation/FormesPhrase.h"

// Grouped by mood with each group's present first, which PresentDuMode needs. The letter after '&'
// is the key, and keys differ within a mood: the indicative has P, M, S, F, C, U, N and A.
const std::array<TBoutonTemps, NbTemps> BoutonsTemps = {{
    {"sbIndPre", "&Pré", TpIndPre, "Présent"},         {"sbIndImp", "I&mp", TpIndImp, "Imparfait"},
    {"sbIndPsi", "P &S", TpIndPsi, "Passé simple"},    {"sbIndFsi", "&F S", TpIndFsi, "Futur simple"},
    {"sbIndPco", "P &C", TpIndPco, "Passé composé"},   {"sbIndPqp", "Pl&u", TpIndPqp, "Plus-que-parfait"},
    {"sbIndPan", "PA&n", TpIndPan, "Passé antérieur"}, {"sbIndFan", "F &A", TpIndFan, "Futur antérieur"},
    {"sbSubPre", "&Pré", TpSubPre, "Présent"},         {"sbSubImp", "I&mp", TpSubImp, "Imparfait"},
    {"sbSubPas", "P&as", TpSubPas, "Passé"},           {"sbSubPqP", "Pl&u", TpSubPqp, "Plus-que-parfait"},
    {"sbCndPre", "&Pré", TpCndPre, "Présent"},         {"sbCndPF1", "P &1re", TpCndPf1, "Passé 1re forme"},
    {"sbCndPF2", "P &2e", TpCndPf2, "Passé 2e forme"}, {"sbImpPre", "&Pré", TpImpPre, "Présent"},
    {"sbImpPas", "P&as", TpImpPas, "Passé"},           {"sbInfPre", "&Pré", TpInfPre, "Présent"},
    {"sbInfPas", "P&as", TpInfPas, "Passé"},           {"sbParPre", "&Pré", TpParPre, "Présent"},
    {"sbParPas", "P&as", TpParPas, "Passé"},
}};

const std::array<std::string_view, NbModes> NomsGroupesModes = {"gbInd", "gbSub", "gbCnd", "gbImp", "gbInf", "gbPar"};

const char* const rsmesschoixtps = "Choisissez le temps en cliquant dessus.";
const char* const rsmessformeneg = "Forme négative";
const char* const rsmessformeint = "Forme interrogative";
const char* const rsmessformeintneg = "Forme interronégative";

namespace {

// je peux /je puis: the active voice of pouvoir.
bool VariantePouvoir(TTemps t) {
  return t == TpIndPre && VoixCourante == vActive && VerbeCourant.Param.Modele == ModelePouvoir;
}
// il éclot /il éclôt: the verbs of clore's model but clore itself, outside the passive.
bool VarianteClore(TTemps t) {
  return t == TpIndPre && VoixCourante != vPassive && VerbeCourant.Param.Modele == ModeleClore &&
         VerbeCourant.Infinitif != "clore";
}

// veux /veuille: the imperative of vouloir in the active voice, with its usual forms beside.
bool VarianteVouloir(TTemps t) {
  return t == TpImpPre && VoixCourante == vActive && VerbeCourant.Param.Modele == ModeleVouloir;
}

void AjouterVarianteVouloir(TTemps t, std::array<std::string, NbPersonnes>& lignes) {
  if (!VarianteVouloir(t)) return;
  for (std::string& ligne : lignes)
    if (!ligne.empty() && ligne != rsmessnotemps && ligne != rsmessnoforme)
      ligne += TexteAffiche(VarianteVeuille(CompacterForme(ligne))).substr(1);
}

// Line 3 is il's in both orders.
void AjouterVarianteClore(TTemps t, std::array<std::string, NbPersonnes>& lignes) {
  if (VarianteClore(t) && !lignes[2].empty()) lignes[2] += VarianteOt(lignes[2]);
}

const std::array<TFenetreForme, 3> FenetresFormes = {{
    {rsmessformeneg, {183, 201, 234}, 7},
    {rsmessformeint, {225, 225, 225}, 8},
    {rsmessformeintneg, {250, 230, 197}, 9},
}};

}  // namespace

// Returns the upper-cased character after '&', so "P &S" gives 'S'. The cast to unsigned char
// keeps bytes of accented letters from reaching toupper as negative values. A caption without '&'
// makes npos + 1 wrap to 0, and its first character is taken.
char ToucheDuBouton(const TBoutonTemps& bouton) {
  const std::size_t et = bouton.Legende.find('&');
  return static_cast<char>(std::toupper(static_cast<unsigned char>(bouton.Legende[et + 1])));
}

// Since keys are distinct within a mood, at most one button matches; (ModeInd, 'N') gives
// TpIndPan. A key the mood lacks gives nothing.
std::optional<TTemps> TempsDeLaTouche(TMode groupe, char touche) {
  for (const TBoutonTemps& b : BoutonsTemps)
    if (ModeDuTemps(b.Temps) == groupe && ToucheDuBouton(b) == touche) return b.Temps;
  return std::nullopt;
}

// TpIndPre is returned only when no button has the mood.
TTemps PresentDuMode(TMode mode) {
  for (const TBoutonTemps& b : BoutonsTemps)
    if (ModeDuTemps(b.Temps) == mode) return b.Temps;  // each group begins with its present
  return TpIndPre;
}

// Three colours, tested in this order: the two indicative futures, then each mood's present, then
// every other tense. TpSubPre therefore gets the second.
TCouleurRvb CouleurIndiceTemps(TTemps t) {
  if (t == TpIndFsi || t == TpIndFan) return {255, 128, 0};
  if (PresentDuMode(ModeDuTemps(t)) == t) return {0, 102, 102};
  return {0, 102, 204};
}

std::string TitreTemps(TTemps t, TVoix voix) {
  const TMode m = ModeDuTemps(t);
  const char* liaison = m == ModeInd || m == ModeImp || m == ModeInf ? " de l'" : " du ";
  return TexteAffiche(LibellesModeTemps[t].Temps + liaison + LibellesModeTemps[t].Mode + " à la voix " +
                      LibellesVoix[voix]);
}

// The user's pronoun order applies only to the indicative, subjunctive and conditional. The other
// moods keep je..ils, and TasserImperatif relies on those line positions.
bool OrdreStandard(TTemps t) {
  const TMode m = ModeDuTemps(t);
  return OrdrePronoms || m == ModeImp || m == ModeInf || m == ModePar;
}

std::array<TPersonne, NbPersonnes> PersonnesDesLignes(bool standard) {
  if (standard) return {pJe, pTu, pIl, pNous, pVous, pIls};
  return {pJe, pTu, pIl, pIls, pNous, pVous};
}

std::array<std::string, NbPersonnes> LignesTemps(TTemps t) {
  std::array<std::string, NbPersonnes> lignes;
  const auto personnes = PersonnesDesLignes(OrdreStandard(t));
  bool vide = true;
  for (int k = 0; k < NbPersonnes; ++k) {
    lignes[k] = TableConjugaison[t][personnes[k]];
    vide = vide && lignes[k].empty();
  }
  if (VariantePouvoir(t)) lignes[0] += "/puis";
  if (vide) lignes[0] = rsmessnotemps;
  AjouterVarianteClore(t, lignes);
  AjouterVarianteVouloir(t, lignes);
  return lignes;
}

// Line k's hint is the negative form of the same cell. Unlike in LignesTemps, no message replaces
// an all-empty tense.
std::array<std::string, NbPersonnes> InfobullesLignes(TTemps t, bool elision) {
  std::array<std::string, NbPersonnes> indices;
  const auto personnes = PersonnesDesLignes(OrdreStandard(t));
  for (int k = 0; k < NbPersonnes; ++k) {
    const TPersonne p = personnes[k];
    indices[k] = CelluleAffichee(FormeNegative(VerbeCourant, TableConjugaison[t][p], p, t, VoixCourante, elision));
  }
  if (VariantePouvoir(t)) indices[0] += "/ne puis pas";
  AjouterVarianteVouloir(t, indices);
  return indices;
}

// FenetresFormes row k serves the form whose value is k + 1. For any other value .at throws
// std::out_of_range; a value of 0 first wraps to the largest size_t.
const TFenetreForme& FenetreForme(TForme forme) { return FenetresFormes.at(static_cast<std::size_t>(forme) - 1); }

std::array<std::string, NbPersonnes> RemplirFormes(TForme forme, TTemps t, bool elision) {
  std::array<std::string, NbPersonnes> lignes;
  if (forme == fNegative || AdmetInterrogation(t)) {
    const auto personnes = PersonnesDesLignes(OrdreStandard(t));
    bool vide = true;
    for (int k = 0; k < NbPersonnes; ++k) {
      const TPersonne p = personnes[k];
      lignes[k] =
          CelluleAffichee(FormeDePhrase(forme, VerbeCourant, TableConjugaison[t][p], p, t, VoixCourante, elision));
      vide = vide && lignes[k].empty();
    }
    if (vide) lignes[0] = rsmessnotemps;
  } else {
    lignes[0] = rsmessnoforme;
  }
  if (forme == fNegative && VariantePouvoir(t)) lignes[0] += "/ne puis pas";
  AjouterVarianteClore(t, lignes);
  if (forme == fNegative) AjouterVarianteVouloir(t, lignes);
  return lignes;
}
