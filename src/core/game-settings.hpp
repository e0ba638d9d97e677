#pragma once
// The switches that steer the game's flow. Those outside the namespace are named after their settings keys.

#include "util/platform.hpp"
#include "util/types.hpp"

enum class Difficulty : std::uint8_t { easy, normal, hardcore };

inline constexpr const char* default_hud_name = "asci";

inline bool first_start = false;
inline bool enable_replay = true;
inline bool need_tutorial = true;        ///< the difficulty menu offers the tutorial first
inline bool empty_level_first = false;   ///< kept in the settings; start-up clears it
inline bool rnd_pal_after_death = false; ///< each death picks a random palette
inline bool collider_autoopt = true;     ///< pick the collision resolver by measured time
inline bool autoswith_bgp = true;        ///< the main menu changes its pattern by itself
inline Str menu_bgp;                     ///< the main menu's pattern
inline Str hud_name = default_hud_name;
inline Priority priority = Priority::normal;

namespace kvt {

inline utf32 nickname;
inline Difficulty difficulty = Difficulty::normal;
inline std::int64_t points = 0;
inline bool static_camera = true;
inline bool replay_read_mode = false; ///< the keys come from a replay

inline Str window_title;                ///< from the command line; with none the host picks one
inline utf32 pending_warning;           ///< the next update step shows it in a message box
inline bool sound_device_error = false; ///< sound fell back to silence, and the player has not been told yet

} // namespace kvt
