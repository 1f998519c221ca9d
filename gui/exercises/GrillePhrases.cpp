// The sentence grid of the agreement exercise.
#include "gui/exercises/GrillePhrases.h"

#include <gdk/gdkkeysyms.h>

#include "gui/display/Couleurs.h"
#include "gui/exercises/CouleursExercices.h"

namespace {

// Row height in pixels, for the start labels and the form cells alike.
constexpr int HauteurLigne = 24;
constexpr int LongueurPronom = 30;
// The longest starts of a row, measured to size the first columns.
constexpr const char* DebutLePlusLong = "Ce sont elles et elles qui";
// In the pronoun variant the first column holds only the words before the typed pronoun, so it is
// measured on this shorter start, and the pronoun entries on PronomLePlusLong.
constexpr const char* CestLePlusLong = "Ce sont ";
constexpr const char* PronomLePlusLong = "elles et elles  ";
constexpr int MargeColonne = 10;
constexpr int LargeurFormes = 240;  // room for the longest compound forms

// Pixel width of the text in the widget's font, taken from a Pango layout; the height is measured
// but dropped.
int Largeur(Gtk::Widget& w, const char* texte) {
  int largeur = 0, hauteur = 0;
  w.create_pango_layout(texte)->get_pixel_size(largeur, hauteur);
  return largeur;
}

}  // namespace

// Every one of the NbItemsAccord rows is built here once; Adapter then picks which cells show, and
// Afficher or Vider fill them.
TGrillePhrases::TGrillePhrases(TRappels rappels) : rappels_(std::move(rappels)) {
  set_shadow_type(Gtk::SHADOW_IN);
  Gtk::EventBox& fond = *Gtk::manage(new Gtk::EventBox);
  // The background takes the theme's base colour, the one text fields use, rather than the
  // window's own.
  fond.modify_bg(Gtk::STATE_NORMAL, fond.get_style()->get_base(Gtk::STATE_NORMAL));
  table_.set_col_spacings(2);
  table_.set_row_spacings(1);
  table_.set_border_width(2);
  fond.add(table_);
  add(fond);
  for (int r = 0; r < NbItemsAccord; ++r) ConstruireLigne(r);
}

// Column 0 holds the start label and column 2 the end label; the form cell and the pronoun entry
// share column 1, and Adapter shows only one of them.
void TGrillePhrases::ConstruireLigne(int r) {
  const auto ligne = static_cast<guint>(r);
  Gtk::Label& debut = debuts_[ligne];
  debut.set_alignment(Gtk::ALIGN_LEFT, Gtk::ALIGN_CENTER);
  debut.set_size_request(-1, HauteurLigne);
  table_.attach(debut, 0, 1, ligne, ligne + 1, Gtk::FILL, Gtk::FILL);

  TCaseGrille& forme = formes_[ligne];
  forme.set_size_request(LargeurFormes, HauteurLigne);
  forme.DefinirCadre(true);
  // Every form cell accepts form drags; with DEST_DEFAULT_ALL, GTK handles the highlight and the
  // drop and asks for the data.
  forme.drag_dest_set(CiblesForme(), Gtk::DEST_DEFAULT_ALL, Gdk::ACTION_MOVE);
  forme.signal_drag_data_get().connect(
      [r](const Glib::RefPtr<Gdk::DragContext>&, Gtk::SelectionData& donnees, guint, guint) {
        // A form dragged out of a row carries {false, r}, so the receiver can tell a move between
        // rows from a take out of the list.
        donnees.set(donnees.get_target(), CoderOrigine({false, r}));
      });
  forme.signal_drag_data_received().connect([this, r](const Glib::RefPtr<Gdk::DragContext>& contexte, int, int,
                                                      const Gtk::SelectionData& donnees, guint, guint temps) {
    TOrigineGlisse origine;
    // A drop is accepted only on a row of the current round and only with a payload DecoderOrigine
    // can read; the grid changes nothing itself and passes the move to Depot.
    const bool recu = r < nbItems_ && DecoderOrigine(donnees.get_data_as_string(), origine);
    contexte->drag_finish(recu, false, temps);
    if (recu) rappels_.Depot(origine, r);
  });
  // Connected before the default handler and returning false, so the row is selected and a drag
  // can still start from the same press.
  forme.signal_button_press_event().connect(
      [this, r](GdkEventButton*) {
        SelectionnerLigne(r);
        return false;
      },
      false);
  forme.signal_key_press_event().connect([this, r](GdkEventKey* touche) { return ToucheLigne(r, touche); }, false);
  table_.attach(forme, 1, 2, ligne, ligne + 1, Gtk::FILL | Gtk::EXPAND, Gtk::FILL);

  Gtk::Entry& pronom = pronoms_[ligne];
  pronom.set_max_length(LongueurPronom);
  // Texts written by Afficher or Vider are not typing, so remplissage_ mutes this handler; real
  // typing drops the error colours at once, then reports the text.
  pronom.signal_changed().connect([this, r] {
    if (remplissage_) return;
    PeindreLigne(r, false);
    rappels_.Saisie(r, pronoms_[static_cast<std::size_t>(r)].get_text().raw());
  });
  // ligneCourante_ follows the focused entry, even when it is reached by Tab or a click rather
  // than SelectionnerLigne.
  pronom.signal_focus_in_event().connect([this, r](GdkEventFocus*) {
    ligneCourante_ = r;
    return false;
  });
  pronom.signal_key_press_event().connect([this, r](GdkEventKey* touche) { return ToucheLigne(r, touche); }, false);
  table_.attach(pronom, 1, 2, ligne, ligne + 1, Gtk::FILL | Gtk::EXPAND, Gtk::FILL);

  Gtk::Label& fin = fins_[ligne];
  fin.set_alignment(Gtk::ALIGN_LEFT, Gtk::ALIGN_CENTER);
  table_.attach(fin, 2, 3, ligne, ligne + 1, Gtk::FILL | Gtk::EXPAND, Gtk::FILL);
}

