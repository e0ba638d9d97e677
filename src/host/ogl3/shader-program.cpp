/*
 * Loads two shaders from the resources, compiles and links them, and connects the program to the
 * fixed attribute and texture units. Compile and link errors go to the log, and only a linked
 * program is selected.
 */
#include "host/ogl3/shader-program.hpp"

#include <GL/glew.h>

#include "core/resources.hpp"
#include "util/log.hpp"

namespace {

/// Logs what the driver says about a shader or a program, whose queries differ in name only.
bool check_status(GLuint object, GLenum status_name, Str_view title, PFNGLGETSHADERIVPROC get_value,
                  PFNGLGETSHADERINFOLOGPROC get_info) {
  GLint status = GL_FALSE;
  GLint length = 0;
  get_value(object, status_name, &status);
  get_value(object, GL_INFO_LOG_LENGTH, &length);
  // The reported length includes the closing zero, the length written back does not: 12 shrinks to
  // 11 below.
  Str info(length, '\0');
  get_info(object, length, &length, info.data());
  info.resize(length);

  if (!info.empty())
    log_debug("{} info: {}", title, info);
  if (status != GL_TRUE)
    log_error("{} failed: {}", title, info);
  return status == GL_TRUE;
}

GLuint compile_shader(GLenum type, const Str& path, Str_view title) {
  const File file = load_res(path);
  const Str source(file.data.begin(), file.data.end());
  // No lengths are passed, so OpenGL reads up to a closing zero, which the string provides and the
  // raw file need not.
  const char* text = source.c_str();

  const GLuint shader = glCreateShader(type);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  check_status(shader, GL_COMPILE_STATUS, title, glGetShaderiv, glGetShaderInfoLog);
  // A shader that failed is returned as well; linking then fails and stops the program from being
  // selected.
  return shader;
}

} // namespace

void compile_program() {
  const GLuint program = glCreateProgram();
  glAttachShader(program, compile_shader(GL_VERTEX_SHADER, "graphic/shaders/default.vert", "Vertex shader"));
  glAttachShader(program, compile_shader(GL_FRAGMENT_SHADER, "graphic/shaders/default.frag", "Fragment shader"));
  // Takes effect at the next link, so it must come first.
  glBindAttribLocation(program, corner_attribute, "pos");
  glLinkProgram(program);
  if (check_status(program, GL_LINK_STATUS, "Shader program", glGetProgramiv, glGetProgramInfoLog)) {
    glUseProgram(program);
    // Sets the program in use, hence after its selection. A sampler takes the plain unit number,
    // not GL_TEXTURE0 plus it.
    glUniform1i(glGetUniformLocation(program, "main_tex"), canvas_texture_unit);
    glUniform1i(glGetUniformLocation(program, "pal_tex"), palette_texture_unit);
  }
}
