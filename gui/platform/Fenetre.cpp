// The base of every window.
#include "gui/platform/Fenetre.h"

#include <gdk/gdkkeysyms.h>

#include "base/Typographie.h"
#include "gui/platform/Placement.h"

TFenetre::TFenetre() {
  set_title(TitreApplication);
  SurveillerEchelle();
}

// A window destroyed while its modal loop is still set is taken off the modal stack, so
// FenetreModaleCourante never returns it afterwards.
TFenetre::~TFenetre() {
  if (boucle_) SortirBoucleModale(*this);
}

TModalResult TFenetre::MontrerModal() {
  // Once Terminer has run, a showing returns mrCancel at once and the window is never shown.
  if (ApplicationTerminee()) return mrCancel;
  resultat_ = mrNone;
  // The active window is read before this one enters the modal stack, so the parent is the window
  // underneath.
  Gtk::Window* parent = FenetreActive();
  if (parent && parent != this) set_transient_for(*parent);
  set_modal(true);
  boucle_ = Glib::MainLoop::create();
  EntrerBoucleModale(*this, boucle_);
  show();
  present();
  // A hide made during show or present quits a loop that is not running yet, and g_main_loop_run
  // would ignore that earlier quit, so the loop only runs when the window is still visible.
  if (get_visible() && !ApplicationTerminee()) boucle_->run();
  SortirBoucleModale(*this);
  // The loop is released before hide, so the on_hide that follows has no loop to quit and
  // EstModale turns false.
  boucle_.reset();
  set_modal(false);
  hide();
  // A showing ended by a bare hide, without Fermer, leaves mrNone and is reported as mrCancel.
  return resultat_ == mrNone ? mrCancel : resultat_;
}

void TFenetre::Fermer(TModalResult resultat) {
  // On the main window the result is ignored and the whole program ends.
  if (FenetrePrincipale() == this) {
    Terminer();
    return;
  }
  // The result is stored before hide, because the hide quits the loop and MontrerModal then reads
  // resultat_.
  resultat_ = resultat;
  hide();
}

void TFenetre::on_hide() {
  Gtk::Window::on_hide();
  // Any hide ends the modal showing, whether it comes from Fermer, from the window manager or from
  // a direct hide().
  if (boucle_) boucle_->quit();
}

bool TFenetre::on_delete_event(GdkEventAny*) {
  Fermer(mrCancel);
  // True stops GTK's default destruction: a window closed from its frame is only hidden, through
  // Fermer.
  return true;
}

void TFenetre::DefinirAide(Gtk::Widget& controle, int contexte) { aides_[&controle] = contexte; }

int TFenetre::ContexteAide(Gtk::Widget* controle) const {
  // Climbs from the control to the window and stops there, so a context on a parent applies to its
  // children. For example, an unregistered button in a frame given 12 gets 12. A null control
  // falls straight back to HelpContext.
  for (Gtk::Widget* w = controle; w && w != this; w = w->get_parent()) {
    const auto trouve = aides_.find(w);
    if (trouve != aides_.end() && trouve->second != 0) return trouve->second;
  }
  return HelpContext;
}

void TFenetre::DefinirAideMenu(Gtk::Menu& menu) {
  menu.signal_key_press_event().connect(
      [this, &menu](GdkEventKey* touche) {
        if (touche->keyval != GDK_F1) return false;
        // The highlighted item's context, else the menu's own item in the bar, else the window's.
        GtkWidget* actif = GTK_MENU_SHELL(menu.gobj())->active_menu_item;
        int contexte = HelpContext;
        // The highlighted item is tried first, then the bar item the menu hangs from. A null entry
        // is skipped by the check that follows.
        for (const Gtk::Widget* article : {actif ? Glib::wrap(actif) : nullptr, menu.get_attach_widget()}) {
          const auto trouve = aides_.find(article);
          if (article && trouve != aides_.end() && trouve->second != 0) {
            contexte = trouve->second;
            break;
          }
        }
        // F1 is consumed whether or not any help is shown.
        DemanderAide(contexte);
        return true;
      },
      false);
}

void TFenetre::DefinirIndice(Gtk::Widget& controle, const std::string& texte) {
  const std::string indice = TexteAffiche(texte);
  controle.set_tooltip_text(indice);
  // Crossing events are asked for explicitly, since a control does not always receive them by
  // default.
  controle.add_events(Gdk::ENTER_NOTIFY_MASK | Gdk::LEAVE_NOTIFY_MASK);
  // The handlers return false, so the same enter and leave events still reach the other handlers.
  controle.signal_enter_notify_event().connect([this, indice](GdkEventCrossing*) {
    MontrerIndice(indice);
    return false;
  });
  controle.signal_leave_notify_event().connect([this](GdkEventCrossing*) {
    MontrerIndice("");
    return false;
  });
}

void TFenetre::DefinirIndice(Gtk::MenuItem& article, const std::string& texte) {
  const std::string indice = TexteAffiche(texte);
  article.set_tooltip_text(indice);
  // Menu items follow select and deselect, so a hint also shows when an item is highlighted from
  // the keyboard.
  article.signal_select().connect([this, indice] { MontrerIndice(indice); });
  article.signal_deselect().connect([this] { MontrerIndice(""); });
}

bool TFenetre::AppliquerDemandeQuitter(const TFenetre& appelee) {
  // Copying the tag before closing lets the request climb through each modal level: every caller
  // does the same in turn, until the main window's Fermer calls Terminer.
  if (appelee.Tag != DemandeQuitter) return false;
  Tag = DemandeQuitter;
  Fermer(mrCancel);
  return true;
}

bool TFenetre::ToucheQuitter(const GdkEventKey* touche) {
  if (!EstControle(touche, GDK_q)) return false;
  // The tag is set before Fermer, so the caller's AppliquerDemandeQuitter finds it once
  // MontrerModal returns.
  Tag = DemandeQuitter;
  Fermer(mrCancel);
  return true;
}

bool TFenetre::ApercuTouche(GdkEventKey*) { return false; }

void TFenetre::MontrerIndice(const std::string& indice) { ChangerIndice(indice); }

bool TFenetre::on_key_press_event(GdkEventKey* touche) {
  // The preview runs before F1 and before the default handler passes the key to the focused
  // control.
  if (ApercuTouche(touche)) return true;
  if (touche->keyval == GDK_F1) {
    DemanderAide(ContexteAide(get_focus()));
    return true;
  }
  return Gtk::Window::on_key_press_event(touche);
}

bool TFenetre::on_window_state_event(GdkEventWindowState* etat) {
  // Only the change into the minimised state counts; restoring the window does not minimise the
  // others.
  if ((etat->changed_mask & GDK_WINDOW_STATE_ICONIFIED) && (etat->new_window_state & GDK_WINDOW_STATE_ICONIFIED))
    MinimiserApplication();
  return Gtk::Window::on_window_state_event(etat);
}

bool EstControle(const GdkEventKey* touche, guint lettre) {
  // Both key values are lowercased, so Ctrl+Shift+Q, which arrives as Q, matches GDK_q.
  return (touche->state & GDK_CONTROL_MASK) && gdk_keyval_to_lower(touche->keyval) == gdk_keyval_to_lower(lettre);
}
