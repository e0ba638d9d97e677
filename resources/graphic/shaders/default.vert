#version 330 core

// xy is the corner in clip space, zw its place on the canvas.
in vec4 pos;
out vec2 canvas_pos;

void main() {
  canvas_pos = pos.zw;
  gl_Position = vec4(pos.xy, 0.0, 1.0);
}
