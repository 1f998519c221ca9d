// The identify exercise's items, checks, solution and points.
#include "exercises/ExerciceIdentifier.h"

#include <algorithm>

#include "base/Libelles.h"
#include "base/Texte.h"
#include "conjugation/FlechirVerbe.h"
#include "exercises/ComparerReponses.h"
#include "exercises/OptionsExercice.h"
#include "exercises/TirageVerbes.h"

// Draws one identify item and checks the answer typed for it. NouvelItem builds the verb pool on a
// new start and draws a verb, tense and person into the shared draw state (TempsTire,
// PersonneTiree, VerbeCourant). It then fills ReponseAttendue, the memo lines and the item's
// points. Corriger and Solution both trim the typed fields through LireReponse and judge them with
// VerifierIdentification. Both do nothing unless an item is in progress and not finished, so
// NouvelItem must come first and each item scores once. Liberer ends the item and empties the
// pool.
const std::string rsmessimp =
    "À l'impératif il n'y a que trois personnes\u00A0:\n"
    "- 2e personne du singulier\u00A0: tu\n"
    "- 1re personne du pluriel\u00A0: nous\n"
    "- 2e personne du pluriel\u00A0: vous";

namespace {

constexpr const char* rsmessvsdevezecrire = "Vous devez écrire %s";
constexpr const char* rsmesscenestpas_ = "Ce n'est pas %s";
constexpr const char* rsmessortho = "Vérifiez l'orthographe";
constexpr const char* rsmessaccent_ = "Vérifiez le(s) accent(s)";
constexpr const char* rsmessmismatchmodetemps = "Ce temps ne correspond pas au mode";
constexpr const char* rsmessacc_ced = "Vérifiez les accents, les trémas ou les cédilles";
constexpr const char* rsmessilyauneerreur = "Il y a une erreur sur %s";
// These labels fill the %s of the messages above through Formater.
constexpr const char* lbleinfinitif = "l'infinitif du verbe";
constexpr const char* lbunmode = "un mode";
constexpr const char* lbuntemps = "un temps";
constexpr const char* lbunepersonne = "une personne";
constexpr const char* lbcetinfinitif = "cet infinitif";
constexpr const char* lbcemode = "ce mode";
constexpr const char* lbcetemps = "ce temps";
constexpr const char* lbcettepersonne = "cette personne";
const std::string rsmesslignestatutidpersonne =
    "Entrez l'infinitif, le mode, le temps et la personne correspondant à la conjugaison.";
const std::string rsmesslignestatutid = "Entrez l'infinitif, le mode et le temps correspondant à la conjugaison.";

// Several wrong answers, by the sum of their numbers (mood 2, tense 3, person 4): the field
// to correct first and what the message names.
struct TErreursCumulees {
  int Somme;
  TChampReponse Champ;
  const char* Complement;
};
// Sums 2, 3 and 4, a single wrong field, have no row here, so the message set by that field's own
// check stands.
constexpr TErreursCumulees ErreursCumulees[] = {
    {7, crTemps, "le temps ou la personne"},
    {9, crMode, "le mode ou le temps ou la personne"},
    {6, crMode, "le mode ou la personne"},
    {5, crMode, "le mode ou le temps"},
};
// The weights make every set of wrong fields sum differently: 2+3=5, 2+4=6, 3+4=7, 2+3+4=9.
constexpr int ErreurMode = 2, ErreurTemps = 3, ErreurPersonne = 4;
constexpr std::size_t MargeMemo = 2;  // the memo's lines start with two blanks

// Compares the text's LibelleAffiche form with each item, ignoring case, and returns the first
// match's index or -1 when none matches.
int IndexDans(const std::vector<std::string>& items, std::string_view texte) {
  const std::string lu = LibelleAffiche(texte);
  for (std::size_t i = 0; i < items.size(); ++i)
    if (EgauxSansCasse(items[i], lu)) return static_cast<int>(i);
  return -1;
}

// True when the text matches an item once case and accents are dropped; this selects the accent
// advice over the spelling advice.
bool PresqueUnDe(const std::vector<std::string>& items, std::string_view texte) {
  const std::string lu = SansCasseNiAccents(LibelleAffiche(texte), false);
  return std::any_of(items.begin(), items.end(),
                     [&](const std::string& item) { return SansCasseNiAccents(item, false) == lu; });
}

// Built once from LibellesTemps on the first call and shared after that.
const std::vector<std::string>& LibellesTempsAffiches() {
  static const std::vector<std::string> libelles(LibellesTemps.begin(), LibellesTemps.end());
  return libelles;
}

// A cell as the memo shows it: its alignment blanks kept, none after an elided pronoun.
std::string LigneMemo(std::string_view cellule) {
  std::string ligne(MargeMemo, ' ');
  for (std::size_t i = 0; i < cellule.size(); ++i) {
    ligne += cellule[i];
    // Blanks after an apostrophe are skipped, so a cell "j'  ai" gives "  j'ai".
    if (cellule[i] == '\'')
      while (i + 1 < cellule.size() && cellule[i + 1] == ' ') ++i;
  }
  return ligne;
}

}  // namespace

