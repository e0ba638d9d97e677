#pragma once

/// Draws one frame into `graphic::canvas`: the top scene, the overlay, the border, tasks, messages and
/// post-effects. It also notices when frames come too slowly, and then sets `graphic::render_lag`.
void draw_game();
