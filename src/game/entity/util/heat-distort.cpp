/*
 * Moves random squares of an already drawn image a short way, so that the air seems to shimmer.
 * `load` fills in the settings and winds up the timer, `update` runs it down, and `draw` works out
 * the current strength once and hands it to `shift_block` for each square. The squares are moved
 * one after another within the same image, so a later one can pick up pixels that an earlier one
 * has already shifted.
 */
#include "game/entity/util/heat-distort.hpp"

#include "core/graphic-settings.hpp"
#include "core/timing.hpp"
#include "engine/graphic/util/copy.hpp"
#include "engine/graphic/util/insert.hpp"
#include "game/entity/entity-loader.hpp"
#include "game/entity/util/phys.hpp"
#include "game/util/ranges.hpp"
#include "util/json-util.hpp"
#include "util/random.hpp"

namespace {

/// The settings as far as the passing time has worn them down.
struct Strength {
  real radius;
  real power;
  real block_size;
};

Strength current_strength(const Heat_distort& heat) {
  // With 3 of 4 seconds left, a radius of 40 becomes 30, or 10 when inverted. `update` leaves the
  // timer of an endless effect alone, so there nothing wears down.
  const real part_left = ratio<real>(heat.timer, heat.max_duration);
  Strength now{static_cast<real>(heat.radius), heat.power, static_cast<real>(heat.block_size)};
  if (heat.flags.decrease_radius)
    now.radius = std::trunc(now.radius * (heat.flags.invert_decrease_radius ? 1 - part_left : part_left));
  if (heat.flags.decrease_power)
    now.power *= part_left;
  if (heat.flags.decrease_block_size)
    now.block_size *= part_left;
  return now;
}

bool settings_allow_heat() {
  const Effect_mode mode = graphic::heat_distort_mode;
  // Automatic mode gives the effect up only while rendering lags.
  return mode != Effect_mode::off && !(mode == Effect_mode::automatic && graphic::render_lag);
}

Vec trunc_vec(Vec v) {
  return {std::trunc(v.x), std::trunc(v.y)};
}

void shift_block(Image& dst, Vec center, const Strength& now, const Heat_distort::Flags& flags) {
  const Vec outwards = deg_to_vec(rand_real_fast(360));
  // Without `random_radius` the squares sit on a ring around the centre instead of being strewn
  // inside it.
  const real distance = flags.random_radius ? rand_real_fast(now.radius) : now.radius;
  const auto widest = static_cast<real>(std::max(dst.width(), dst.height()));
  const real fixed_side = std::clamp(now.block_size, 0.f, widest);
  const int max_side = saturate_cast<int>(fixed_side);
  // The clamp keeps `max_side` from being negative, so the modulus is at least 1. A `max_side` of
  // 8 gives sides from 0 to 8, and a side of 0 draws nothing.
  const int side = flags.random_block_size ? static_cast<int>(rand_fast2_step() % (max_side + 1U)) : max_side;
  // A worn-down block keeps its fraction in the placing, so that it shrinks around its centre.
  const real placed_side = flags.random_block_size ? static_cast<real>(side) : fixed_side;
  const Vec corner = trunc_vec(center + outwards * distance - Vec(placed_side, placed_side) / 2);

  const Vec direction = deg_to_vec(rand_real_fast(360));
  const Vec to = corner + direction * (flags.random_power ? rand_real_fast(now.power) : now.power);

  // A block that lands off the image is not worth cutting, and its corner may not even fit an int.
  const auto reach = static_cast<real>(side);
  // A square of side 8 placed at x = -8 has its last column at -1, so the comparison is strict.
  const bool visible =
      to.x > -reach && to.y > -reach && to.x < static_cast<real>(dst.width()) && to.y < static_cast<real>(dst.height());
  if (side > 0 && visible)
    insert(dst, cut(dst, saturate_cast<std::int16_t>(corner.x), saturate_cast<std::int16_t>(corner.y), side, side), to);
}

} // namespace

Heat_distort Heat_distort::load(const json& node) {
  Heat_distort heat;
  // Both start equal, so a fresh effect has its full strength.
  heat.max_duration = heat.timer = json_value<real>(node, "max_duration", 0);
  heat.radius = json_value<std::int64_t>(node, "radius", 0);
  heat.block_size = json_value<std::int64_t>(node, "block_size", 0);
  heat.block_count = read_count(node, "block_count", 0);
  heat.power = json_value<real>(node, "power", 0);

  const json& flags = required_key(node, "flags");
  heat.flags = {
      .random_block_count = json_value(flags, "random_block_count", false),
      .random_radius = json_value(flags, "random_radius", false),
      .random_block_size = json_value(flags, "random_block_size", false),
      .random_power = json_value(flags, "random_power", false),
      .infinity_duration = json_value(flags, "infinity_duration", false),
      .decrease_radius = json_value(flags, "decrease_radius", false),
      .invert_decrease_radius = json_value(flags, "invert_decrease_radius", false),
      .decrease_power = json_value(flags, "decrease_power", false),
      .decrease_block_size = json_value(flags, "decrease_block_size", false),
      .repeat = json_value(flags, "repeat", false),
  };
  return heat;
}

void Heat_distort::update(Delta_time dt) {
  constexpr Delta_time stall = 10;
  // A step of this length or more is skipped whole, so a long pause does not use the effect up.
  if (flags.infinity_duration || dt >= stall)
    return;
  // The restart waits for the next update: a timer at -0.01 with a maximum of 2 and a step of 0.02
  // goes to 1.98. A draw in between shows nothing.
  if (timer <= 0 && flags.repeat)
    timer = max_duration;
  timer = static_cast<real>(timer - dt);
}

void Heat_distort::draw(Image& dst, Vec center) const {
  if (!(timer > 0 || flags.infinity_duration) || !settings_allow_heat())
    return;
  const Strength now = current_strength(*this);
  const auto most_blocks = static_cast<real>(block_count);
  // A random count keeps its fraction, and the loop rounds it up: 2.3 gives the squares 0, 1 and
  // 2.
  const double blocks = flags.random_block_count ? rand_real_fast(most_blocks) : most_blocks;
  for (std::int64_t i = 0; static_cast<double>(i) < blocks; ++i)
    shift_block(dst, trunc_vec(center), now, flags);
}
