// One list box of the classify exercise.
#include "gui/exercises/ListeClasser.h"

#include "gui/display/Couleurs.h"
#include "gui/exercises/CouleursExercices.h"

namespace {

// Verbs only travel between the list boxes of this program.
const std::vector<Gtk::TargetEntry> CiblesVerbe = {Gtk::TargetEntry("tarnel/verbe-a-classer", Gtk::TARGET_SAME_APP)};
// Space in pixels between the cell's edge and the verb.
constexpr int MargeTexte = 2;  // pixels left of the text

}  // namespace

// Numero names this box in drags: it is what a drag out of it carries.
TListeClasser::TListeClasser(int numero, TDepot depot) : Numero(numero) {
  modele_ = Gtk::ListStore::create(colonnes_);
  Liste.set_model(modele_);
  Liste.set_headers_visible(false);
  Liste.set_enable_search(false);
  Liste.get_selection()->set_mode(Gtk::SELECTION_SINGLE);
  rendu_.property_xpad() = MargeTexte;
  colonne_.pack_start(rendu_);
  // Each row is drawn from its model values; the text colour is set or cleared at every call,
  // since the renderer is shared by all rows.
  colonne_.set_cell_data_func(rendu_, [this](Gtk::CellRenderer*, const Gtk::TreeModel::iterator& ligne) {
    rendu_.property_text() = (*ligne)[colonnes_.Texte];
    // A selected row keeps the theme's colours, so its text stays readable.
    const bool marque = (*ligne)[colonnes_.Marque] && !Liste.get_selection()->is_selected(ligne);
    rendu_.property_foreground_set() = marque;
    if (marque) rendu_.property_foreground_gdk() = CouleurGdk(FuchsiaErreur);
  });
  Liste.append_column(colonne_);

  // Source and destination are the same view, so a drop back on the box it came from reaches depot
  // with this box's own number.
  Liste.drag_source_set(CiblesVerbe, Gdk::BUTTON1_MASK, Gdk::ACTION_MOVE);
  Liste.drag_dest_set(CiblesVerbe, Gtk::DEST_DEFAULT_ALL, Gdk::ACTION_MOVE);
  Liste.signal_drag_data_get().connect([this](const Glib::RefPtr<Gdk::DragContext>&, Gtk::SelectionData& donnees, guint,
                                              guint) { donnees.set(donnees.get_target(), std::to_string(Numero)); });
  Liste.signal_drag_data_received().connect(
      [this, depot = std::move(depot)](const Glib::RefPtr<Gdk::DragContext>& contexte, int, int,
                                       const Gtk::SelectionData& donnees, guint, guint temps) {
        const std::string source = donnees.get_data_as_string();
        // One digit below NbListesClasser: with 3 lists, "0" to "2" are accepted, while "3" or a
        // two-digit number is refused.
        const bool recu = source.size() == 1 && source[0] >= '0' && source[0] < '0' + NbListesClasser;
        contexte->drag_finish(recu, false, temps);
        if (recu) depot(source[0] - '0');
      });
  set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
  set_shadow_type(Gtk::SHADOW_IN);
  add(Liste);
}

// The model is rebuilt from scratch, so the selection is lost.
void TListeClasser::Remplir(const std::vector<TVerbeClasse>& verbes) {
  modele_->clear();
  for (const TVerbeClasse& v : verbes) {
    Gtk::TreeModel::Row ligne = *modele_->append();
    ligne[colonnes_.Texte] = v.Texte();
    ligne[colonnes_.Marque] = v.Marque;
  }
}

int TListeClasser::Selection() const {
  // get_selection is not const in gtkmm; the selection is only read.
  const Gtk::TreeModel::iterator ligne = const_cast<Gtk::TreeView&>(Liste).get_selection()->get_selected();
  // The list is flat, so the path's first index is the row number.
  return ligne ? modele_->get_path(ligne)[0] : -1;
}

void TListeClasser::Selectionner(int ligne) {
  // A row outside the list is ignored; set_cursor also moves the keyboard cursor to the chosen
  // row.
  if (ligne < 0 || ligne >= static_cast<int>(modele_->children().size())) return;
  const Gtk::TreePath chemin(std::to_string(ligne));
  Liste.get_selection()->select(chemin);
  Liste.set_cursor(chemin);
}

// The texts in display order, as the model holds them.
std::vector<std::string> TListeClasser::Lignes() const {
  std::vector<std::string> lignes;
  for (const Gtk::TreeModel::Row& ligne : modele_->children())
    lignes.push_back(Glib::ustring(ligne[colonnes_.Texte]).raw());
  return lignes;
}
