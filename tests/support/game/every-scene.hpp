#pragma once

/// Builds each scene in turn, updates it once and draws it into the canvas. Needs a `Headless_game`.
void draw_every_scene();
