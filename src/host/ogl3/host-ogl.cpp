/*
 * Shows a canvas of palette indices by copying it into a texture for each frame and drawing one
 * quad, while a second texture holds the colours. The constructor loads resources and colour
 * tables, which needs no context. The context is set up later, and there the OpenGL functions must
 * be loaded first. Each texture stays bound to its own unit, and later uploads find it there by
 * selecting the unit.
 */
#include "host/ogl3/host-ogl.hpp"

#include <GL/glew.h>

#include "core/hooks.hpp"
#include "core/resources.hpp"
#include "core/timing.hpp"
#include "engine/graphic/image/canvas.hpp"
#include "engine/graphic/image/color-tables.hpp"
#include "engine/graphic/image/screen-palette.hpp"
#include "host/ogl3/shader-program.hpp"
#include "util/error.hpp"
#include "util/log.hpp"

namespace {

struct Corner {
  float x, y; ///< in clip space
  float u, v; ///< on the canvas, whose first row is the top one
};

// In the order of a triangle strip. Clip space points up while the canvas runs down, so the top
// left corner (-1, 1) takes texel corner (0, 0), the canvas's first byte.
constexpr std::array<Corner, 4> quad{{{-1, 1, 0, 0}, {-1, -1, 0, 1}, {1, 1, 1, 0}, {1, -1, 1, 1}}};

void load_gl_functions() {
  const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  // OpenGL gives null here when no context is current, and GLEW needs one as well.
  kvt::require(version, "не удалось получить версию OpenGL\n");
  log_debug("OpenGL version: {}", version);
  log_debug("GLEW init");
  kvt::require(glewInit() == GLEW_OK, "GLEW init error");
}

void init_gl_state() {
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_BLEND);
  glDisable(GL_MULTISAMPLE);
  glClearColor(0, 0, 0, 0);
  // The canvas's rows have no padding, whatever its width.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

/// Makes an unfiltered texture and leaves it bound to its unit.
void add_texture(int unit, GLenum target) {
  // The name is not kept; from here on the texture is reached through its unit alone.
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(target, texture);
  // Texels are palette indices, and blending 10 with 20 would give the unrelated colour 15. The
  // default minifying filter would also demand mipmaps, which are not made.
  glTexParameteri(target, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(target, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(target, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(target, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// Needs the palette texture to be bound to its unit already, and leaves that unit active.
void upload_palette() {
  glActiveTexture(GL_TEXTURE0 + palette_texture_unit);
  glTexImage1D(GL_TEXTURE_1D, 0, GL_RGB8, pal8::count, 0, GL_RGB, GL_UNSIGNED_BYTE, graphic::palette_colors.data());
}

void pal_tex_init() {
  add_texture(palette_texture_unit, GL_TEXTURE_1D);
  load_palette_colors();
  upload_palette();
}

// Comes after the texture has been made, since the hook uploads into it. A caller must have the
// context current.
void init_palette_loader() {
  kvt::load_palette = [](const Str& path) {
    select_palette_file(path);
    upload_palette();
  };
}

void init_quad() {
  GLuint buffer = 0;
  glGenBuffers(1, &buffer);
  // The buffer has to be bound before the attribute is described, because that call records the
  // buffer in the vertex array.
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  glBufferData(GL_ARRAY_BUFFER, sizeof(quad), quad.data(), GL_STATIC_DRAW);

  GLuint vertex_array = 0;
  glGenVertexArrays(1, &vertex_array);
  glBindVertexArray(vertex_array);
  glEnableVertexAttribArray(corner_attribute);
  // One attribute takes the whole corner: 16 / 4 = 4 floats, with 16 bytes from one corner to the
  // next. The null is an offset of 0 into the buffer.
  glVertexAttribPointer(corner_attribute, sizeof(Corner) / sizeof(float), GL_FLOAT, GL_FALSE, sizeof(Corner), nullptr);
}

} // namespace

Host_ogl::Host_ogl(int argc, char** argv) : Protownd(argc, argv) {
  init_archive();
  load_color_tables();
}

void Host_ogl::init_context() {
  load_gl_functions();
  init_gl_state();
  pal_tex_init();
  init_palette_loader();
  check_max_gltex_sz();
  canvas_tex_init();
  compile_program();
  init_quad();
}

// The limit holds for each side, so the longer one decides: a canvas of 640 by 480 needs 640.
void Host_ogl::check_max_gltex_sz() const {
  GLint limit = -1;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &limit);
  log_debug("max texture size: {}", limit);
  const int needed = std::max(m_canvas_size.w, m_canvas_size.h);
  kvt::require(limit >= needed, "GL_MAX_TEXTURE_SIZE < {}", needed);
}

// The null only reserves storage, which each drawn frame fills. The canvas keeps its size, so this
// happens once per context.
void Host_ogl::canvas_tex_init() const {
  add_texture(canvas_texture_unit, GL_TEXTURE_2D);
  // One byte a texel, as in the canvas, so that an upload is a plain copy.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, m_canvas_size.w, m_canvas_size.h, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
}

void Host_ogl::_update_viewport(const Viewport& viewport) {
  glViewport(viewport.left, viewport.bottom, viewport.w, viewport.h);
}

void Host_ogl::draw() {
  if (graphic::drawable)
    draw_game_frame();
}

void Host_ogl::draw_game_frame() const {
  // Clearing ignores the viewport, so it also blackens the bars around the picture.
  glClear(GL_COLOR_BUFFER_BIT);
  // A palette change leaves the other unit active, and the copy would then miss the canvas
  // texture.
  glActiveTexture(GL_TEXTURE0 + canvas_texture_unit);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, m_canvas_size.w, m_canvas_size.h, GL_RED, GL_UNSIGNED_BYTE,
                  graphic::canvas->data());
  glDrawArrays(GL_TRIANGLE_STRIP, 0, quad.size());
  // With one buffer no swap pushes the frame out.
  if (!graphic::double_buffering)
    glFlush();
}
