#pragma once
// The services of the host, so that nothing else depends on its classes.
// Each is empty until the host installs it; all are called on the main thread.

#include <functional>

#include "core/graphic-settings.hpp"
#include "core/keys.hpp"

namespace kvt {

inline std::function<void()> soft_exit;       ///< ends the main loop after the current pass
inline std::function<void()> make_screenshot; ///< saves the canvas as the last frame left it
inline std::function<Seconds()> get_time;     ///< the host's clock

inline std::function<void(bool)> set_fullscreen;
inline std::function<void(bool)> set_vsync;            ///< only for `graphic::set_vsync`
inline std::function<void(bool)> set_double_buffering; ///< makes the window anew
inline std::function<void(Resize_mode)> set_resize_mode;
inline std::function<void(bool)> set_mouse_cursor_mode;
inline std::function<void(double)> set_gamma;
inline std::function<void(const Str&)> load_palette; ///< an empty path means the default palette

inline std::function<void(keycode)> start_rebind;    ///< binds the next physical key that is pressed
inline std::function<void(keycode, int)> rebind_key; ///< binds a scan code
inline std::function<void()> reset_keymapper;        ///< restores the default bindings

} // namespace kvt