const std::vector<std::string>& ItemsMode() {
  static const std::vector<std::string> items(LibellesModes.begin(), LibellesModes.end());
  return items;
}

const std::vector<std::string>& ItemsPersonne() {
  static const std::vector<std::string> items(LibellesPersonnes.begin(), LibellesPersonnes.end());
  return items;
}

std::vector<std::string> TempsDuMode(std::string_view mode) {
  std::vector<std::string> temps;
  // An unknown mood gives -1, which stops the loop at once and returns an empty list.
  const int m = IndexDans(ItemsMode(), mode);
  for (int t = 0; t < NbTemps && m >= 0; ++t)
    if (ModeDuTemps(static_cast<TTemps>(t)) == m) temps.push_back(LibellesModeTemps[t].Temps);
  return temps;
}

int TExerciceIdentifier::NouvelItem() {
  // Cleared first so that a failed draw leaves no item open for Corriger or Solution.
  ItemEnCours = Termine = false;
  // Only the first item after a start resets the counter and rebuilds the pool from
  // ParamTestIdentifier.
  if (NouveauDepart) {
    NouveauDepart = false;
    compteur_.Remettre();
    PreparerTirage(ParamTestIdentifier);
  }
  UnePersonne = ParamTestIdentifier.OptionPersonne == opOnePers;
  const int resultat = TirerVerbeTempsPersonne(ParamTestIdentifier, UnePersonne);
  // A failed draw returns its code before the test is counted.
  if (resultat != TirageReussi) return resultat;
  compteur_.AjouterTest();
  ModeImpersonnel = !EstTempsPersonnel(TempsTire);
  // The person is asked only with the one-person option and a personal tense.
  DemanderPersonne = UnePersonne && !ModeImpersonnel;
  ReponseAttendue.RepVoix.clear();
  ReponseAttendue.RepInfinitif = Rogner(VerbeCourant.Infinitif);
  ReponseAttendue.RepMode = LibellesModeTemps[TempsTire].Mode;
  ReponseAttendue.RepTemps = LibellesModeTemps[TempsTire].Temps;
  ReponseAttendue.RepPersonne = DemanderPersonne ? TextePersonne(PersonneTiree) : "";
  TexteIdentification(false, DemanderPersonne);
  ReponseDonnee = {};
  LignesForme = {};
  // Two points per asked field, which Solution takes back for each wrong one: 4 fields give 8 and
  // 3 give 6, so an item never scores below 0. Slot 0 stays empty; slot 1 alone shows the drawn
  // cell, otherwise slots 1 to 6 show every person of the tense.
  if (DemanderPersonne) {
    PointsItem = 8;
    LignesForme[1] = LigneMemo(TableConjugaison[TempsTire][PersonneTiree]);
  } else {
    PointsItem = 6;
    for (int p = 0; p < NbPersonnes; ++p)
      LignesForme[static_cast<std::size_t>(p + 1)] = LigneMemo(TableConjugaison[TempsTire][p]);
  }
  LigneStatut = DemanderPersonne ? rsmesslignestatutidpersonne : rsmesslignestatutid;
  ChampEnErreur = crAucun;
  ItemEnCours = true;
  return TirageReussi;
}

