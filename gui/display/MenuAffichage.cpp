// The display menu.
#include "gui/display/MenuAffichage.h"

#include "display/SelectionVerbe.h"

TMenuAffichage::TMenuAffichage(std::function<void(TDisplayConjugation)> choisir) : choisir_(std::move(choisir)) {
  // Each item looks like a radio item; activation passes its display tag to choisir_ unless
  // Preparer is setting the ticks.
  for (auto [article, affichage] : {std::pair{&mniTemps, dcTense}, {&mniMode, dcMode}, {&mniGlobal, dcGlobal}}) {
    article->set_draw_as_radio(true);
    article->signal_activate().connect([this, affichage = affichage] {
      if (!preparation_) choisir_(affichage);
    });
    append(*article);
  }
  show_all_children();
}

void TMenuAffichage::Preparer() {
  // The screen's width class decides which displays can be chosen.
  const TScreenSize ecran = ClasseEcran(get_screen()->get_width());
  preparation_ = true;  // ticking an item activates it
  for (auto [article, affichage] : {std::pair{&mniTemps, dcTense}, {&mniMode, dcMode}, {&mniGlobal, dcGlobal}}) {
    article->set_sensitive(AffichageDisponible(affichage, ecran));
    article->set_active(ParamGeneral.Affichage == affichage);
  }
  preparation_ = false;
}

void TMenuAffichage::Ouvrir(const GdkEventButton* evenement) {
  Preparer();
  // Without a mouse event (opened from the keyboard), button 0 and the current event's time are
  // used.
  popup(evenement ? evenement->button : 0, evenement ? evenement->time : gtk_get_current_event_time());
}

void TMenuAffichage::OuvrirSur(Gtk::Widget& controle) {
  Preparer();
  popup(
      [&controle](int& x, int& y, bool& dedans) {
        // The origin of the control's window; a control without a window of its own has its
        // allocation relative to its parent's window, so that offset is added.
        controle.get_window()->get_origin(x, y);
        const Gtk::Allocation a = controle.get_allocation();
        if (!controle.get_has_window()) {
          x += a.get_x();
          y += a.get_y();
        }
        dedans = true;
      },
      0, gtk_get_current_event_time());
}
