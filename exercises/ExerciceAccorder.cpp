// The agreement exercise's rounds as the window and the command line run them.
#include "exercises/ExerciceAccorder.h"

#include "base/ArretInterne.h"
#include "base/Hasard.h"
#include "base/Libelles.h"
#include "base/Texte.h"
#include "conjugation/FlechirVerbe.h"
#include "conjugation/Pronoms.h"
#include "exercises/TirageVerbes.h"

// A tab-aligned table of persons and disjoint pronouns. TexteAide adds the option's text after it.
const std::string rsmessachelptestpronom =
    "Correspondance entre les personnes et les pronoms disjoints\n\n"
    " Personnes du singulier\tPersonnes du pluriel\n"
    "  1re\u00A0: moi\t\t\t 1re\u00A0: nous\n"
    "  2e\u00A0: toi\t\t\t 2e\u00A0: vous\n"
    "  3e\u00A0: lui, elle\t\t 3e\u00A0: eux, elles\n";

namespace {

constexpr const char* rsmessaclignestatut = "Complétez avec les %s qui conviennent.";
constexpr const char* rstextacgroupboxtest = "Accorder avec les %s";
constexpr const char* rsmessacitemnotfilled = "Il reste %s item%s à renseigner.";
// Indexed by TTypeAccorder: taVerbe gives "verbes" and taPronom gives "pronoms disjoints". The
// word fills the %s of the status line and of the caption.
constexpr const char* MotsVariantes[] = {"verbes", "pronoms disjoints"};  // by TTypeAccorder
constexpr const char* CestSingulier = "C'est ";
constexpr const char* CeSontPluriel = "Ce sont ";
constexpr const char* Qui = " qui ";
constexpr const char* FinPronom = "....";

// No bounds check is made, so i must be below NbItemsAccord.
TAccordData& Item(int i) { return ItemsAccord[static_cast<std::size_t>(i)]; }

}  // namespace

std::string LigneStatutAccorder(TTypeAccorder type) { return Formater(rsmessaclignestatut, {MotsVariantes[type]}); }
std::string TitreAccorder(TTypeAccorder type) { return Formater(rstextacgroupboxtest, {MotsVariantes[type]}); }

// Searches downward from the row after ligne first, then upward from the row before it; ligne
// itself is never returned. With 5 rows, ligne 2, rows 1, 3 and 4 filled and row 0 empty, the
// result is 0.
int ChercherCaseVide(int ligne, int nbItems, const TSgCells& placement) {
  auto vide = [&](int r) { return placement[static_cast<std::size_t>(r)].Texte.empty(); };
  for (int r = ligne + 1; r < nbItems; ++r)
    if (vide(r)) return r;
  for (int r = ligne - 1; r >= 0; --r)
    if (vide(r)) return r;
  return -1;
}

// Any previous test is dropped first. Only on a fresh start (NouveauDepart) are the voice, the
// counter and the draw pool reset.
bool TExerciceAccorder::NouveauTour() {
  Test.reset();
  Termine = false;
  ParamAccordEnCours = ParamTestAccorder;
  if (NouveauDepart) {
    NouveauDepart = false;
    VoixCourante = vActive;
    compteur_.Remettre();
    PreparerTirage(ParamTestAccorder);
  }
  Test = std::make_unique<TTestAgreement>();
  Saisies = {};
  // A GenererItems result equal to NbItemsAccord is taken as a failed draw: the test is dropped
  // and no test is counted.
  if (Test->GenererItems() == NbItemsAccord) {
    Test.reset();
    return false;
  }
  if (TypeAccord == taVerbe) RemplirVerbes();
  compteur_.AjouterTest();
  return true;
}

// For each item, draws its disjoint pronoun and that pronoun's gender, and records its form as a
// proposed cell carrying the item's index. The list is then shuffled so the forms no longer follow
// row order.
void TExerciceAccorder::RemplirVerbes() {
  CasesUtilisees = {};
  FormesProposees = {};
  Placement = {};
  for (int i = 0; i < Test->NbItems; ++i) {
    TAccordData& item = Item(i);
    item.RangPronom = TirerPronomDisjoint(item.Pronom, ParamAccordEnCours.OptionPersonne, item.Personne,
                                          TypeTiragePronom(item.Personne, item.FormeFeminine), item.CodePronom);
    item.GenrePronomDisjoint = static_cast<TGenre>(GenreDuPronomDisjoint(item.Pronom));
    FormesProposees[static_cast<std::size_t>(i)] = {-1, -1, i, item.Forme};
  }
  MelangerListe();
}

void TExerciceAccorder::MelangerListe() {
  const int n = Test->NbItems;
  for (int i = 0; i < n; ++i) {
    Item(i).Numero = i;
    OrdreListe[static_cast<std::size_t>(i)] = i;
  }
  // Each position i is swapped with a position j drawn by Random(n). OrdreListe and
  // FormesProposees use the same j, so the two arrays stay matched.
  for (int i = 0; i < n; ++i) {
    const auto j = static_cast<std::size_t>(Random(static_cast<std::uint32_t>(n)));
    std::swap(OrdreListe[static_cast<std::size_t>(i)], OrdreListe[j]);
    std::swap(FormesProposees[static_cast<std::size_t>(i)], FormesProposees[j]);
  }
}

