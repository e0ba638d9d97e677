#include "host/ogl3/protownd.hpp"

#include "core/hooks.hpp"
#include "core/timing.hpp"
#include "engine/graphic/image/canvas.hpp"
#include "settings/settings.hpp"
#include "util/error.hpp"

Protownd::Protownd(int argc, char** argv) : Host(argc, argv) {
  try {
    init_canvas(canvas_size_place());
  } catch (const kvt::Error&) {
    // Only the file's size can be refused, and the player is to mend it there.
    keep_config_file();
    throw;
  }
  m_canvas_size = {graphic::canvas->width(), graphic::canvas->height()};
}

void Protownd::_set_resize_mode(Resize_mode mode) {
  graphic::resize_mode = m_resize_mode = mode;
  reshape(m_canvas_size);
  if (graphic::fullscreen) {
    kvt::set_fullscreen(false);
    kvt::set_fullscreen(true);
  }
}

void Protownd::reshape(Size window) {
  // A minimised window has no size, and comes back as it was.
  if (window.w <= 0 || window.h <= 0)
    return;
  const Viewport viewport = fit_viewport(m_resize_mode, m_canvas_size, window);
  _update_viewport(viewport);
  graphic::drawable = viewport.is_drawable();
}
