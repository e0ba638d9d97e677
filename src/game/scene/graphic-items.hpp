#pragma once
// The rows of the graphics menus. Each call makes a new item; a change takes effect at once.

#include "game/menu/item/item.hpp"

namespace graphic_items {

// Rows that open a scene.
Shared<Menu_item> get_palette_item();
Shared<Menu_item> get_epge_item();
Shared<Menu_item> get_gamma_item();

// The window.
Shared<Menu_item> get_fullscreen_item();
Shared<Menu_item> get_resize_type_item();
Shared<Menu_item> get_show_fps_item();
Shared<Menu_item> get_draw_border_item();
Shared<Menu_item> get_mouse_cursour_item();
Shared<Menu_item> get_double_buffering_item();

// Frame pacing.
Shared<Menu_item> get_vsync_item();
Shared<Menu_item> get_frame_limit_item();
Shared<Menu_item> get_disable_frame_limit_item();
Shared<Menu_item> get_wait_frame_item();
Shared<Menu_item> get_cpu_safe_item();
Shared<Menu_item> get_auto_frame_skip_item();
Shared<Menu_item> get_frame_skip_item();

// The quality of the picture.
Shared<Menu_item> get_blink_particles_item();
Shared<Menu_item> get_blur_item();
Shared<Menu_item> get_motion_blur_item();
Shared<Menu_item> get_motion_blur_spacing_item();
Shared<Menu_item> get_light_quality_item();
Shared<Menu_item> get_heat_distort_mode_item();
Shared<Menu_item> get_motion_interp_item();

/// A striped palette over the whole window, with no limit on the frame rate.
Shared<Menu_item> get_epilepsy_item();
/// Restores the defaults, saves them and closes the scene. Full screen, the border and the mouse cursor stay.
Shared<Menu_item> get_reset_item();

} // namespace graphic_items
