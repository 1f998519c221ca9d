// The base of every window: tag and quit request, modal showing with a result, key preview,
// help context per window and control with F1, hints routed to a status line, and
// minimising the whole application with any window.
#pragma once

#include <map>
#include <string>

#include "gui/platform/Application.h"
#include "gui/platform/Gtk.h"

enum TModalResult { mrNone, mrOk, mrCancel, mrYes, mrNo };

// The tag a modal window sets before closing to end the whole program.
inline constexpr int DemandeQuitter = 99999;

class TFenetre : public Gtk::Window {
 public:
  TFenetre();
  ~TFenetre() override;

  int Tag = 0;
  int HelpContext = 0;

  // Shows the window modally over the active window and returns how it was closed.
  TModalResult MontrerModal();
  // Ends a modal showing with the result, or hides the window; closing the main window
  // ends the program.
  void Fermer(TModalResult resultat = mrCancel);
  bool EstModale() const { return static_cast<bool>(boucle_); }

  // Help context of a control; 0 leaves it to the enclosing control or the window.
  void DefinirAide(Gtk::Widget& controle, int contexte);
  // The help context of a control, climbing its parents up to the window's own.
  int ContexteAide(Gtk::Widget* controle) const;
  // F1 in an open menu asks for the help of its highlighted item.
  void DefinirAideMenu(Gtk::Menu& menu);

  // The hint of a control: its tooltip, and the status line while the pointer is on it.
  void DefinirIndice(Gtk::Widget& controle, const std::string& indice);
  void DefinirIndice(Gtk::MenuItem& article, const std::string& indice);

  // After a modal window returns: when it asked for the end of the program, this window
  // takes the request over and closes too. True when it did.
  bool AppliquerDemandeQuitter(const TFenetre& appelee);
  // Ctrl+Q: the window asks for the end of the program and closes. True when the key was it.
  bool ToucheQuitter(const GdkEventKey* touche);

  // The main window's closing when the application terminates.
  virtual void FermerApplication() {}

 protected:
  // Sees every key before the focused control; true when it used the key.
  virtual bool ApercuTouche(GdkEventKey* touche);
  // Where the hints of this window's controls go; the application's by default.
  virtual void MontrerIndice(const std::string& indice);

  bool on_key_press_event(GdkEventKey* touche) override;
  bool on_window_state_event(GdkEventWindowState* etat) override;
  bool on_delete_event(GdkEventAny* evenement) override;
  void on_hide() override;

 private:
  std::map<const Gtk::Widget*, int> aides_;
  Glib::RefPtr<Glib::MainLoop> boucle_;
  TModalResult resultat_ = mrNone;
};

// True for Ctrl plus the letter, whatever the state of Shift and Caps Lock.
bool EstControle(const GdkEventKey* touche, guint lettre);