void TExerciceIdentifier::LireReponse(const TReponse& donnee) {
  ReponseDonnee = {Rogner(donnee.RepInfinitif), Rogner(donnee.RepMode), Rogner(donnee.RepTemps),
                   Rogner(donnee.RepPersonne), ""};
}

bool TExerciceIdentifier::Corriger(const TReponse& donnee) {
  // No item, or one already finished, is neither checked nor scored.
  if (!ItemEnCours || Termine) return false;
  LireReponse(donnee);
  if (!VerifierIdentification()) return false;
  // Points are added only on a right answer; after a wrong one the user may try again.
  compteur_.AjouterPoints(PointsItem);
  Termine = true;
  TexteMessage = rsmesstestok;
  return true;
}

bool TExerciceIdentifier::VerifierIdentification() {
  const TReponse& d = ReponseDonnee;
  const TReponse& a = ReponseAttendue;
  // Each call starts with no message and no field, so nothing from an earlier check remains.
  TexteMessage.clear();
  ChampEnErreur = crAucun;
  // Sets the field and message and returns false. It is also called below without returning, so
  // the last failure found holds the message.
  auto echec = [&](TChampReponse champ, std::string message) {
    ChampEnErreur = champ;
    TexteMessage = std::move(message);
    return false;
  };
  // Builds the "Ce n'est pas" message, followed by the accent advice when accents is true and the
  // spelling advice otherwise.
  auto enMotsEtConseil = [](const char* quoi, bool accents) {
    return Formater(rsmesscenestpas_, {quoi}) + "\n" + (accents ? rsmessaccent_ : rsmessortho);
  };

  // The form of each answer.
  if (d.RepInfinitif.empty()) return echec(crInfinitif, Formater(rsmessvsdevezecrire, {lbleinfinitif}));
  if (d.RepMode.empty()) return echec(crMode, Formater(rsmessvsdevezecrire, {lbunmode}));
  const int mode = IndexDans(ItemsMode(), d.RepMode);
  // An unknown mood gets the accent advice when it differs from a mood only by case or accents.
  if (mode < 0) return echec(crMode, enMotsEtConseil(lbunmode, PresqueUnDe(ItemsMode(), d.RepMode)));
  if (d.RepTemps.empty()) return echec(crTemps, Formater(rsmessvsdevezecrire, {lbuntemps}));
  const int libelle = IndexDans(LibellesTempsAffiches(), d.RepTemps);
  if (libelle < 0) return echec(crTemps, enMotsEtConseil(lbuntemps, PresqueUnDe(LibellesTempsAffiches(), d.RepTemps)));
  // A known tense label that TempsDuMode does not list for the typed mood is rejected before any
  // value is compared.
  if (IndexDans(TempsDuMode(d.RepMode), d.RepTemps) < 0) return echec(crTemps, rsmessmismatchmodetemps);
  // Looked up even when no person is asked, and may then be -1; it is used below only when a
  // person was asked.
  const int personne = IndexDans(ItemsPersonne(), d.RepPersonne);
  if (DemanderPersonne) {
    if (d.RepPersonne.empty()) return echec(crPersonne, Formater(rsmessvsdevezecrire, {lbunepersonne}));
    // An unknown person always gets the spelling advice.
    if (personne < 0) return echec(crPersonne, enMotsEtConseil(lbunepersonne, false));
  }

  // A wrong infinitive stops the check at once. When it equals the expected one after
  // SansCasseNiAccents, the hint on accents, diaeresis and cedilla is added.
  if (!InfinitifsEquivalents(a.RepInfinitif, d.RepInfinitif)) {
    std::string message = Formater(rsmesscenestpas_, {lbcetinfinitif});
    if (SansCasseNiAccents(a.RepInfinitif, true) == SansCasseNiAccents(d.RepInfinitif, true))
      message += std::string("\n\n") + rsmessacc_ced;
    return echec(crInfinitif, message);
  }
  // With no person asked, the first wrong mood or tense returns. With a person asked, all three
  // fields are checked and erreurs sums their weights; for example, a wrong mood and person give
  // 6.
  int erreurs = 0;
  if (!EgauxSansCasse(d.RepMode, a.RepMode)) {
    erreurs += ErreurMode;
    echec(crMode, Formater(rsmesscenestpas_, {lbcemode}));
    if (!DemanderPersonne) return false;
  }
  if (!EgauxSansCasse(LibelleAffiche(d.RepTemps), a.RepTemps)) {
    erreurs += ErreurTemps;
    echec(crTemps, Formater(rsmesscenestpas_, {lbcetemps}));
    if (!DemanderPersonne) return false;
  }
  if (DemanderPersonne && !EgauxSansCasse(LibelleAffiche(d.RepPersonne), a.RepPersonne)) {
    erreurs += ErreurPersonne;
    echec(crPersonne, Formater(rsmesscenestpas_, {lbcettepersonne}));
  }
  // Past this line a person was asked, since otherwise every mismatch has already returned, so
  // mode, libelle and personne are all valid indices.
  if (ChampEnErreur == crAucun) return true;

  // The triple the user gave may write the same form.
  const TTemps t =
      TempsDuLibelle(LibellesModes[static_cast<std::size_t>(mode)], LibellesTemps[static_cast<std::size_t>(libelle)]);
  const auto p = static_cast<TPersonne>(personne);
  // When the user's mood, tense and person name a cell with the same text as the drawn one, the
  // answer is accepted with no message.
  if (TableConjugaison[t][p] == TableConjugaison[TempsTire][PersonneTiree]) {
    TexteMessage.clear();
    ChampEnErreur = crAucun;
    return true;
  }
  // An imperative with je, il or ils gets the imperative's three-person message on the person
  // field.
  if (ModeDuTemps(t) == ModeImp && (p == pJe || p == pIl || p == pIls)) return echec(crPersonne, rsmessimp);
  // A combination of wrong fields picks its field to correct and its message from ErreursCumulees.
  for (const TErreursCumulees& e : ErreursCumulees)
    if (e.Somme == erreurs) return echec(e.Champ, Formater(rsmessilyauneerreur, {e.Complement}));
  return false;
}