// Up and Down move between the rows; Left and Right too in the verb variant, where no text
// is edited; Enter goes on to the next row, and corrects from the round's last one.
bool TGrillePhrases::ToucheLigne(int r, GdkEventKey* touche) {
  // A target of -1 means no move. Keys handled here are consumed even when the target falls
  // outside the round: Down on row 9 of a 10-item round gives 10, which fails the test below, so
  // nothing moves.
  int cible = -1;
  switch (touche->keyval) {
    case GDK_Up:
      cible = r - 1;
      break;
    case GDK_Left:
    case GDK_Right:
      if (type_ == taPronom) return false;  // the caret moves in the typed pronoun
      cible = r + 1;
      break;
    case GDK_Down:
      cible = r + 1;
      break;
    case GDK_Return:
    case GDK_KP_Enter:
      // With 10 items, Enter in row 9 validates; in any earlier row it moves on, like Down.
      if (r == nbItems_ - 1) {
        rappels_.Valider();
        return true;
      }
      cible = r + 1;
      break;
    default:
      return false;
  }
  if (cible >= 0 && cible < nbItems_) SelectionnerLigne(cible);
  return true;
}

// A field left visible would catch drops meant for its neighbour, and an ancestor's show_all would
// show it again; no_show_all makes show_all skip each of the three.
void TGrillePhrases::Adapter(TTypeAccorder type) {
  type_ = type;
  const bool verbe = type == taVerbe;
  for (int r = 0; r < NbItemsAccord; ++r) {
    const auto i = static_cast<std::size_t>(r);
    // A hidden field over a cell would take its drops: only the variant's own show.
    for (Gtk::Widget* w : {static_cast<Gtk::Widget*>(&formes_[i]), static_cast<Gtk::Widget*>(&pronoms_[i]),
                           static_cast<Gtk::Widget*>(&fins_[i])})
      w->set_no_show_all(true);
    if (verbe) {
      formes_[i].show();
      pronoms_[i].hide();
      fins_[i].hide();
    } else {
      formes_[i].hide();
      pronoms_[i].show();
      fins_[i].show();
    }
  }
  // A table column is as wide as its widest cell, so a size request on row 0's start label sizes
  // the whole first column.
  const int premiere = verbe ? Largeur(*this, DebutLePlusLong) : Largeur(*this, CestLePlusLong);
  debuts_[0].set_size_request(premiere + MargeColonne, HauteurLigne);
  for (Gtk::Entry& p : pronoms_) p.set_size_request(Largeur(*this, PronomLePlusLong) + MargeColonne, -1);
}

