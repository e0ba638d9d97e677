#pragma once
#include "host/ogl3/protownd.hpp"

/// Adds the resources, and shows the canvas through the palette with OpenGL 3.3.
///
/// The context serves nothing else, so its objects are bound once, stay bound and end with it.
class Host_ogl : public Protownd {
public:
  Host_ogl(int argc, char** argv);

protected:
  /// Shows the canvas as it is, unless the window has no room for it.
  void draw() override;
  void _update_viewport(const Viewport& viewport) override;

  /// Sets up a new context, which must be current.
  void init_context();

private:
  void draw_game_frame() const;
  void check_max_gltex_sz() const;
  void canvas_tex_init() const;
};
