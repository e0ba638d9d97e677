/*
 * Draws a light as a spot, as star rays or as a fill of the whole image. `Light::draw` turns
 * timer, duration and flags into a radius for this frame, and that radius and the quality setting
 * choose the pieces. The pieces can also be called on their own, so they repeat some of the checks
 * made by `draw`. Rays are computed once as a strip of greys, which is then blended along four
 * directions with the parts outside the image clipped away.
 */
#include "engine/graphic/util/light.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/graphic-settings.hpp"
#include "core/timing.hpp"
#include "engine/graphic/util/blend-dispatch.hpp"
#include "engine/graphic/util/pixel-ops.hpp"
#include "util/random.hpp"
#include "util/veci.hpp"

namespace {

constexpr real whole_image_radius = 400;
/// Just below 3.5, so that a whole product is not rounded up by one more step.
constexpr double ray_length_scale = 3.4999998807907104;
// `draw_star` needs up to 2 * reach + 1 greys, so its buffer suffices as long as no side exceeds
// `Image::max_side`.
constexpr int max_ray_steps = 2 * Image::max_side + 1;

using Ray_steps = std::array<Veci, 4>;
constexpr Ray_steps cross_steps{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
constexpr Ray_steps diagonal_steps{{{-1, -1}, {1, -1}, {-1, 1}, {1, 1}}};

/// While rendering lags, the costly pieces are drawn on every second frame only.
bool skips_this_frame() {
  return graphic::render_lag && graphic::frame_count % 2 == 0;
}

bool is_out(const Light& light) {
  return light.timer <= 0 && !light.flags.constant;
}

/// How much of its life the light has left.
real life_left(const Light& light) {
  // The ratio is not clamped: a constant light with a duration, whose timer has reached 0, gets 0
  // here and not 1.
  if (light.duration != 0)
    return light.timer / light.duration;
  return light.flags.constant ? 1 : 0;
}

real effective_radius(const Light& light) {
  const real scale = life_left(light);
  // With radius 100 and 15 of 60 ticks left, `grow` gives 25, and `grow` with `shrink` gives 75.
  // `shrink` alone changes nothing, and `flicker` with plain `grow` applies the scale twice.
  auto r = static_cast<real>(light.radius);
  if (light.flags.flicker)
    r = r * scale * rand_real_fast(1);
  if (light.flags.grow)
    r = light.flags.shrink ? static_cast<real>(r * (1.0 - scale)) : r * scale;
  return r;
}

/// Narrows the steps [first, last) to those at which `start + step * n` lies in 0..side-1.
void clip_steps(std::int64_t& first, std::int64_t& last, std::int64_t start, int step, int side) {
  if (step == 0) {
    // An axis without movement keeps the whole range or, with `last` at 0, empties it.
    last = start >= 0 && start < side ? last : 0;
    return;
  }
  // Holds for steps of 1 and -1 only. With side 100, start 120 and step -1, entry is 21, which is
  // position 99, and the range ends before 121, so that step 120 at position 0 is the last.
  const std::int64_t entry = step > 0 ? -start : start - side + 1;
  first = std::max(first, entry);
  last = std::min(last, entry + side);
}

template <class Blend>
void draw_ray(Image& dst, Veci start, Veci step, std::span<const Pal8> greys, Blend blend) {
  std::int64_t first = 0;
  std::int64_t last = std::ssize(greys);
  clip_steps(first, last, start.x, step.x, dst.width());
  clip_steps(first, last, start.y, step.y, dst.height());
  Pal8* pixels = dst.data();
  // The start may lie far outside the image, so the offset is computed in 64 bits and only the
  // clipped steps are turned into accesses.
  const std::int64_t origin = start.x + std::int64_t{start.y} * dst.width();
  const std::int64_t stride = step.x + step.y * dst.width();
  for (std::int64_t n = first; n < last; ++n)
    pixels[origin + n * stride] = blend(greys[n], pixels[origin + n * stride]);
}

void draw_star(Image& dst, Vec center, double length, const Ray_steps& steps, blend_pf bf, int intensity) {
  // A ray can be on the image only while its step is within the image's size of the centre's distance.
  const double distance = std::max(std::abs(center.x), std::abs(center.y));
  const double reach = std::max(dst.width(), dst.height());
  // For a centre at (5000, 100) and an image of 640 x 480, reach is 640: the first 4360 steps
  // cannot touch the image, and at most 1281 after them can.
  const double first = std::max(0.0, distance - reach);
  const int count = saturate_cast<int>(std::min(length - first, 2 * reach + 1));
  if (count < 1)
    return;

  thread_local std::vector<Pal8> greys(max_ray_steps);
  // The fade continues from the skipped steps: `length - first` steps remain of the full `length`.
  fill_ray(std::span(greys).first(count), length - first, length);
  with_blend(bf, intensity, [&](auto blend) {
    for (const Veci step : steps)
      draw_ray(dst, {center.x + step.x * first, center.y + step.y * first}, step, std::span(greys).first(count), blend);
  });
}

} // namespace

void Light::draw(Image& dst, Vec pos) const {
  if (is_out(*this))
    return;
  const real r = effective_radius(*this);
  // Written as a negation so that NaN is turned away as well.
  if (!(r > 0))
    return;

  if (graphic::light_quality == Light_quality::low) {
    draw_rays(dst, pos, r);
  } else if (r >= whole_image_radius) {
    draw_full(dst);
  } else {
    if (!flags.no_spot)
      draw_spot(dst, pos, r);
    draw_rays(dst, pos, r);
  }
}

void Light::draw_full(Image& dst) const {
  if (graphic::light_quality == Light_quality::medium) {
    if (!skips_this_frame())
      dst.fill(pal8::white);
    return;
  }
  // Every pixel is blended with the same grey, so the blend runs once per colour to make a map,
  // not once per pixel.
  const Pal8 brightness = grey_from_real(life_left(*this));
  if (brightness == pal8::white && spot_blend == blend_max)
    dst.fill(pal8::white);
  else
    apply_color_map(dst, make_color_map([&](Pal8 p) { return spot_blend(brightness, p, 0); }));
}

void Light::draw_spot(Image& dst, Vec pos, real r) const {
  if (!(r > 0))
    return;
  if (graphic::light_quality == Light_quality::high)
    draw_exact_spot(dst, pos, r, spot_blend);
  else if (!skips_this_frame())
    draw_cached_spot(dst, pos, r, spot_blend);
}

void Light::draw_rays(Image& dst, Vec pos, real r) const {
  if (is_out(*this) || !is_finite(pos) || (graphic::light_quality == Light_quality::low && skips_this_frame()))
    return;
  const int intensity = saturate_cast<int>(life_left(*this) * 255);
  // A radius of 10 gives cross rays of 35 steps and, after halving and rounding up, diagonal rays
  // of 18.
  const double length = std::ceil(r * ray_length_scale);
  if (flags.cross_rays)
    draw_star(dst, floor_vec(pos), length, cross_steps, ray_blend, intensity);
  if (flags.diagonal_rays)
    draw_star(dst, floor_vec(pos), std::ceil(length * 0.5), diagonal_steps, ray_blend, intensity);
}
