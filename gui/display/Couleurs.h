// Colours of the display windows and their conversion for GTK.
#pragma once

#include "app/FichierParametres.h"
#include "gui/platform/Gtk.h"

inline constexpr TCouleurRvb CouleurMemo{255, 251, 240};  // cream
inline constexpr TCouleurRvb CouleurInconnu{0, 0, 255};
inline constexpr TCouleurRvb Blanc{255, 255, 255};
inline constexpr TCouleurRvb Noir{0, 0, 0};

inline Gdk::Color CouleurGdk(TCouleurRvb c) {
  Gdk::Color couleur;
  couleur.set_rgb(static_cast<gushort>(c.Rouge * 257), static_cast<gushort>(c.Vert * 257),
                  static_cast<gushort>(c.Bleu * 257));
  return couleur;
}

// A colour stored as blue-green-red bytes (CouleurGroupe).
inline TCouleurRvb CouleurBvr(std::uint32_t bvr) {
  return {static_cast<std::uint8_t>(bvr & 0xFF), static_cast<std::uint8_t>(bvr >> 8 & 0xFF),
          static_cast<std::uint8_t>(bvr >> 16 & 0xFF)};
}

// The font of the widget, bold.
inline void Gras(Gtk::Widget& controle) {
  Pango::FontDescription police = controle.get_style()->get_font();
  police.set_weight(Pango::WEIGHT_BOLD);
  controle.modify_font(police);
}
