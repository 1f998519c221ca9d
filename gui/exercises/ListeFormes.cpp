// The list of verb forms of the agreement exercise.
#include "gui/exercises/ListeFormes.h"

#include <gdk/gdkkeysyms.h>

namespace {

constexpr int HauteurLigne = 20;
// The drag target shared by the list and the grid through CiblesForme.
constexpr const char* CibleForme = "tarnel/forme-accord";

}  // namespace

// {true, 3} gives "L3", {false, 7} gives "P7".
std::string CoderOrigine(TOrigineGlisse origine) {
  return (origine.DeLaListe ? "L" : "P") + std::to_string(origine.Indice);
}

bool DecoderOrigine(const std::string& texte, TOrigineGlisse& origine) {
  // Exactly one letter and one digit: "P7" decodes, while "P12" or "L-1" are refused, so an index
  // above 9 is never accepted.
  if (texte.size() != 2 || (texte[0] != 'L' && texte[0] != 'P') || texte[1] < '0' || texte[1] > '9') return false;
  origine = {texte[0] == 'L', texte[1] - '0'};
  return true;
}

// Built once; the list and the grid use the same entry, so each accepts the other's drags.
const std::vector<Gtk::TargetEntry>& CiblesForme() {
  // Forms only travel inside this program's window.
  static const std::vector<Gtk::TargetEntry> cibles = {Gtk::TargetEntry(CibleForme, Gtk::TARGET_SAME_APP)};
  return cibles;
}

TListeFormes::TListeFormes() {
  set_shadow_type(Gtk::SHADOW_IN);
  Gtk::EventBox& fond = *Gtk::manage(new Gtk::EventBox);
  fond.modify_bg(Gtk::STATE_NORMAL, fond.get_style()->get_base(Gtk::STATE_NORMAL));
  fond.add(table_);
  add(fond);
  for (int p = 0; p < NbItemsAccord; ++p) {
    TCaseGrille& c = Case(p);
    c.set_size_request(-1, HauteurLigne);
    // Positions fill column 0 first: p = 7 sits in column 1, row 2.
    const auto colonne = static_cast<guint>(p / LignesListeFormes), ligne = static_cast<guint>(p % LignesListeFormes);
    table_.attach(c, colonne, colonne + 1, ligne, ligne + 1, Gtk::FILL | Gtk::EXPAND, Gtk::FILL);
    // Before the default handler and returning false, so the press selects the cell and can still
    // start a drag.
    c.signal_button_press_event().connect(
        [this, p](GdkEventButton*) {
          Selectionner(p);
          return false;
        },
        false);
    c.signal_drag_data_get().connect(
        [p](const Glib::RefPtr<Gdk::DragContext>&, Gtk::SelectionData& donnees, guint, guint) {
          // A form taken from the list carries {true, p}, with p its position in the list.
          donnees.set(donnees.get_target(), CoderOrigine({true, p}));
        });
    // The arrows move between the cells, as in a grid.
    c.signal_key_press_event().connect([this, p](GdkEventKey* touche) {
      const int ligne = p % LignesListeFormes, colonne = p / LignesListeFormes;
      int cible = -1;
      // A move off the grid's edge is not consumed: Up in row 0 returns false. Right from p = 2
      // reaches 7, and Left from 7 returns to 2.
      if (touche->keyval == GDK_Up && ligne > 0) cible = p - 1;
      if (touche->keyval == GDK_Down && ligne < LignesListeFormes - 1) cible = p + 1;
      if (touche->keyval == GDK_Left && colonne > 0) cible = p - LignesListeFormes;
      if (touche->keyval == GDK_Right && colonne == 0) cible = p + LignesListeFormes;
      if (cible < 0) return false;
      Selectionner(cible);
      return true;
    });
  }
}

// glissables_ remembers the current state, so the drag source is set or unset only when it
// changes.
void TListeFormes::Glissable(int position, bool glissable) {
  bool& actuel = glissables_[static_cast<std::size_t>(position)];
  if (actuel == glissable) return;
  actuel = glissable;
  if (glissable)
    Case(position).drag_source_set(CiblesForme(), Gdk::BUTTON1_MASK, Gdk::ACTION_MOVE);
  else
    Case(position).drag_source_unset();
}

void TListeFormes::Afficher(const TExerciceAccorder& exercice) {
  const int n = exercice.Test ? exercice.Test->NbItems : 0;
  for (int p = 0; p < NbItemsAccord; ++p) {
    const bool tiree = p < n;
    // Once the round is over every form stands in a sentence.
    const bool placee = tiree && (exercice.CasesUtilisees[static_cast<std::size_t>(p)] || exercice.Termine);
    Case(p).DefinirTexte(
        tiree ? ItemsAccord[static_cast<std::size_t>(exercice.OrdreListe[static_cast<std::size_t>(p)])].Forme : "");
    Case(p).DefinirCroix(placee);
    // A form can be dragged only while it is drawn, not yet placed, and the round is open.
    Glissable(p, tiree && !placee && !exercice.Termine);
  }
}

void TListeFormes::Vider() {
  for (int p = 0; p < NbItemsAccord; ++p) {
    Case(p).DefinirTexte("");
    Case(p).DefinirCroix(false);
    Glissable(p, false);
  }
}

// The position is not checked: it must lie in [0, NbItemsAccord). The previous cell is unselected
// first.
void TListeFormes::Selectionner(int position) {
  if (selection_ >= 0) Case(selection_).DefinirSelection(false);
  selection_ = position;
  Case(position).DefinirSelection(true);
  Case(position).grab_focus();
}
