// The caller following a window's moves.
#include "gui/platform/SuiviDeplacements.h"

#include <algorithm>

#include "gui/platform/Placement.h"

namespace {

std::pair<int, int> Place(Gtk::Window& fenetre) {
  std::pair<int, int> place;
  fenetre.get_position(place.first, place.second);
  return place;
}

// The window's left edge and bottom edge lie within the screen's work area.
bool DansLaZone(Gtk::Window& fenetre, std::pair<int, int> place) {
  int largeur = 0, hauteur = 0;
  fenetre.get_size(largeur, hauteur);
  const Gdk::Rectangle zone = ZoneDeTravail(fenetre.get_screen());
  // Only the bottom and the left edge are tested. For example, with a work area 1040 high at y 0,
  // a window 400 high at top 700 ends at 1100 and is out.
  return place.second + hauteur <= zone.get_y() + zone.get_height() && place.first >= zone.get_x();
}

}  // namespace

void TSuiviDeplacements::Commencer(Gtk::Window& fenetre, Gtk::Window* appelant, TRegleSuivi regle,
                                   std::optional<std::pair<int, int>> place) {
  appelant_ = appelant;
  regle_ = regle;
  // The given place overrides get_position, which may still report where the window was before a
  // move.
  place_ = place.value_or(Place(fenetre));
  if (!appelant_) return;
  const std::pair<int, int> coin = Place(*appelant_);
  // For example, a caller at (100, 50) and a window at (300, 200) give an offset of (-200, -150).
  decalage_ = {coin.first - place_.first, coin.second - place_.second};
}

void TSuiviDeplacements::Suivre(Gtk::Window& fenetre) {
  // Hidden windows and windows with no caller move nothing.
  if (!appelant_ || !fenetre.get_visible()) return;
  const std::pair<int, int> place = Place(fenetre);
  // A configure event at the same place (a resize alone) moves nothing.
  if (place == place_) return;
  // The new place is recorded even when the area test refuses it below, so the next move is
  // compared with it.
  place_ = place;
  switch (regle_) {
    case TRegleSuivi::AuMemeCoinDansLaZone:
      if (!DansLaZone(fenetre, place)) return;
      [[fallthrough]];
    case TRegleSuivi::AuMemeCoin:
      appelant_->move(place.first, place.second);
      return;
    case TRegleSuivi::ADistance:
      // With the offset (-200, -150), a window at (350, 220) sends the caller to (150, 70); a
      // window at (150, 100) would give (-50, -50), clamped to (0, 0).
      appelant_->move(std::max(0, place.first + decalage_.first), std::max(0, place.second + decalage_.second));
      return;
  }
}
