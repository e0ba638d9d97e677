#pragma once

/// The texture units that the shaders sample.
inline constexpr int canvas_texture_unit = 0;
inline constexpr int palette_texture_unit = 1;
/// The vertex attribute that takes a corner of the quad.
inline constexpr unsigned corner_attribute = 0;

/// Builds and selects, in the current context, the program that turns palette indices into colours.
/// A shader that does not compile or link is reported on the error stream; a missing file throws `kvt::Error`.
void compile_program();