// A list position can be placed only once (CasesUtilisees). Placing resets the row's status to
// StatutJuste until the next check.
bool TExerciceAccorder::Placer(int position, int ligne) {
  if (!Test || Termine || position < 0 || position >= Test->NbItems || ligne < 0 || ligne >= Test->NbItems ||
      CasesUtilisees[static_cast<std::size_t>(position)])
    return false;
  TSgCell& cible = Placement[static_cast<std::size_t>(ligne)];
  // If the target row is filled, its form first moves to the empty row that ChercherCaseVide
  // finds, and then the new form goes in.
  if (!cible.Texte.empty()) {
    const int vide = ChercherCaseVide(ligne, Test->NbItems, Placement);
    if (vide < 0) ArretInterne(StatutSansCaseVide);
    Placement[static_cast<std::size_t>(vide)] = cible;
  }
  cible = FormesProposees[static_cast<std::size_t>(position)];
  CasesUtilisees[static_cast<std::size_t>(position)] = true;
  Item(ligne).Statut = StatutJuste;
  return true;
}

bool TExerciceAccorder::Echanger(int source, int ligne) {
  if (!Test || Termine || source < 0 || source >= Test->NbItems || ligne < 0 || ligne >= Test->NbItems ||
      Placement[static_cast<std::size_t>(source)].Texte.empty())
    return false;
  // Unlike Placer, this requires the source row to be filled but lets the target row be empty.
  // Both rows' statuses are reset.
  std::swap(Placement[static_cast<std::size_t>(source)], Placement[static_cast<std::size_t>(ligne)]);
  Item(source).Statut = Item(ligne).Statut = StatutJuste;
  return true;
}

void TExerciceAccorder::Saisir(int ligne, std::string texte) {
  if (!Test || Termine || ligne < 0 || ligne >= Test->NbItems) return;
  Saisies[static_cast<std::size_t>(ligne)] = std::move(texte);
  Item(ligne).Statut = StatutJuste;
}

int TExerciceAccorder::LireLignes() {
  int vides = 0;
  Test->PremiereErreur = -1;
  // Walks from the last row to the first, so PremiereErreur ends at the lowest empty row. In the
  // pronoun variant, the typed text is compacted into the item's pronoun before the check.
  for (int r = Test->NbItems - 1; r >= 0; --r) {
    if (TypeAccord == taPronom) Item(r).Pronom = CompacterForme(Saisies[static_cast<std::size_t>(r)]);
    if (Reponse(r).empty()) {
      Item(r).Statut = StatutFaux;
      ++vides;
      Test->PremiereErreur = r;
    } else {
      Item(r).Statut = StatutJuste;
    }
  }
  return vides;
}

bool TExerciceAccorder::LireEtVerifier() {
  const int vides = LireLignes();
  if (vides > 0) {
    // For 3 empty rows, the message reads NombresEnLettres[2] and the plural suffix
    // SuffixePluriel[1].
    TexteMessage = Formater(rsmessacitemnotfilled,
                            {NombresEnLettres[static_cast<std::size_t>(vides - 1)], SuffixePluriel[vides > 1 ? 1 : 0]});
    return false;
  }
  return Test->VerifierAccord();
}

bool TExerciceAccorder::Corriger() {
  if (!Test || Termine) return false;
  // Empty rows stop the check with a count message. Points are earned only when VerifierAccord
  // passes.
  if (!LireEtVerifier()) return false;
  compteur_.AjouterPoints(Test->NbItems);
  Termine = true;
  TexteMessage = rsmesstestok;
  return true;
}

void TExerciceAccorder::Solution() {
  if (!Test || Termine) return;
  LignesFausses = 0;
  // The rows are read again so the statuses match the current answers. The verb variant solves
  // only when its check fails. The pronoun variant also writes the solved pronoun into every row
  // that is not marked right.
  LireLignes();
  if (TypeAccord == taVerbe) {
    if (!Test->VerifierVerbes()) LignesFausses = Test->ResoudreVerbes();
  } else if (!Test->VerifierPronoms()) {
    LignesFausses = Test->ResoudrePronoms();
    for (int r = 0; r < Test->NbItems; ++r)
      if (Item(r).Statut != StatutJuste) Saisies[static_cast<std::size_t>(r)] = Item(r).Pronom;
  }
  // For example, 6 rows with 2 wrong earn 4 points.
  compteur_.AjouterPoints(Test->NbItems - LignesFausses);
  Termine = true;
}

void TExerciceAccorder::Liberer() {
  if (Test) Test->RemettreItems();
  Test.reset();
  Termine = false;
  LibererTirage();
}

std::string TExerciceAccorder::Debut(int ligne) const {
  const TAccordData& item = ItemsAccord[static_cast<std::size_t>(ligne)];
  // The person pIls takes "Ce sont " and any other person takes "C'est ". The verb variant adds
  // the item's pronoun and " qui ".
  const std::string debut = item.Personne == pIls ? CeSontPluriel : CestSingulier;
  return TypeAccord == taVerbe ? debut + item.Pronom + Qui : debut;
}

std::string TExerciceAccorder::Reponse(int ligne) const {
  return TypeAccord == taVerbe ? Placement[static_cast<std::size_t>(ligne)].Texte
                               : Saisies[static_cast<std::size_t>(ligne)];
}

std::string TExerciceAccorder::Fin(int ligne) const {
  if (TypeAccord == taVerbe) return "";
  // substr(1) drops the leading space of Qui, giving "qui " followed by the form and "....".
  return std::string(Qui).substr(1) + ItemsAccord[static_cast<std::size_t>(ligne)].Forme + FinPronom;
}

std::string TExerciceAccorder::TexteAide() const { return rsmessachelptestpronom + "\n" + TexteAideOption; }
