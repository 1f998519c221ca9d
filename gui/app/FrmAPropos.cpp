// The About window.
#include "gui/app/FrmAPropos.h"

#include <gdk/gdkkeysyms.h>

#include <cmath>

#include "base/Hasard.h"
#include "base/Texte.h"
#include "gui/app/Dessins.h"
#include "gui/platform/BoiteMessage.h"
#include "gui/platform/Placement.h"

// Filled in by Formater with the program name to make the window title.
const char* const rsmessabout = "À propos de %s";

std::array<Gdk::Color, 4> CouleursApropos = {Gdk::Color("#000000"), Gdk::Color("#008000"), Gdk::Color("#ff0000"),
                                             Gdk::Color("#ffffff")};

namespace {

constexpr const char* lbOutils = "Écrit en C++20\navec gtkmm 2.4, ICU et zlib";

constexpr const char* FormatEcran =
    "Screen:\n- Width,Height: %d x %d\n- Desktop W/H : (%d,%d) %d x %d\n- Workarea W/H: (%d,%d) %d x %d\n"
    "Monitor:\n- L,T WxH     : (%d,%d)  %d x %d\n- Workarea    : (%d,%d) %d x %d\n"
    "Form:\n- L,T WxH     : (%d,%d) %d x %d\n- ClientRect  : (%d,%d) %d x %d";

// Returns the part of a that lies in b, or an empty rectangle at b's corner when they do not
// overlap. For example, a = (0,0,1920,1050) and b = (1920,0,1280,1024) give (1920,0,0,0).
Gdk::Rectangle Intersection(Gdk::Rectangle a, const Gdk::Rectangle& b) {
  bool recouvre = false;
  a.intersect(b, recouvre);
  return recouvre ? a : Gdk::Rectangle(b.get_x(), b.get_y(), 0, 0);
}

}  // namespace

TFrmAbout::TFrmAbout() {
  const Glib::RefPtr<Gdk::Screen> ecran = get_screen();
  // The no-scaling layout is applied only when the screen resolution rounds to 96 dots per inch.
  if (std::lround(ecran->get_resolution()) == 96) AppliquerSansEchelle(*this);
  set_title(Formater(rsmessabout, {"Tarnel64"}));
  set_resizable(false);
  set_size_request(350, 295);
  set_type_hint(Gdk::WINDOW_TYPE_HINT_DIALOG);
  set_skip_taskbar_hint(true);

  imgProgramIcon.set(IconeProgramme(32));
  lbProductName.set_markup("<span size='x-large' weight='bold'>Tarnel</span>");
  lbDroits.set_text("© 2026 les auteurs de Tarnel");
  // Laid out on its own lines: a wrap could break «gtkmm 2.4» in two.
  lbProgrammingTools.set_text(lbOutils);
  lbGUI.set_text("Ubuntu et Gnome");
  for (Gtk::Label* l : {&lbProductName, &lbVersion, &lbDroits, &lbProgrammingTools, &lbGUI}) l->set_alignment(0, 0.5);

  // Widgets created with Gtk::manage belong to the container they are packed into and are freed
  // with it. The labels, image, panels and button are members and live as long as the window.
  Gtk::VBox& titres = *Gtk::manage(new Gtk::VBox(false, 2));
  titres.pack_start(lbProductName, Gtk::PACK_SHRINK);
  titres.pack_start(lbVersion, Gtk::PACK_SHRINK);
  titres.pack_start(lbDroits, Gtk::PACK_SHRINK);
  Gtk::HBox& entete = *Gtk::manage(new Gtk::HBox(false, 14));
  imgProgramIcon.set_alignment(0.5, 0);
  entete.pack_start(imgProgramIcon, Gtk::PACK_SHRINK);
  entete.pack_start(titres, Gtk::PACK_EXPAND_WIDGET);

  Gtk::VBox& textes = *Gtk::manage(new Gtk::VBox(false, 10));
  textes.pack_start(entete, Gtk::PACK_SHRINK);
  textes.pack_start(*Gtk::manage(new Gtk::HSeparator), Gtk::PACK_SHRINK);  // Bevel1
  textes.pack_start(lbProgrammingTools, Gtk::PACK_SHRINK);
  textes.pack_start(lbGUI, Gtk::PACK_SHRINK);

  Gtk::VBox& Panel1 = *Gtk::manage(new Gtk::VBox(false, 6));
  // Each of the four colour panels gets an 18 by 18 sunken frame, stacked in a column to the right
  // of the texts. Activer paints them later.
  for (Gtk::EventBox& p : Panels) {
    p.set_size_request(18, 18);
    Gtk::Frame& bord = *Gtk::manage(new Gtk::Frame);
    bord.set_shadow_type(Gtk::SHADOW_IN);
    bord.add(p);
    Panel1.pack_start(bord, Gtk::PACK_SHRINK);
  }
  Gtk::HBox& contenu = *Gtk::manage(new Gtk::HBox(false, 16));
  contenu.set_border_width(16);
  contenu.pack_start(textes, Gtk::PACK_EXPAND_WIDGET);
  contenu.pack_start(Panel1, Gtk::PACK_SHRINK);
  pnlAbout.set_shadow_type(Gtk::SHADOW_ETCHED_IN);
  pnlAbout.add(contenu);

  btnOk.set_can_default(true);
  btnOk.set_size_request(90, -1);
  btnOk.signal_clicked().connect([this] { Fermer(mrOk); });
  Gtk::HButtonBox& bas = *Gtk::manage(new Gtk::HButtonBox(Gtk::BUTTONBOX_END));
  bas.pack_start(btnOk);
  Gtk::VBox& disposition = *Gtk::manage(new Gtk::VBox(false, 10));
  disposition.set_border_width(10);
  disposition.pack_start(pnlAbout, Gtk::PACK_EXPAND_WIDGET);
  disposition.pack_start(bas, Gtk::PACK_SHRINK);
  add(disposition);
  show_all_children();
  // Being the default and having the focus lets Enter close the window at once.
  set_default(btnOk);
  set_focus(btnOk);
  CentrerSur(*this);
}

