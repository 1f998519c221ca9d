// A cell of the agreement exercise's grids.
#include "gui/exercises/CaseGrille.h"

#include "gui/display/Couleurs.h"
#include "gui/exercises/CouleursExercices.h"

namespace {

constexpr int MargeTexte = 2;  // pixels left of the text
constexpr TCouleurRvb RougeCroix{220, 0, 0};

}  // namespace

// The cell has its own window so that its background colour is painted. It takes the focus and
// button presses, and Peindre sets its first colours.
TCaseGrille::TCaseGrille() {
  set_can_focus(true);
  set_visible_window(true);
  add_events(Gdk::BUTTON_PRESS_MASK);
  texte_.set_alignment(Gtk::ALIGN_LEFT, Gtk::ALIGN_CENTER);
  texte_.set_padding(MargeTexte, 0);
  add(texte_);
  texte_.show();
  Peindre();
}

void TCaseGrille::DefinirTexte(const std::string& texte) {
  texte_.set_text(texte);
  // A form longer than its cell is read whole in its hint.
  set_tooltip_text(texte);
  // An empty cell shows no hint.
  set_has_tooltip(!texte.empty());
}

void TCaseGrille::DefinirErreur(bool erreur) {
  erreur_ = erreur;
  Peindre();
}

// The cross and the edge are only drawn in on_expose_event, so a redraw is enough; the error and
// the selection change colours through Peindre.
void TCaseGrille::DefinirCroix(bool croix) {
  croix_ = croix;
  queue_draw();
}

void TCaseGrille::DefinirSelection(bool selection) {
  selection_ = selection;
  Peindre();
}

void TCaseGrille::DefinirCadre(bool cadre) {
  cadre_ = cadre;
  queue_draw();
}

// The error colours win over the selection's, which win over the grid's own.
void TCaseGrille::Peindre() {
  const Glib::RefPtr<Gtk::Style> style = get_style();
  if (erreur_) {
    modify_bg(Gtk::STATE_NORMAL, CouleurGdk(FuchsiaErreur));
    texte_.modify_fg(Gtk::STATE_NORMAL, CouleurGdk(TexteSurErreur));
  } else if (selection_) {
    // The theme's colours for selected rows, and below for normal ones, so the cell matches the
    // theme's lists.
    modify_bg(Gtk::STATE_NORMAL, style->get_base(Gtk::STATE_SELECTED));
    texte_.modify_fg(Gtk::STATE_NORMAL, style->get_text(Gtk::STATE_SELECTED));
  } else {
    modify_bg(Gtk::STATE_NORMAL, style->get_base(Gtk::STATE_NORMAL));
    texte_.modify_fg(Gtk::STATE_NORMAL, style->get_text(Gtk::STATE_NORMAL));
  }
}

bool TCaseGrille::on_expose_event(GdkEventExpose* evenement) {
  // The base class paints first, so the edge, the cross and the focus lie over the background and
  // the text.
  const bool resultat = Gtk::EventBox::on_expose_event(evenement);
  const Cairo::RefPtr<Cairo::Context> cr = get_window()->create_cairo_context();
  const double l = get_allocation().get_width(), h = get_allocation().get_height();
  if (cadre_) {
    Gdk::Cairo::set_source_color(cr, get_style()->get_mid(Gtk::STATE_NORMAL));
    cr->set_line_width(1);
    // The half-pixel offset puts a 1-pixel line on pixel centres: a 40 by 20 cell gets a rectangle
    // from (0.5, 0.5), 39 by 19.
    cr->rectangle(0.5, 0.5, l - 1, h - 1);
    cr->stroke();
  }
  if (croix_) {
    cr->set_source_rgb(RougeCroix.Rouge / 255.0, RougeCroix.Vert / 255.0, RougeCroix.Bleu / 255.0);
    cr->set_line_width(1.5);
    // The two diagonals, from corner to corner.
    cr->move_to(0, 0);
    cr->line_to(l, h);
    cr->move_to(l, 0);
    cr->line_to(0, h);
    cr->stroke();
  }
  // The focus rectangle sits 1 pixel inside the cell's border.
  if (has_focus()) get_style()->paint_focus(get_window(), get_state(), Gdk::Rectangle(), *this, "", 1, 1, l - 2, h - 2);
  return resultat;
}
