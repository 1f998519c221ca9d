// The classify exercise window TFrmTestCl.
#include "gui/exercises/FrmTestClasser.h"

#include <gdk/gdkkeysyms.h>

#include <algorithm>

#include "exercises/TirageVerbes.h"

// Set by the constructor; the destructor clears it only when it still points at this window.
TFrmTestCl* FrmTestCl = nullptr;

namespace {

constexpr const char* rstitretestcl = "Classer les verbes";
constexpr int ContexteAideClasser = 10;
// The captions of the group boxes; the unsorted list's has none. The digit is the one that
// Alt moves a verb with, so it is underlined, though no mnemonic takes it.
constexpr std::array<const char*, NbListesClasser> LegendesGroupes = {"", "<u>1</u>er Groupe", "<u>2</u>e Groupe",
                                                                      "<u>3</u>e Groupe"};
// The size request of each list, in pixels.
constexpr int LargeurListe = 160;
constexpr int HauteurListe = 250;

// The list a digit key sends the selected verb to, -1 for another key.
int ListeDeLaTouche(guint touche) {
  // Each list number answers to its digit on the main keyboard and on the keypad: GDK_KP_2 and
  // GDK_2 both give list 2.
  static constexpr std::array<std::array<guint, 2>, NbListesClasser> Touches = {
      {{GDK_0, GDK_KP_0}, {GDK_1, GDK_KP_1}, {GDK_2, GDK_KP_2}, {GDK_3, GDK_KP_3}}};
  for (int k = 0; k < NbListesClasser; ++k)
    for (guint t : Touches[static_cast<std::size_t>(k)])
      if (t == touche) return k;
  return -1;
}

}  // namespace

// List 0, the unsorted one, has no caption. A drop onto list k calls DragDropBox with k as target,
// and each list's key releases go to KeyUpBox.
TFrmTestCl::TFrmTestCl(TFrmOptionTest& options)
    : TFenetreExercice(options, otCl, rstitretestcl, ContexteAideClasser, false) {
  FrmTestCl = this;
  Gtk::HBox& groupes = *Gtk::manage(new Gtk::HBox(true, 8));
  for (int k = 0; k < NbListesClasser; ++k) {
    auto& liste = listes_[static_cast<std::size_t>(k)] =
        std::make_unique<TListeClasser>(k, [this, k](int source) { DragDropBox(k, source); });
    liste->set_size_request(LargeurListe, HauteurListe);
    liste->Liste.signal_key_release_event().connect(
        [this, &l = *liste](GdkEventKey* touche) { return KeyUpBox(l, touche); });
    Gtk::Frame& boite = gbGrpVb[static_cast<std::size_t>(k)];
    if (k > 0) {
      Gtk::Label& legende = *Gtk::manage(new Gtk::Label);
      legende.set_markup(LegendesGroupes[static_cast<std::size_t>(k)]);
      boite.set_label_widget(legende);
    }
    boite.set_shadow_type(Gtk::SHADOW_ETCHED_IN);
    Gtk::Alignment& marge = *Gtk::manage(new Gtk::Alignment);
    marge.set_padding(4, 6, 6, 6);
    marge.add(*liste);
    boite.add(marge);
    groupes.pack_start(boite, Gtk::PACK_EXPAND_WIDGET);
  }
  Assembler(groupes);
}

TFrmTestCl::~TFrmTestCl() {
  if (FrmTestCl == this) FrmTestCl = nullptr;
}

void TFrmTestCl::CreerExercice(TCompteurExercice& compteur) {
  exercice_ = std::make_unique<TExerciceClasser>(compteur);
}

void TFrmTestCl::DetruireExercice() { exercice_.reset(); }

// The draw fails when NouvelItem leaves the unsorted list empty.
int TFrmTestCl::TirerItem() {
  exercice_->NouvelItem();
  return exercice_->Listes[0].empty() ? TirageSansVerbe : TirageReussi;
}

void TFrmTestCl::MontrerItem() {
  MontrerListes();
  MontrerStatut(exercice_->LigneStatut);
}

void TFrmTestCl::MontrerListes() {
  for (int k = 0; k < NbListesClasser; ++k) Liste(k).Remplir(exercice_->Listes[static_cast<std::size_t>(k)]);
}

bool TFrmTestCl::CorrigerItem() {
  const bool juste = exercice_->Corriger();
  MontrerListes();
  Message(TexteMessage);
  return juste;
}

void TFrmTestCl::MontrerSolution() {
  exercice_->Solution();
  MontrerListes();
}

std::string TFrmTestCl::TexteBoutonAide() const { return rsmessclhelp; }

void TFrmTestCl::LibererItem() {
  if (exercice_) exercice_->Liberer();
  // Every list is emptied along with the core's item data.
  for (int k = 0; k < NbListesClasser; ++k) Liste(k).Remplir({});
}

// The unsorted list, its first verb selected, so that Alt+digit works at once; once every
// verb is sorted, the first verb marked wrong.
void TFrmTestCl::FocaliserReponse() {
  if (!exercice_) return;
  // Goes through the lists in order. List 0 qualifies as soon as it has a verb, and any selection
  // already there is kept; another list qualifies at its first marked verb, which gets selected.
  // With 0 verbs unsorted and a marked verb at row 2 of list 3, list 3 gets the focus on row 2.
  for (int k = 0; k < NbListesClasser; ++k) {
    const auto& verbes = exercice_->Listes[static_cast<std::size_t>(k)];
    const auto marque =
        std::find_if(verbes.begin(), verbes.end(), [k](const TVerbeClasse& v) { return k == 0 || v.Marque; });
    if (marque == verbes.end()) continue;
    TListeClasser& liste = Liste(k);
    if (k > 0 || liste.Selection() < 0) liste.Selectionner(static_cast<int>(marque - verbes.begin()));
    liste.Liste.grab_focus();
    return;
  }
  // No verb unsorted and none marked: the unsorted list gets the focus.
  Liste(0).Liste.grab_focus();
}

void TFrmTestCl::DragDropBox(int cible, int source) {
  // Once the item is finished no verb moves.
  if (!exercice_ || exercice_->Termine) return;
  TListeClasser& depart = Liste(source);
  const int ligne = depart.Selection();
  // The moved verb is the source list's selected row; without a selection, or when Deplacer
  // refuses, nothing changes.
  if (ligne < 0 || !exercice_->Deplacer(source, static_cast<std::size_t>(ligne), cible)) return;
  Liste(source).Remplir(exercice_->Listes[static_cast<std::size_t>(source)]);
  Liste(cible).Remplir(exercice_->Listes[static_cast<std::size_t>(cible)]);
  // The next verb of the list is ready for the next move.
  const int reste = static_cast<int>(exercice_->Listes[static_cast<std::size_t>(source)].size());
  // With 5 verbs and row 4 moved, 4 are left and row 3 is selected; with row 1 moved, row 1 is
  // selected, holding the verb that followed.
  if (reste > 0) depart.Selectionner(std::min(ligne, reste - 1));
}

bool TFrmTestCl::KeyUpBox(const TListeClasser& liste, const GdkEventKey* touche) {
  // Only Alt without Ctrl moves a verb; any other key returns false and is handled elsewhere.
  if (!(touche->state & GDK_MOD1_MASK) || (touche->state & GDK_CONTROL_MASK)) return false;
  const int cible = ListeDeLaTouche(touche->keyval);
  if (cible < 0 || liste.Selection() < 0) return false;
  // The target may be the source list itself; Deplacer decides whether that moves anything.
  DragDropBox(cible, liste.Numero);
  return true;
}
