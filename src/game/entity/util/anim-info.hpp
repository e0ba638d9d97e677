#pragma once

#include "engine/graphic/util/blend.hpp"
#include "util/json-fwd.hpp"
#include "util/types.hpp"

class Anim;
class Entity;

/// The "animation" object of an entity kind.
struct Anim_info {
  const Anim* anim{};
  const Anim* contour{};
  blend_pf blend_f = &blend_past;
  blend_pf contour_bf = &blend_past;
  real default_deg{};
  bool layer_up = false;
  bool fixed_deg = false;
  bool return_back = false;
  bool rand_cur_frame = false;
  std::vector<real> anim_speed_scale; ///< the bounds of a random playing speed
  bool ignore_scatter = false;
  bool disable_motion = false;

  /// Reads an "animation" object. An unknown name means no animation, but with a contour it is a `kvt::Error`.
  void load(const json& node);

  /// Reads the "animation" of an entry, if it has one.
  void load_from_entry(const json& entry);

  /// Dresses a new entity. The five status flags are cleared as well as set.
  void accept(Entity& entity) const;
};

/// The outline of a registered animation, registered as `name` + ".light_mask". It is made once, as kinds may share it.
/// Throws `kvt::Error` when there is no such animation.
const Anim* light_mask_of(const Str& name);
