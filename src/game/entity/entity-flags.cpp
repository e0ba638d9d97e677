#include "game/entity/entity-flags.hpp"

// A bit field has no pointer to member, so only the preprocessor can write a row from the name alone.
// clang-format off
#define FLAG(bit)                                                         \
  Entity_flag{#bit,                                                       \
              [](Entity_status& status, bool on) { status.bit = on; },    \
              [](Entity_status status) -> bool { return status.bit; }}
// clang-format on

constinit const std::array<Entity_flag, 37> g_entity_flags{
    FLAG(live),
    FLAG(collidable),
    FLAG(collided),
    FLAG(killme),
    FLAG(removeme),
    FLAG(kill_by_end_anim),
    FLAG(kill_by_end_frame),
    FLAG(kill_by_timeout),
    FLAG(is_bullet),
    FLAG(is_enemy),
    FLAG(is_player),
    FLAG(end_anim),
    FLAG(end_frame),
    FLAG(layer_up),
    FLAG(rnd_frame),
    FLAG(rnd_deg),
    FLAG(rnd_deg_evr_frame),
    FLAG(stop_anim),
    FLAG(ignore_player),
    FLAG(ignore_master),
    FLAG(out_of_screen),
    FLAG(ignore_bullet),
    FLAG(ignore_self_type),
    FLAG(ignore_bound),
    FLAG(fixed_deg),
    FLAG(return_back),
    FLAG(goto_prev_frame),
    FLAG(no_motion_interp),
    FLAG(ignore_scatter),
    FLAG(ignore_enemy),
    FLAG(disable_contour),
    FLAG(disable_heat_distort),
    FLAG(disable_light),
    FLAG(no_restart_anim),
    FLAG(disable_render),
    FLAG(no_sound),
    FLAG(disable_motion),
};
