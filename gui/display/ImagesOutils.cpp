// The tool buttons' pictures: a coloured tile per family of options with a short French
// word or a sign on it, drawn once with Cairo.
#include "gui/display/ImagesOutils.h"

#include <array>
#include <cmath>
#include <numbers>

#include "gui/app/Dessins.h"

namespace {

// Side of the square tile in pixels; the fixed coordinates in Signe are laid out for this 24-pixel
// square.
constexpr int Cote = 24;

// Red, green and blue components from 0 to 1, the range Cairo's set_source_rgb takes.
struct TTeinte {
  double R, V, B;
};
constexpr TTeinte Rouge{0.75, 0.22, 0.17};
constexpr TTeinte Bleu{0.16, 0.42, 0.72};
constexpr TTeinte Gris{0.38, 0.42, 0.47};
constexpr TTeinte Ardoise{0.22, 0.32, 0.52};
constexpr TTeinte Violet{0.50, 0.28, 0.60};
constexpr TTeinte Vert{0.16, 0.55, 0.33};
constexpr TTeinte Orange{0.85, 0.47, 0.10};
constexpr TTeinte Sarcelle{0.0, 0.45, 0.45};

// sTexte draws the item's Texte; each other value draws its stroked sign and ignores Texte, which
// is then empty.
enum TSigne { sTexte, sLoupe, sListe, sEntonnoir };

struct TDessinOutil {
  TTeinte Fond;
  const char* Texte;
  TSigne Signe = sTexte;
};

// In the order of TImageOutil.
const std::array<TDessinOutil, imgParticipe + 1> Dessins = {{
    {Rouge, "✕"},      {Bleu, "i"},       {Bleu, "", sLoupe}, {Bleu, "", sListe}, {Gris, "", sEntonnoir},
    {Gris, "é"},       {Ardoise, "aff"},  {Ardoise, "ne"},    {Ardoise, "?"},     {Ardoise, "ne ?"},
    {Violet, "elle"},  {Violet, "⇅"},     {Vert, "act"},      {Vert, "pas"},      {Vert, "pro"},
    {Orange, "avoir"}, {Orange, "être"},  {Sarcelle, "Ind"},  {Sarcelle, "Sub"},  {Sarcelle, "Cnd"},
    {Sarcelle, "Imp"}, {Sarcelle, "Inf"}, {Sarcelle, "Par"},
}};

// The text centred on the tile, as large as fits.
void Texte(const Cairo::RefPtr<Cairo::Context>& cr, const char* texte) {
  cr->select_font_face("sans", Cairo::FONT_SLANT_NORMAL, Cairo::FONT_WEIGHT_BOLD);
  cr->set_font_size(13);
  Cairo::TextExtents e;
  cr->get_text_extents(texte, e);
  // The text is shrunk to fit Cote - 5 = 19 pixels of width and never enlarged: 38 pixels wide at
  // size 13 gives echelle 0.5 and size 6.5, while 10 pixels stays at 13.
  const double echelle = std::min(1.0, (Cote - 5) / e.width);
  cr->set_font_size(13 * echelle);
  cr->get_text_extents(texte, e);
  // Extents are measured from the drawing origin, so the bearings are subtracted to centre the ink
  // itself; y_bearing is negative for text above the baseline.
  cr->move_to((Cote - e.width) / 2 - e.x_bearing, (Cote - e.height) / 2 - e.y_bearing);
  cr->show_text(texte);
}

void Signe(const Cairo::RefPtr<Cairo::Context>& cr, TSigne signe) {
  cr->set_line_width(2);
  cr->set_line_cap(Cairo::LINE_CAP_ROUND);
  switch (signe) {
    case sLoupe:
      // A ring of radius 5 centred at (10, 10), with its handle on the diagonal out to (19, 19).
      cr->arc(10, 10, 5, 0, 2 * std::numbers::pi);
      cr->move_to(14, 14);
      cr->line_to(19, 19);
      break;
    case sListe:
      for (double y : {7.0, 12.0, 17.0}) {
        cr->move_to(6, y);
        cr->line_to(18, y);
      }
      break;
    case sEntonnoir:
      cr->move_to(5, 6);
      cr->line_to(19, 6);
      cr->line_to(13.5, 12);
      cr->line_to(13.5, 18);
      cr->line_to(10.5, 19);
      cr->line_to(10.5, 12);
      cr->close_path();
      break;
    case sTexte:
      break;
  }
  // Draws in the white that Dessiner sets; for sTexte no path was built, so nothing is drawn here.
  cr->stroke();
}

Glib::RefPtr<Gdk::Pixbuf> Dessiner(const TDessinOutil& d) {
  return ImageDessinee(Cote, Cote, [&d](const Cairo::RefPtr<Cairo::Context>& cr) {
    // A rounded tile with a one-pixel margin and corner radius 4, filled with the family's colour
    // before the white sign or text.
    RectangleArrondi(cr, 1, 1, Cote - 2, Cote - 2, 4);
    cr->set_source_rgb(d.Fond.R, d.Fond.V, d.Fond.B);
    cr->fill();
    cr->set_source_rgb(1, 1, 1);
    if (d.Signe == sTexte)
      Texte(cr, d.Texte);
    else
      Signe(cr, d.Signe);
  });
}

}  // namespace

Gtk::Image& ImageOutil(TImageOutil image) {
  // Each picture is drawn on its first request and kept for the program's life; at() throws for a
  // value outside the table.
  static std::array<Glib::RefPtr<Gdk::Pixbuf>, Dessins.size()> images;
  Glib::RefPtr<Gdk::Pixbuf>& pixbuf = images.at(image);
  if (!pixbuf) pixbuf = Dessiner(Dessins[image]);
  // A new managed widget on every call, since one widget can sit in only one container while the
  // pixbuf is shared.
  return *Gtk::manage(new Gtk::Image(pixbuf));
}
