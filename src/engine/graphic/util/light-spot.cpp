#include "engine/graphic/util/light-spot.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/graphic/util/insert.hpp"
#include "util/math.hpp"
#include "util/random.hpp"

namespace {

/// A spot fades out so steeply that it must reach this much farther than its light's radius to look that large.
constexpr real spot_scale = 2.3333333f;
constexpr real inv_spot_scale = 0.42857143f;

constexpr int cached_spots = 133;
constexpr int cached_radius_step = 3;
constexpr real max_row_dimming = 0.17f;

std::vector<Image> spot_cache;

/// `light_falloff` for the cached spots, which are computed in single precision throughout.
Pal8 single_precision_falloff(float nearness) {
  return grey_from_real(std::pow(nearness * nearness, 2.2f));
}

/// Spares nearly all calls of pow: nearness is cut into buckets so narrow that few of them hold a step between two
/// greys. Only those, marked `unsure`, are left to the formula.
class Falloff_table {
public:
  static constexpr int buckets = 1 << 15;
  static constexpr Pal8 unsure = pal8::red_start;

  Falloff_table() {
    // Well above what rounding can move a nearness by.
    constexpr double margin = 1e-6;
    for (int i = 0; i < buckets; ++i) {
      const Pal8 low = light_falloff(std::max(0.0, static_cast<double>(i) / buckets - margin));
      const Pal8 high = light_falloff((i + 1.0) / buckets + margin);
      m_greys[i] = low == high ? low : unsure;
    }
    m_greys[buckets] = unsure;
  }

  static int bucket_of(float nearness) {
    const float position = std::abs(nearness) * buckets;
    return static_cast<int>(position < buckets ? position : buckets);
  }

  const Pal8* greys() const { return m_greys.data(); }

private:
  std::array<Pal8, buckets + 1> m_greys;
};

const Falloff_table& falloff_table() {
  static const Falloff_table table;
  return table;
}

struct Spot_shape {
  float center; ///< on both axes, in pixels of the spot's square
  float inv_radius;

  float distance(int x, int y) const {
    const float dx = center - static_cast<float>(x);
    const float dy = center - static_cast<float>(y);
    return std::sqrt(dy * dy + dx * dx);
  }
};

/// Fills `row` with the pixels of the spot's row `y` from column `left` on. `exact(distance)` is the formula.
template <class Exact>
void paint_row(std::span<Pal8> row, Spot_shape shape, int left, int y, Pal8 dimming, Exact exact) {
  constexpr int chunk = 256;
  const Pal8* greys = falloff_table().greys();
  const Pal8* dimmed = table_row(table_sub_safe, dimming).data();
  const int width = static_cast<int>(row.size());

  // The square roots get a loop of their own, which the compiler can vectorise.
  for (int start = 0; start < width; start += chunk) {
    const int count = std::min(chunk, width - start);
    int buckets[chunk];
#pragma omp simd
    for (int i = 0; i < count; ++i)
      buckets[i] = Falloff_table::bucket_of(1 - shape.distance(left + start + i, y) * shape.inv_radius);
    for (int i = 0; i < count; ++i) {
      Pal8 grey = greys[buckets[i]];
      if (grey == Falloff_table::unsure) [[unlikely]]
        grey = exact(shape.distance(left + start + i, y));
      row[start + i] = dimmed[grey];
    }
  }
}

/// How much darker each row of a spot is.
void draw_row_dimmings(std::vector<Pal8>& dimmings, int rows) {
  dimmings.resize(rows);
  for (Pal8& dimming : dimmings)
    dimming = grey_from_real(rand_real_fast(max_row_dimming));
}

void paint_cached_spot(Image& spot, std::span<const Pal8> dimmings) {
  const auto radius = static_cast<float>(spot.width() / 2);
  const Spot_shape shape{radius - 0.5f, 1 / radius};
  const auto exact = [shape](float distance) { return single_precision_falloff(1 - distance * shape.inv_radius); };
  for (int y = 0; y < spot.height(); ++y)
    paint_row(spot.row(y), shape, 0, y, dimmings[y], exact);
}

} // namespace

Pal8 light_falloff(double nearness) {
  return grey_from_real(static_cast<float>(std::pow(nearness * nearness, 2.2)));
}

void build_light_spot_cache() {
  if (!spot_cache.empty())
    return;
  // The generator is not for several threads, so its numbers are drawn first.
  std::vector<Image> spots(cached_spots);
  std::vector<std::vector<Pal8>> dimmings(cached_spots);
  for (int i = 0; i < cached_spots; ++i) {
    const int side = 2 * cached_radius_step * (i + 1);
    spots[i].init(side, side);
    draw_row_dimmings(dimmings[i], side);
  }
#pragma omp parallel for schedule(dynamic, 1)
  for (int i = 0; i < cached_spots; ++i)
    paint_cached_spot(spots[i], dimmings[i]);
  spot_cache = std::move(spots);
}

void draw_cached_spot(Image& dst, Vec center, real r, blend_pf bf) {
  build_light_spot_cache();
  const real radius = spot_scale * r;
  const int index = std::clamp(saturate_cast<int>(radius * (1.f / cached_radius_step)), 0, cached_spots - 1);
  const Image& spot = spot_cache[index];
  insert(dst, spot, center - Vec(spot.width(), spot.height()) * 0.5f, bf);
}

void draw_exact_spot(Image& dst, Vec center, real r, blend_pf bf) {
  const real radius = spot_scale * r;
  const real inv_radius = inv_spot_scale / r;
  const int side = saturate_cast<int>(std::ceil(radius + radius));
  if (!Image::size_check(side, side))
    return;
  static std::vector<Pal8> dimmings;
  draw_row_dimmings(dimmings, side);

  // Only the part that lands on `dst` is computed.
  const Vec corner = floor_vec(center - Vec(radius, radius));
  const Rect bound = get_insert_bound(dst.width(), dst.height(), corner, side, side);
  const Recti visible(bound.x, bound.y, bound.w, bound.h);
  if (visible.w < 1 || visible.h < 1)
    return;
  static Image part;
  part.init(visible.w, visible.h);

  const Spot_shape shape{radius - 0.5f, inv_radius};
  const auto exact = [inv_radius](double distance) { return light_falloff(1 - distance * inv_radius); };
  for (int y = 0; y < visible.h; ++y)
    paint_row(part.row(y), shape, visible.x, visible.y + y, dimmings[visible.y + y], exact);
  insert(dst, part, corner + Vec(visible.x, visible.y), bf);
}
