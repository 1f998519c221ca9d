// The splash window.
#include "gui/app/FrmSplashInit.h"

#include "gui/app/Dessins.h"
#include "gui/platform/Application.h"

TFrmSplash::TFrmSplash() {
  set_decorated(false);
  set_resizable(false);
  set_size_request(320, 240);
  set_position(Gtk::WIN_POS_CENTER);
  set_type_hint(Gdk::WINDOW_TYPE_HINT_SPLASHSCREEN);
  set_skip_taskbar_hint(true);
  set_title(TitreApplication);
  // The area is redrawn at its current size on each expose. Returning true stops other handlers.
  ImgJpg_Quorvel.signal_expose_event().connect([this](GdkEventExpose*) {
    DessinerSplash(ImgJpg_Quorvel.get_window()->create_cairo_context(), ImgJpg_Quorvel.get_width(),
                   ImgJpg_Quorvel.get_height());
    return true;
  });
  add(ImgJpg_Quorvel);
  show_all();
  // The hourglass stays until the destructor turns it off.
  CurseurAttente(true);
  // Painted before the loading blocks the loop.
  get_window()->process_updates(true);
  while (Gtk::Main::events_pending()) Gtk::Main::iteration(false);
}

TFrmSplash::~TFrmSplash() { CurseurAttente(false); }
