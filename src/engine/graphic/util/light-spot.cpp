#include "engine/graphic/util/light-spot.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/graphic/util/blend-dispatch.hpp"
#include "engine/graphic/util/insert.hpp"
#include "engine/graphic/util/simd.hpp"
#include "util/math.hpp"
#include "util/random.hpp"
#include "util/veci.hpp"

namespace {

/// A spot fades out so steeply that it must reach this much farther than its light's radius to look that large.
constexpr real spot_scale = 2.3333333f;
constexpr real inv_spot_scale = 0.42857143f;

constexpr int cached_spots = 133;
constexpr int cached_radius_step = 3;
constexpr real max_row_dimming = 0.17f;

std::vector<Image> light_spot_cache;

/// The grey at `nearness` to a light, which is 1 at its centre and 0 at its rim.
Pal8 light_falloff(double nearness) {
  return grey_from_real(static_cast<float>(std::pow(nearness * nearness, 2.2)));
}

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

/// The lightest grey that outshines none of the pixels.
KVT_ALSO_FOR_AVX2 Pal8 darkest_of(std::span<const Pal8> pixels) {
  using Chunk = simd::Bytes16;
  constexpr Pal8 greys_per_red = pal8::grey_end / pal8::red_steps;
  if (pixels.size() < sizeof(Chunk))
    return pal8::black;
  Chunk darkest = ~Chunk{};
  for (std::size_t i = 0; i < pixels.size(); i += sizeof(Chunk)) {
    const auto colors = simd::load<Chunk>(&pixels[std::min(i, pixels.size() - sizeof(Chunk))]);
    const Chunk red_steps = colors - pal8::red_start;
    const Chunk greys = red_steps <= pal8::red_steps ? red_steps * greys_per_red : colors;
    darkest = greys < darkest ? greys : darkest;
  }
  Pal8 result = pal8::white;
  for (std::size_t i = 0; i < sizeof(Chunk); ++i)
    result = std::min<Pal8>(result, darkest[i]);
  return result;
}

/// How far from its centre a spot outshines a grey, in radii.
float outshining_reach(Pal8 grey) {
  static const auto reaches = [] {
    // Beyond the rim the falloff rises again, but stays below this even in the corners of the spot's square.
    constexpr int corner_grey = 16;
    constexpr double whole_square = 2;
    std::array<float, pal8::count> table{};
    for (int i = 0; i <= pal8::grey_end; ++i)
      table[i] = i < corner_grey ? whole_square : 1 - std::pow(static_cast<double>(i) / pal8::grey_end, 1 / 4.4);
    return table;
  }();
  return reaches[grey];
}

/// Blends in a square spot row by row. `get_row(x, y, count)` gives its pixels from (x, y) on. It is asked only for
/// what lands on `dst`, and with `blend_max` not for what the pixels there outshine anyway.
template <class Get_row>
void blend_spot(Image& dst, Vec pos, int side, float radius, blend_pf bf, Get_row get_row) {
  // Tested as floats, which turns away NaN and whatever would overflow an int.
  if (!(std::abs(pos.x) <= Image::max_side && std::abs(pos.y) <= Image::max_side))
    return;
  const Vec corner = floor_vec(pos);
  const Rect bound = get_insert_bound(dst.width(), dst.height(), corner, side, side);
  const Recti visible(bound.x, bound.y, bound.w, bound.h);
  if (visible.w < 1 || visible.h < 1)
    return;
  const Veci origin(corner);
  const bool only_lightens = bf == blend_max;
  const float center = radius - 0.5f;
  with_blend(bf, 0, [&](auto blend) {
    for (int y = visible.y; y < visible.y + visible.h; ++y) {
      const auto under = dst.row(origin.y + y).subspan(origin.x + visible.x, visible.w);
      const float reach = 1 + radius * outshining_reach(only_lightens ? darkest_of(under) : pal8::black);
      if (std::abs(center - static_cast<float>(y)) > reach)
        continue;
      const int left = std::max(visible.x, static_cast<int>(center - reach));
      const int count = std::min(visible.x + visible.w, static_cast<int>(center + reach) + 1) - left;
      if (count < 1)
        continue;
      const Pal8* greys = get_row(left, y, count);
      Pal8* pixels = &under[left - visible.x];
#pragma GCC unroll 4
      for (int x = 0; x < count; ++x)
        pixels[x] = blend(greys[x], pixels[x]);
    }
  });
}

} // namespace

void fill_ray(std::span<Pal8> greys, double steps_left, double length) {
  const Pal8* table = falloff_table().greys();
  for (Pal8& grey : greys) {
    const double nearness = steps_left-- / length;
    grey = table[Falloff_table::bucket_of(static_cast<float>(nearness))];
    if (grey == Falloff_table::unsure) [[unlikely]]
      grey = light_falloff(nearness);
  }
}

void build_light_spot_cache() {
  if (!light_spot_cache.empty())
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
  light_spot_cache = std::move(spots);
}

void draw_cached_spot(Image& dst, Vec center, real r, blend_pf bf) {
  build_light_spot_cache();
  const real radius = spot_scale * r;
  const int index = std::clamp(saturate_cast<int>(radius * (1.f / cached_radius_step)), 0, cached_spots - 1);
  const Image& spot = light_spot_cache[index];
  const real half = static_cast<real>(spot.width()) / 2;
  blend_spot(dst, center - Vec(half, half), spot.width(), half, bf, [&](int x, int y, int) { return &spot(x, y); });
}

void draw_exact_spot(Image& dst, Vec center, real r, blend_pf bf) {
  const real radius = spot_scale * r;
  const real inv_radius = inv_spot_scale / r;
  const int side = saturate_cast<int>(std::ceil(radius + radius));
  if (!Image::size_check(side, side))
    return;
  static std::vector<Pal8> dimmings;
  draw_row_dimmings(dimmings, side);

  const Spot_shape shape{radius - 0.5f, inv_radius};
  const auto exact = [inv_radius](double distance) { return light_falloff(1 - distance * inv_radius); };
  Pal8 row[Image::max_side];
  blend_spot(dst, center - Vec(radius, radius), side, radius, bf, [&](int x, int y, int count) {
    paint_row(std::span(row).first(count), shape, x, y, dimmings[y], exact);
    return &row[0];
  });
}
