#pragma once
// What the debug scene and the console can show. None of it is saved.

namespace kvt {

inline bool debug_memory = false; ///< the entity pool's statistics
inline bool debug_hitboxes = false;
inline bool debug_grid = false;   ///< the collision resolver's structure
inline bool debug_input = false;  ///< the key states
inline bool debug_lives = false;  ///< each entity's hit points
inline bool debug_coords = false; ///< each entity's position
inline bool debug_objects = true; ///< entities are drawn
inline bool debug_level = true;   ///< the level is drawn

// The debug scene toggles these; nothing reads them.
inline bool debug_graphs = false;
inline bool debug_tick_lags = false;
inline bool debug_render_lags = false;

} // namespace kvt
