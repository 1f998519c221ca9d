// The program's pictures: a blue tile with a white T under an orange circumflex, the
// colours the splash and the main window share.
#include "gui/app/Dessins.h"

#include <cmath>
#include <numbers>

namespace {

// Red, green and blue components from 0 to 1, as Cairo expects.
struct TTeinte {
  double R, V, B;
};
// The icon, the splash and the main background all share these tints.
constexpr TTeinte BleuClair{0.17, 0.42, 0.69};
constexpr TTeinte BleuFonce{0.10, 0.24, 0.49};
constexpr TTeinte Orange{0.96, 0.62, 0.24};

// Alpha defaults to 1, which is fully opaque.
void Couleur(const Cairo::RefPtr<Cairo::Context>& cr, TTeinte t, double alpha = 1) {
  cr->set_source_rgba(t.R, t.V, t.B, alpha);
}

// Text centred on x, its baseline at y.
void TexteCentre(const Cairo::RefPtr<Cairo::Context>& cr, const std::string& texte, double x, double y) {
  Cairo::TextExtents e;
  cr->get_text_extents(texte, e);
  // Subtracting x_bearing centres the visible ink rather than the glyph's origin.
  cr->move_to(x - e.width / 2 - e.x_bearing, y);
  cr->show_text(texte);
}

// The icon in a square of side s whose top-left corner is at the origin.
void DessinerIcone(const Cairo::RefPtr<Cairo::Context>& cr, double s) {
  // The tile is inset by 3% on each side with a corner radius of 20%. Example: at s = 48 it spans
  // 1.44 to 46.56 with a radius of 9.6.
  RectangleArrondi(cr, 0.03 * s, 0.03 * s, 0.94 * s, 0.94 * s, 0.2 * s);
  // The gradient runs vertically over the whole side, light at the top and dark at the bottom.
  Cairo::RefPtr<Cairo::LinearGradient> degrade = Cairo::LinearGradient::create(0, 0, 0, s);
  degrade->add_color_stop_rgb(0, BleuClair.R, BleuClair.V, BleuClair.B);
  degrade->add_color_stop_rgb(1, BleuFonce.R, BleuFonce.V, BleuFonce.B);
  cr->set_source(degrade);
  cr->fill();
  cr->select_font_face("serif", Cairo::FONT_SLANT_NORMAL, Cairo::FONT_WEIGHT_BOLD);
  cr->set_font_size(0.7 * s);
  cr->set_source_rgb(1, 1, 1);
  // The baseline sits at 86% of the side, so the glyph rises toward the circumflex.
  TexteCentre(cr, "T", 0.5 * s, 0.86 * s);
  // The circumflex over the T, the mark of French spelling.
  Couleur(cr, Orange);
  // The stroke scales with the size but never drops below 1.5; at 16 pixels, 0.085 × 16 = 1.36, so
  // it stays 1.5.
  cr->set_line_width(std::max(1.5, 0.085 * s));
  cr->set_line_cap(Cairo::LINE_CAP_ROUND);
  cr->set_line_join(Cairo::LINE_JOIN_ROUND);
  cr->move_to(0.32 * s, 0.25 * s);
  cr->line_to(0.5 * s, 0.11 * s);
  cr->line_to(0.68 * s, 0.25 * s);
  cr->stroke();
}

}  // namespace

// Draws four quarter arcs clockwise from the top-right corner. begin_new_sub_path avoids a line
// from any current point; the corners only join properly when r is at most half of l and of h.
void RectangleArrondi(const Cairo::RefPtr<Cairo::Context>& cr, double x, double y, double l, double h, double r) {
  constexpr double Quart = std::numbers::pi / 2;
  cr->begin_new_sub_path();
  cr->arc(x + l - r, y + r, r, -Quart, 0);
  cr->arc(x + l - r, y + h - r, r, 0, Quart);
  cr->arc(x + r, y + h - r, r, Quart, 2 * Quart);
  cr->arc(x + r, y + r, r, 2 * Quart, 3 * Quart);
  cr->close_path();
}

// The icon is square, taille pixels on each side.
Glib::RefPtr<Gdk::Pixbuf> IconeProgramme(int taille) {
  return ImageDessinee(taille, taille,
                       [taille](const Cairo::RefPtr<Cairo::Context>& cr) { DessinerIcone(cr, taille); });
}

// Draws on an ARGB32 surface, which starts transparent. The result is encoded to PNG in memory and
// decoded through a loader to get a Pixbuf, and close must run before get_pixbuf.
Glib::RefPtr<Gdk::Pixbuf> ImageDessinee(int largeur, int hauteur, const TDessin& dessin) {
  const Cairo::RefPtr<Cairo::ImageSurface> surface =
      Cairo::ImageSurface::create(Cairo::FORMAT_ARGB32, largeur, hauteur);
  dessin(Cairo::Context::create(surface));
  Glib::RefPtr<Gdk::PixbufLoader> chargeur = Gdk::PixbufLoader::create("png");
  surface->write_to_png_stream([&chargeur](const unsigned char* octets, unsigned int n) {
    // Each PNG chunk goes to the loader as Cairo emits it.
    chargeur->write(octets, n);
    return CAIRO_STATUS_SUCCESS;
  });
  chargeur->close();
  return chargeur->get_pixbuf();
}

