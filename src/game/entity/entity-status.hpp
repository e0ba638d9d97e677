#pragma once

/// The 40 switches of an entity. The console reaches most of them by name (`g_entity_flags`).
struct Entity_status {
  bool live : 1 = false;              ///< is updated, drawn and can be hit
  bool collidable : 1 = false;        ///< takes part in collisions; does not prove that it is a `Collidable`
  bool collided : 1 = false;          ///< touches something in this step
  bool killme : 1 = false;            ///< asks the manager for `on_kill`
  bool removeme : 1 = false;          ///< asks the manager for `on_remove`
  bool removed : 1 = false;           ///< has had its `on_remove`
  bool kill_by_end_anim : 1 = false;  ///< dies once `end_anim` is set
  bool kill_by_end_frame : 1 = false; ///< dies once `end_frame` is set

  bool kill_by_timeout : 1 = false;      ///< a particle dies when its lifetime has run out
  bool remove_out_of_screen : 1 = false; ///< is removed as soon as `out_of_screen` is set
  bool is_bullet : 1 = false;
  bool is_enemy : 1 = false;
  bool is_player : 1 = false;
  bool end_anim : 1 = false;  ///< the animation has reached its end at least once
  bool end_frame : 1 = false; ///< a frame has run out at least once
  bool layer_up : 1 = false;  ///< is drawn in the upper layer

  bool rnd_frame : 1 = false;         ///< frames follow each other at random
  bool rnd_deg : 1 = false;           ///< the sprite is turned by an angle that depends on the uid
  bool rnd_deg_evr_frame : 1 = false; ///< the sprite is turned at random in every draw
  bool stop_anim : 1 = false;
  bool ignore_player : 1 = false; ///< passes through the class `Player`
  bool ignore_master : 1 = false;
  bool ignore_bullet : 1 = false;
  bool ignore_self_type : 1 = false; ///< passes through entities of its class, whatever their kind

  bool ignore_bound : 1 = false;   ///< is not removed for leaving the play area
  bool no_damage : 1 = false;      ///< loses no hit points and does not die for lack of them
  bool ignore_scatter : 1 = false; ///< is not moved by shock waves and magnets
  bool ignore_enemy : 1 = false;
  bool fixed_deg : 1 = false;       ///< the sprite does not turn with the direction of motion
  bool return_back : 1 = false;     ///< at its end the animation runs backwards
  bool goto_prev_frame : 1 = false; ///< the animation is running backwards
  bool disable_contour : 1 = false;

  bool disable_heat_distort : 1 = false;
  bool disable_light : 1 = false;
  bool disable_render : 1 = false; ///< nothing but the debug texts is drawn
  bool disable_motion : 1 = false;
  bool no_motion_interp : 1 = false; ///< is drawn where it is, not between two steps
  bool no_restart_anim : 1 = false;  ///< the animation holds its last frame
  bool no_sound : 1 = false;
  bool out_of_screen : 1 = false; ///< set anew by every update

  bool operator==(const Entity_status&) const = default;
};
