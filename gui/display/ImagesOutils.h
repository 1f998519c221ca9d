// The pictures of the tool buttons of the selection and display windows (24 x 24).
#pragma once

#include "gui/platform/Gtk.h"

enum TImageOutil {
  imgQuitter,
  imgInfoVerbe,
  imgSelection,
  imgListe,
  imgCriteres,
  imgCaracteres,
  imgAffirmative,
  imgNegative,
  imgInterrogative,
  imgInterroNegative,
  imgGenre,
  imgOrdre,
  imgActif,
  imgPassif,
  imgPronominal,
  imgAvoir,
  imgEtre,
  imgIndicatif,
  imgSubjonctif,
  imgConditionnel,
  imgImperatif,
  imgInfinitif,
  imgParticipe,
};

// A new image widget showing the picture, owned by its container.
Gtk::Image& ImageOutil(TImageOutil image);