void DessinerSplash(const Cairo::RefPtr<Cairo::Context>& cr, int largeur, int hauteur) {
  // A diagonal gradient fills the whole splash from corner to corner.
  Cairo::RefPtr<Cairo::LinearGradient> fond = Cairo::LinearGradient::create(0, 0, largeur, hauteur);
  fond->add_color_stop_rgb(0, BleuClair.R, BleuClair.V, BleuClair.B);
  fond->add_color_stop_rgb(1, 0.06, 0.15, 0.32);
  cr->set_source(fond);
  cr->paint();
  // A conjugation in watermark along the bottom.
  cr->select_font_face("serif", Cairo::FONT_SLANT_ITALIC, Cairo::FONT_WEIGHT_NORMAL);
  cr->set_font_size(13);
  // White at 10% opacity reads as a watermark over the gradient.
  cr->set_source_rgba(1, 1, 1, 0.10);
  const char* lignes[] = {"je conjugue   tu conjugues   il conjugue", "nous conjuguons   vous conjuguez",
                          "ils conjuguent   j'ai conjugué   je conjuguerai"};
  double y = hauteur - 78;
  for (const char* l : lignes) {
    cr->move_to(16, y);
    cr->show_text(l);
    y += 17;
  }
  // save and restore keep the translation to the icon, a 72-pixel tile at (24, 38).
  cr->save();
  cr->translate(24, 38);
  DessinerIcone(cr, 72);
  cr->restore();
  cr->select_font_face("serif", Cairo::FONT_SLANT_NORMAL, Cairo::FONT_WEIGHT_BOLD);
  cr->set_font_size(46);
  cr->set_source_rgb(1, 1, 1);
  // The title starts at 112, which is right of the icon's edge at 24 + 72 = 96.
  cr->move_to(112, 88);
  cr->show_text("Tarnel");
  Couleur(cr, Orange);
  cr->rectangle(114, 100, 150, 3);
  cr->fill();
  cr->select_font_face("sans-serif", Cairo::FONT_SLANT_NORMAL, Cairo::FONT_WEIGHT_NORMAL);
  cr->set_font_size(13);
  cr->set_source_rgba(1, 1, 1, 0.85);
  cr->move_to(114, 124);
  cr->show_text("Conjugaison des verbes");
  cr->move_to(114, 141);
  cr->show_text("français");
  cr->set_font_size(11);
  cr->set_source_rgba(1, 1, 1, 0.7);
  cr->move_to(16, hauteur - 14);
  cr->show_text("Chargement du lexique…");
  Cairo::TextExtents e;
  cr->get_text_extents("Version 7.4", e);
  // Using the advance width right-aligns the text, so it ends 16 pixels from the right edge.
  cr->move_to(largeur - 16 - e.x_advance, hauteur - 14);
  cr->show_text("Version 7.4");
}

void DessinerFondPrincipal(const Cairo::RefPtr<Cairo::Context>& cr, int largeur, int hauteur) {
  Cairo::RefPtr<Cairo::LinearGradient> fond = Cairo::LinearGradient::create(0, 0, 0, hauteur);
  fond->add_color_stop_rgb(0, 0.97, 0.98, 0.99);
  fond->add_color_stop_rgb(1, 0.89, 0.92, 0.96);
  cr->set_source(fond);
  cr->paint();
  const double s = 96;
  cr->save();
  // Centres the 96-pixel icon horizontally and sets its bottom 10 pixels above the middle.
  cr->translate(largeur / 2.0 - s / 2, hauteur / 2.0 - s - 10);
  // The icon is drawn into a group and then painted at 22% opacity, so overlapping strokes fade as
  // one image instead of darkening where they overlap.
  cr->push_group();
  DessinerIcone(cr, s);
  cr->pop_group_to_source();
  cr->paint_with_alpha(0.22);
  cr->restore();
  cr->select_font_face("serif", Cairo::FONT_SLANT_NORMAL, Cairo::FONT_WEIGHT_BOLD);
  cr->set_font_size(40);
  Couleur(cr, BleuFonce, 0.28);
  // The name and the subtitle sit 40 and 66 pixels below the middle.
  TexteCentre(cr, "Tarnel", largeur / 2.0, hauteur / 2.0 + 40);
  cr->select_font_face("sans-serif", Cairo::FONT_SLANT_NORMAL, Cairo::FONT_WEIGHT_NORMAL);
  cr->set_font_size(14);
  Couleur(cr, BleuFonce, 0.35);
  TexteCentre(cr, "Conjugaison des verbes français", largeur / 2.0, hauteur / 2.0 + 66);
}
