#include "game/bgp/legacy/distance-fields.hpp"

#include "engine/graphic/util/simd.hpp"
#include "util/vec.hpp"

namespace {

/// Bands are counted in squared distance, so all rings have one area. The outer quarter of each is the ring.
inline int on_ring(Vec offset) {
  constexpr double bands_per_square_pixel = 0.001;
  constexpr real ring_start = 0.75f;
  const auto bands = static_cast<real>(dot(offset, offset) * bands_per_square_pixel);
  return bands - static_cast<real>(static_cast<int>(bands)) >= ring_start;
}

KVT_ALSO_FOR_AVX2 void draw_ring_row(Pal8* row, int width, int y, Vec first, Vec second, int rings_needed) {
  for (int x = 0; x < width; ++x) {
    const int rings = on_ring(Vec(x, y) - first) + on_ring(Vec(x, y) - second);
    row[x] = rings >= rings_needed ? pal8::red_end : pal8::red_start;
  }
}

/// A pixel is bright where it lies on a ring of at least `rings_needed` of the two systems.
void draw_ring_systems(Image& dst, int frame, int rings_needed) {
  constexpr double radians_per_frame = 0.006;
  constexpr Vec hub{200, 100};
  const auto angle = static_cast<real>(frame * radians_per_frame);
  const auto on_orbit = [&](Vec radii) { return hub - Vec(radii.x * std::cos(angle), radii.y * std::sin(angle)); };
  const Vec first = on_orbit({18, 48});
  const Vec second = on_orbit({20, 50});
  for (int y = 0; y < dst.height(); ++y)
    draw_ring_row(&dst(0, y), dst.width(), y, first, second, rings_needed);
}

struct Ball {
  Vec offset; ///< from the middle, in canvas sides
  real weight;
};

constexpr std::array ball_phases{12.795197f, 13.692795f, 14.590393f, 15.487991f, 16.38559f, 17.283188f};
constexpr std::array ball_weights{0.005f, 0.01f, 0.015f, 0.02f, 0.025f, 0.03f};
using Balls = std::array<Ball, ball_phases.size()>;

Balls place_balls(int frame) {
  constexpr real radians_per_frame = 0.0015f;
  constexpr real reach = 0.4f;
  const real angle = real(frame) * radians_per_frame;
  Balls balls;
  for (std::size_t i = 0; i < balls.size(); ++i)
    balls[i] = {.offset = Vec(std::cos(angle * ball_phases[i]), std::sin(ball_phases[i] - angle)) * reach,
                .weight = ball_weights[i] * std::sin(real(i + 1) * angle)};
  return balls;
}

/// From 0.5 at the first row or column down to nearly -0.5 at the last.
real from_middle(int position, int side) {
  return 0.5f - real(position) / real(side);
}

KVT_ALSO_FOR_AVX2 void draw_ball_row(Pal8* row, int width, real y, Balls balls) {
  for (int x = 0; x < width; ++x) {
    const Vec point(from_middle(x, width), y);
    real glow = 0;
    for (const Ball& ball : balls)
      glow += ball.weight * (1 / length(point + ball.offset));
    row[x] = grey_from_real(glow);
  }
}

} // namespace

void bgp_red_circles_1(Image& dst, int frame) {
  draw_ring_systems(dst, frame, 2);
}

void bgp_red_circles_2(Image& dst, int frame) {
  draw_ring_systems(dst, frame, 1);
}

void bgp_glsl_spheres(Image& dst, int frame) {
  const Balls balls = place_balls(frame);
  for (int y = 0; y < dst.height(); ++y)
    draw_ball_row(&dst(0, y), dst.width(), from_middle(y, dst.height()), balls);
}
