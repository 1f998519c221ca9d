// The information panel of the mood and global windows.
#include "gui/display/PanneauInfoVerbe.h"

namespace {

// The panel's width, the same folded or unfolded, and its unfolded height, in pixels.
constexpr int Largeur = 338;
constexpr int Hauteur = 252;
constexpr const char* FlecheHaut = "⇧";  // U+21E7: the panel folds
constexpr const char* FlecheBas = "⇩";   // U+21E9: the panel unfolds

}  // namespace

// The panel places itself in `conteneur` as its last step; x_ and y_ then hold its position there,
// which the drag handlers keep updating.
TPanneauInfoVerbe::TPanneauInfoVerbe(Gtk::Fixed& conteneur, int x, int y, std::function<void()> fermer)
    : conteneur_(conteneur), x_(x), y_(y) {
  // The unfolded height that tlbtnInfoVerbeUpDownClk restores when the panel opens again.
  HauteurPanneau = Hauteur;
  set_size_request(Largeur, Hauteur);
  tlbtnInfoVerbeUpDown.set_label(FlecheHaut);
  // Both title buttons are flat, and a click on them leaves the keyboard focus where it was.
  for (Gtk::Button* b : {&tlbtnInfoVerbeUpDown, &tlbtnInfoVerbeClose}) {
    b->set_relief(Gtk::RELIEF_NONE);
    b->set_can_focus(false);
  }
  tlbtnInfoVerbeUpDown.signal_clicked().connect([this] { tlbtnInfoVerbeUpDownClk(); });
  tlbtnInfoVerbeClose.signal_clicked().connect(std::move(fermer));
  lbInformation.set_alignment(0, 0.5);
  titre_.pack_start(lbInformation, Gtk::PACK_EXPAND_WIDGET, 4);
  titre_.pack_start(tlbtnInfoVerbeUpDown, Gtk::PACK_SHRINK);
  titre_.pack_start(tlbtnInfoVerbeClose, Gtk::PACK_SHRINK);
  pnlTopInfoVerbe.add(titre_);
  // The title strip has to receive press, motion and release events for the three drag handlers
  // connected below.
  pnlTopInfoVerbe.add_events(Gdk::BUTTON_PRESS_MASK | Gdk::BUTTON_RELEASE_MASK | Gdk::POINTER_MOTION_MASK);
  pnlTopInfoVerbe.modify_bg(Gtk::STATE_NORMAL, Gdk::Color("#3A5F8F"));
  lbInformation.modify_fg(Gtk::STATE_NORMAL, Gdk::Color("#FFFFFF"));
  pnlTopInfoVerbe.signal_button_press_event().connect(
      [this](GdkEventButton* e) { return pnlTopInfoVerbeMouseDown(e); });
  pnlTopInfoVerbe.signal_motion_notify_event().connect(
      [this](GdkEventMotion* e) { return pnlTopInfoVerbeMouseMove(e); });
  pnlTopInfoVerbe.signal_button_release_event().connect(
      [this](GdkEventButton* e) { return pnlTopInfoVerbeMouseUp(e); });
  disposition_.pack_start(pnlTopInfoVerbe, Gtk::PACK_SHRINK);
  disposition_.pack_start(gbInfoVerbe, Gtk::PACK_EXPAND_WIDGET);
  Gtk::Frame& cadre = *Gtk::manage(new Gtk::Frame);
  cadre.set_shadow_type(Gtk::SHADOW_OUT);
  cadre.add(disposition_);
  add(cadre);
  show_all_children();
  // The children are marked visible now, but a later show_all on an ancestor leaves the panel
  // itself hidden until it is shown on purpose.
  set_no_show_all(true);
  conteneur_.put(*this, x_, y_);
}

void TPanneauInfoVerbe::tlbtnInfoVerbeUpDownClk() {
  PanneauDeplie = !PanneauDeplie;
  tlbtnInfoVerbeUpDown.set_label(PanneauDeplie ? FlecheHaut : FlecheBas);
  gbInfoVerbe.set_visible(PanneauDeplie);
  // Folded, only the title strip is left, plus 2 pixels: with a strip 24 pixels high the request
  // becomes 338 by 26.
  const int hauteur = PanneauDeplie ? HauteurPanneau : pnlTopInfoVerbe.get_allocation().get_height() + 2;
  set_size_request(Largeur, hauteur);
}

bool TPanneauInfoVerbe::pnlTopInfoVerbeMouseDown(GdkEventButton* evenement) {
  // Screen coordinates, not coordinates in the strip, so moving the panel under the pointer does
  // not shift the reference point.
  SourisX = static_cast<int>(evenement->x_root);
  SourisY = static_cast<int>(evenement->y_root);
  PanneauDeplace = true;
  return true;
}

// Each motion adds the pointer's screen offset to the panel's position: pressed at (500, 300),
// then moved to (510, 295), gives x_ + 10 and y_ − 5. The last position is stored even when no
// drag is under way.
bool TPanneauInfoVerbe::pnlTopInfoVerbeMouseMove(GdkEventMotion* evenement) {
  const int x = static_cast<int>(evenement->x_root), y = static_cast<int>(evenement->y_root);
  if (PanneauDeplace) {
    x_ += x - SourisX;
    y_ += y - SourisY;
    conteneur_.move(*this, x_, y_);
  }
  SourisX = x;
  SourisY = y;
  return true;
}

// The release ends the drag; motions afterwards only keep tracking the pointer.
bool TPanneauInfoVerbe::pnlTopInfoVerbeMouseUp(GdkEventButton*) {
  PanneauDeplace = false;
  return true;
}