TReponse TExerciceIdentifier::Solution(const TReponse& donnee) {
  LireReponse(donnee);
  TReponse champs = ReponseDonnee;
  // Without an open item, the trimmed fields come back unchanged and nothing is scored.
  if (!ItemEnCours || Termine) return champs;
  // A right answer (another tense or person writing the same form) costs nothing.
  if (!VerifierIdentification()) {
    // Each wrong field is replaced by the expected value and costs 2 points; with a person asked,
    // a wrong mood and tense leave 8-4 = 4.
    const TReponse& a = ReponseAttendue;
    auto corriger = [&](std::string& champ, const std::string& attendu, bool faux) {
      if (!faux) return;
      champ = attendu;
      PointsItem -= 2;
    };
    // These tests compare values only, so a field rejected for its form, such as an empty one,
    // also counts as wrong.
    corriger(champs.RepInfinitif, a.RepInfinitif, !InfinitifsEquivalents(a.RepInfinitif, champs.RepInfinitif));
    corriger(champs.RepMode, a.RepMode, !EgauxSansCasse(champs.RepMode, a.RepMode));
    corriger(champs.RepTemps, a.RepTemps, !EgauxSansCasse(LibelleAffiche(champs.RepTemps), a.RepTemps));
    if (DemanderPersonne)
      corriger(champs.RepPersonne, a.RepPersonne, !EgauxSansCasse(LibelleAffiche(champs.RepPersonne), a.RepPersonne));
  }
  // Termine then makes any later Corriger or Solution call do nothing for this item.
  compteur_.AjouterPoints(PointsItem);
  Termine = true;
  return champs;
}

void TExerciceIdentifier::Liberer() {
  ItemEnCours = Termine = false;
  LibererTirage();
}