void TFrmAbout::Activer() {
  // Shuffles the shared colours in place. n runs 3, 2, 1, and slot n is swapped with slot Random(n
  // + 1). The unsigned counter stops because n >= 1 fails once n reaches 0. The array is global,
  // so the next opening starts from this order.
  for (std::uint32_t n = 3; n >= 1; --n) std::swap(CouleursApropos[n], CouleursApropos[Random(n + 1)]);
  // Panel i takes colour i, so the panels show the shuffled order from top to bottom.
  for (std::size_t i = 0; i < Panels.size(); ++i) Panels[i].modify_bg(Gtk::STATE_NORMAL, CouleursApropos[i]);
  // Setting this keeps the focus-in event that follows the first showing from shuffling a second
  // time.
  actif_ = true;
}

// Activation: the first showing, then each return of the focus after it left the window.
void TFrmAbout::on_show() {
  // Every showing shuffles, whatever actif_ holds.
  Activer();
  TFenetre::on_show();
}
bool TFrmAbout::on_focus_in_event(GdkEventFocus* evenement) {
  // Only a return of the focus after on_focus_out_event cleared actif_ shuffles again.
  if (!actif_) Activer();
  return TFenetre::on_focus_in_event(evenement);
}
bool TFrmAbout::on_focus_out_event(GdkEventFocus* evenement) {
  actif_ = false;
  return TFenetre::on_focus_out_event(evenement);
}

bool TFrmAbout::ApercuTouche(GdkEventKey* touche) {
  // Only a plain lower-case s without Ctrl opens the screen report. Ctrl+S or any other key goes
  // on to normal handling. Shift+S gives a different keyval and is not matched.
  if (touche->keyval != GDK_s || (touche->state & GDK_CONTROL_MASK)) return false;
  MontrerInformationsEcran();
  return true;
}

void TFrmAbout::MontrerInformationsEcran() {
  const Glib::RefPtr<Gdk::Screen> ecran = get_screen();
  const Gdk::Rectangle travail = ZoneDeTravail(ecran);
  Gdk::Rectangle moniteur;
  // Uses the monitor that holds the window, or monitor 0 while the window has no GDK window yet.
  ecran->get_monitor_geometry(get_window() ? ecran->get_monitor_at_window(get_window()) : 0, moniteur);
  const Gdk::Rectangle travailMoniteur = Intersection(travail, moniteur);
  int gauche = 0, haut = 0, largeur = 0, hauteur = 0;
  get_position(gauche, haut);
  get_size(largeur, hauteur);
  const Gtk::Allocation client = get_allocation();
  // Twenty-six values, in the order of the %d markers in FormatEcran: screen size, then the
  // desktop at a fixed (0,0) with the full screen size, then the work area, monitor and monitor
  // work area, then the window position and size, and last the client area with a (0,0) origin.
  std::vector<int> n = {ecran->get_width(),
                        ecran->get_height(),
                        0,
                        0,
                        ecran->get_width(),
                        ecran->get_height(),
                        travail.get_x(),
                        travail.get_y(),
                        travail.get_width(),
                        travail.get_height(),
                        moniteur.get_x(),
                        moniteur.get_y(),
                        moniteur.get_width(),
                        moniteur.get_height(),
                        travailMoniteur.get_x(),
                        travailMoniteur.get_y(),
                        travailMoniteur.get_width(),
                        travailMoniteur.get_height(),
                        gauche,
                        haut,
                        largeur,
                        hauteur,
                        0,
                        0,
                        client.get_width(),
                        client.get_height()};
  std::string texte(FormatEcran);
  // Each pass replaces the first %d still left, so the values must match the markers in count and
  // in order.
  for (int v : n) {
    const std::size_t marque = texte.find("%d");
    texte.replace(marque, 2, std::to_string(v));
  }
  BoiteMessageSimple(texte);
}

void MontrerApropos() {
  // A local window, destroyed when MontrerModal returns, so each opening builds a fresh one.
  TFrmAbout fenetre;
  fenetre.MontrerModal();
}
