/*
 * Shows the heights of a wave field as shades of grey. Each pattern keeps a static field between
 * draws, and `prepare` fits it to the canvas before anything strikes it or reads it. Strikes come
 * before the step, and the heights are turned into grey last.
 */
#include "game/bgp/legacy/ripples.hpp"

#include "engine/graphic/util/noise.hpp"
#include "game/bgp/legacy/wave-field.hpp"
#include "util/random.hpp"

namespace {

void prepare(bgp::Wave_field& field, const Image& dst, int frame) {
  constexpr int frames_between_calms = 1200;
  field.resize(dst.width(), dst.height());
  if (frame % frames_between_calms == 0)
    field.calm();
}

/// From -`reach` up to `reach`.
real random_height(real reach) {
  // For a reach of 1.75, a value from 0 to 3.5 is moved down by 1.75.
  return rand_real_fast(2 * reach) - reach;
}

/// A rod may start above or left of the canvas, so that those edges are struck as often as the others.
void strike_rod(bgp::Wave_field& field, const Image& area) {
  constexpr int max_length = 300;
  constexpr real max_height = 1.75f;
  const bool upright = rand_fast(1) != 0;
  const unsigned length = rand_fast(max_length);
  const real y = rand_real_fast(real(area.height() + max_length)) - max_length;
  const real x = rand_real_fast(real(area.width() + max_length)) - max_length;
  const real height = random_height(max_height);
  // The whole rod shares one height. Its points run right or down from the start, so some may lie
  // outside the canvas when they reach `strike`.
  for (unsigned i = 0; i < length; ++i)
    field.strike(static_cast<int>(upright ? x : x + real(i)), static_cast<int>(upright ? y + real(i) : y), height);
}

} // namespace

void bgp_line_waves(Image& dst, int frame) {
  constexpr float stiffness = 2;
  constexpr int frames_between_strikes = 30;
  constexpr int rods_per_strike = 5;

  static bgp::Wave_field field(stiffness);
  prepare(field, dst, frame);
  if (frame % frames_between_strikes == 0)
    for (int i = 0; i < rods_per_strike; ++i)
      strike_rod(field, dst);
  field.step();
  noise_to_grey(dst, field.heights());
}

void bgp_rain_waves(Image& dst, int frame) {
  constexpr float stiffness = 0.6f;
  constexpr real max_drop = 7.5f;

  static bgp::Wave_field field(stiffness);
  prepare(field, dst, frame);
  const real drop = random_height(max_drop);
  // The index is drawn from the canvas size, which fits the heights because `prepare` has just
  // resized the field to match.
  field.heights()[rand_fast(dst.size() - 1)] += drop;
  // Drops fall on every draw, but the water moves on even frames alone, so two drops may land
  // between steps.
  if (frame % 2 == 0)
    field.step();
  noise_to_grey(dst, field.heights());
}
