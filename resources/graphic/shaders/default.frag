#version 330 core

uniform sampler2D main_tex; // The canvas: red holds the palette index / 255.
uniform sampler1D pal_tex;  // The 256 colours of the palette.

in vec2 canvas_pos;
out vec4 colour;

void main() {
  // Fetching by a whole index leaves no room for rounding into a neighbouring colour.
  int index = int(texture(main_tex, canvas_pos).r * 255.0 + 0.5);
  colour = vec4(texelFetch(pal_tex, index, 0).rgb, 1.0);
}
