#pragma once
// The game advances in fixed update steps (namespace kvt) and draws frames at its own rate (namespace graphic).
// These are the rates, the pacing switches and what the main loop measures.

#include "util/types.hpp"

namespace kvt {

inline int target_ups = 240;                      ///< update steps a second; change it with `set_target_ups`
inline Delta_time target_update_time = 1.0 / 240; ///< the length of one step

inline Seconds update_lag = 0;        ///< time not yet consumed by update steps
inline Seconds real_dt = 0;           ///< the last pass of the main loop
inline Seconds safe_dt = 0;           ///< the same, clamped so that a stall brings no burst of steps
inline double cur_ups = 0;            ///< steps a second, as measured
inline Seconds update_start_time = 0; ///< the clock at the start of the current step
inline Seconds last_update_time = 0;  ///< the clock at the end of the last step
inline Seconds tick_time = 0;         ///< how long the last step took
inline std::uint32_t tick_count = 0;  ///< steps so far

inline bool fast_forward = false; ///< the game scene has traded picture quality for speed
inline bool step_by_step = false; ///< steps run only while a key is held

/// Sets the update rate and the step's length together; needs ups > 0.
void set_target_ups(int ups);

} // namespace kvt

namespace graphic {

inline bool vsync = false;                   ///< change it with `set_vsync`
inline int target_fps = 360;                 ///< the frame limit; change it with `set_target_fps`
inline Seconds frame_time = 1.0 / 360;       ///< the frame interval of that limit
inline int monitor_rate = 60;                ///< in hertz; 60 until a monitor tells another
inline int reported_monitor_rate = 0;        ///< what the monitor tells; 0 before the window and where it tells none
inline Seconds vsync_frame_time = 1.0 / 360; ///< the monitor's interval, once the window exists
inline Seconds lag_frame_time = 1.0 / 54;    ///< a frame this slow sets `render_lag`

inline bool wait_frame = true;           ///< each drawn frame advances the game by one interval; off while lagging
inline bool wait_frame_bak = true;       ///< the player's choice of `wait_frame`
inline bool disable_frame_limit = false; ///< draw on every pass
inline bool cpu_safe = false;            ///< sleep between frames
inline bool drawable = true;             ///< frames are drawn at all
inline std::uint32_t frame_skip = 3;     ///< frames dropped between two drawn ones, where skipping applies
inline bool auto_frame_skip = true;      ///< skipping applies only while rendering lags

inline bool render_lag = false;           ///< the machine cannot keep up, so drawing lowers its quality
inline Seconds autoopt_timeout_max = 2.5; ///< how long `render_lag` lasts after the last slow frame
inline Seconds autoopt_timer = 0;         ///< how much of that is left

inline double effect_timer = 0;         ///< loops through [0, 1) once a second
inline double cur_fps = 0;              ///< frames a second, as measured
inline std::uint32_t frame_count = 0;   ///< due frames so far, drawn or skipped
inline bool skip_cur_frame = false;     ///< the last due frame was skipped
inline Seconds last_frame_interval = 0; ///< between the last two due frames
inline double lerp_alpha = 0;           ///< how far into the current step this frame lies, in [0, 1)
inline Seconds soft_draw_time = 0;      ///< how long the last frame took to draw

/// Turning it on also sets the frame limit to the monitor's rate. When the host cannot switch it, that is logged,
/// and the setting and the frame limit are set all the same.
void set_vsync(bool enable);

/// Any limit but the monitor's rate turns vsync off, and one below 30 turns frame pacing off.
/// A limit of 0 or less means twice the rate that the monitor reports, and at least 90.
void set_target_fps(int fps);

/// Vsync is a limit too, so lifting the limit turns it off.
void set_disable_frame_limit(bool disable);

/// Sets `wait_frame` as the player's choice.
void set_wait_frame(bool enable);

} // namespace graphic