void TGrillePhrases::Afficher(const TExerciceAccorder& exercice) {
  // Kept true until the end, so the set_text calls below do not reach Saisie.
  remplissage_ = true;
  // Without a test every row counts as outside the round: emptied and greyed.
  nbItems_ = exercice.Test ? exercice.Test->NbItems : 0;
  for (int r = 0; r < NbItemsAccord; ++r) {
    const auto i = static_cast<std::size_t>(r);
    const bool dansLeTour = r < nbItems_;
    debuts_[i].set_text(dansLeTour ? exercice.Debut(r) : "");
    fins_[i].set_text(dansLeTour ? exercice.Fin(r) : "");
    const std::string reponse = dansLeTour ? exercice.Reponse(r) : "";
    formes_[i].DefinirTexte(reponse);
    if (pronoms_[i].get_text().raw() != reponse) pronoms_[i].set_text(reponse);
    // An ended round stays readable in its colours, but takes no more answers.
    const bool ouverte = dansLeTour && !exercice.Termine;
    // Sensitivity depends only on the row being in the round; an ended round stays sensitive, so
    // its colours are not greyed out.
    pronoms_[i].set_sensitive(dansLeTour);
    pronoms_[i].set_editable(ouverte);
    pronoms_[i].set_can_focus(ouverte);
    formes_[i].set_sensitive(dansLeTour);
    // A placed form can be dragged to another row while the round is under way.
    if (ouverte && !reponse.empty())
      formes_[i].drag_source_set(CiblesForme(), Gdk::BUTTON1_MASK, Gdk::ACTION_MOVE);
    else
      formes_[i].drag_source_unset();
    // Repainting from the exercise also resets each row's error flag.
    PeindreLigne(r, exercice.LigneFausse(r));
  }
  remplissage_ = false;
}

// Also forgets the current row and unselects every form cell, which Afficher leaves as they are.
void TGrillePhrases::Vider() {
  remplissage_ = true;
  nbItems_ = 0;
  ligneCourante_ = -1;
  for (int r = 0; r < NbItemsAccord; ++r) {
    const auto i = static_cast<std::size_t>(r);
    debuts_[i].set_text("");
    fins_[i].set_text("");
    formes_[i].DefinirTexte("");
    formes_[i].drag_source_unset();
    formes_[i].DefinirSelection(false);
    pronoms_[i].set_text("");
    PeindreLigne(r, false);
  }
  remplissage_ = false;
}

// The flag read by LigneEnErreur, the form cell's error mark and the entry's colours change
// together; unsetting gives the entry back the theme's colours.
void TGrillePhrases::PeindreLigne(int r, bool erreur) {
  const auto i = static_cast<std::size_t>(r);
  erreurs_[i] = erreur;
  formes_[i].DefinirErreur(erreur);
  Gtk::Entry& pronom = pronoms_[i];
  if (erreur) {
    pronom.modify_base(Gtk::STATE_NORMAL, CouleurGdk(FuchsiaErreur));
    pronom.modify_text(Gtk::STATE_NORMAL, CouleurGdk(TexteSurErreur));
  } else {
    pronom.unset_base(Gtk::STATE_NORMAL);
    pronom.unset_text(Gtk::STATE_NORMAL);
  }
}

// Rows past the round but under NbItemsAccord are not refused here; ToucheLigne checks nbItems_
// before calling.
void TGrillePhrases::SelectionnerLigne(int r) {
  if (r < 0 || r >= NbItemsAccord) return;
  if (ligneCourante_ >= 0) formes_[static_cast<std::size_t>(ligneCourante_)].DefinirSelection(false);
  ligneCourante_ = r;
  const auto i = static_cast<std::size_t>(r);
  if (type_ == taVerbe) {
    formes_[i].DefinirSelection(true);
    formes_[i].grab_focus();
  } else {
    // The entry's focus-in handler sets ligneCourante_ to the same row again.
    pronoms_[i].grab_focus();
  }
}

// Read from the widget of the current variant, not from the exercise.
std::string TGrillePhrases::Reponse(int r) const {
  const auto i = static_cast<std::size_t>(r);
  return type_ == taVerbe ? formes_[i].Texte() : pronoms_[i].get_text().raw();
}

// The flag from the last PeindreLigne of the row; typing in the row clears it.
bool TGrillePhrases::LigneEnErreur(int r) const { return erreurs_[static_cast<std::size_t>(r)]; }
