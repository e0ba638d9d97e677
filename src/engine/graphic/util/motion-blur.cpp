#include <cmath>

#include "core/graphic-settings.hpp"
#include "core/timing.hpp"
#include "engine/graphic/util/insert.hpp"

namespace {

constexpr real longest_plain_move_squared = 100.00001f;
constexpr real least_spacing = 0.5f;

bool saves_work() {
  return graphic::motion_blur_mode == Effect_mode::automatic && graphic::render_lag;
}

bool leaves_trail(real distance_squared, unsigned phase) {
  if (graphic::motion_blur_mode == Effect_mode::off || (saves_work() && (graphic::frame_count + phase) % 2 == 1))
    return false;
  return distance_squared > longest_plain_move_squared && std::isfinite(distance_squared);
}

/// The pixels between two stamps, or 0 for a single stamp at the start of the trail.
real stamp_spacing() {
  real spacing = graphic::motion_blur_quality_mul;
  if (saves_work())
    spacing = std::max(graphic::max_motion_blur_quality_reduct, spacing);
  return spacing > 0 && std::isfinite(spacing) ? std::max(spacing, least_spacing) : 0;
}

/// The numbers of the stamps that can touch the image, judged by one axis.
struct Stamp_range {
  double first;
  double last;
};

Stamp_range stamps_on_axis(double start, double step, int sprite_side, int image_side) {
  const double enters = (-sprite_side - start) / step;
  const double leaves = (image_side - start) / step;
  return {std::floor(std::min(enters, leaves)), std::ceil(std::max(enters, leaves))};
}

/// Stamps from `from` along `path`. The work is bounded by the image's size, however long the path is.
void draw_trail(Image& dst, const Sprite& src, Vec from, Vec path, blend_pf bf, int optional) {
  const real spacing = stamp_spacing();
  if (spacing == 0)
    return insert(dst, src, from, bf, optional);

  const real distance = length(path);
  const Vec direction = path / distance;
  const Stamp_range visible = std::abs(path.x) >= std::abs(path.y)
                                  ? stamps_on_axis(from.x, direction.x * spacing, src.width(), dst.width())
                                  : stamps_on_axis(from.y, direction.y * spacing, src.height(), dst.height());
  const double first = std::max(visible.first, 0.0);
  const double last = std::min<double>(visible.last, std::floor(distance / spacing));
  for (int i = 0; i <= last - first; ++i)
    insert(dst, src, from + direction * (static_cast<real>(first + i) * spacing), bf, optional);
}

} // namespace

void insert_motion_blur(Image& dst, const Sprite& src, Vec from, Vec to, blend_pf bf, int optional) {
  from = floor_vec(from);
  to = floor_vec(to);
  const Vec path = to - from;
  if (leaves_trail(dot(path, path), static_cast<unsigned>(optional)))
    draw_trail(dst, src, from, path, bf, optional);
  insert(dst, src, to, bf, optional);
}
