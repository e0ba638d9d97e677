#pragma once
#include "host/host.hpp"
#include "host/ogl3/viewport.hpp"

/// Adds the canvas and its place in a window, whatever provides that window.
class Protownd : public Host {
public:
  Protownd(int argc, char** argv);

protected:
  void _set_resize_mode(Resize_mode mode) override;

  /// Fits the picture to a new window size.
  virtual void reshape(Size window);
  virtual void _update_viewport(const Viewport& viewport) = 0;

  Size m_canvas_size; ///< fixed for the whole run

private:
  /// The mode in force; reading the settings changes `graphic::resize_mode` without applying it.
  Resize_mode m_resize_mode = Resize_mode::y_only;
};
