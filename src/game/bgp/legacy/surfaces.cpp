/*
 * Draws square height grids as shaded wireframes, seen obliquely. Each pattern supplies heights, a
 * view and a shade to `draw_wireframe`, which turns, projects and colours the corners and then
 * joins them with lines. The random grids and the pool are static and outlive a draw; the turn and
 * the scale are worked out afresh from the frame number. `draw_wireframe` blackens the canvas
 * first, so haze and flashes must follow it.
 */
#include "game/bgp/legacy/surfaces.hpp"

#include "engine/graphic/util/insert.hpp"
#include "engine/graphic/util/light.hpp"
#include "engine/graphic/util/primitives.hpp"
#include "game/bgp/legacy/projection.hpp"
#include "game/bgp/legacy/wave-field.hpp"
#include "util/random.hpp"

namespace {

constexpr int land_side = 30;
constexpr int pool_side = 60;
constexpr real max_hill_height = 0.04f;
constexpr double land_fading = 0.75;
constexpr double usual_scale = 550;

/// Row by row; a row runs along x.
using Height_grid = std::array<real, land_side * land_side>;

Height_grid random_heights(real max) {
  Height_grid heights;
  for (real& height : heights)
    height = rand_real_fast(max);
  return heights;
}

/// A grid spans -0.5 to 0.5 on both level axes.
Vec3 grid_point(double column, real height, double row, int side) {
  // Column 0 of 30 lands at -0.5 and column 29 at about 0.467, one cell short of 0.5. Column and
  // row are fractional so that a drop can lie between corners.
  return {real((column - side * 0.5) / side), height, real((row - side * 0.5) / side)};
}

/// Draws a square grid as triangles on black. `view` takes a corner to where it is seen, and `shade` gives the
/// colour of the triangle that starts there.
template <class View, class Shade>
void draw_wireframe(Image& dst, std::span<const real> heights, int side, double scale, View view, Shade shade) {
  struct Corner {
    Vec pos;
    Pal8 color;
  };
  // Up to six lines end at a corner, so each is viewed, projected and shaded once beforehand.
  std::vector<Corner> corners;
  corners.reserve(heights.size());
  for (int row = 0; row < side; ++row)
    for (int column = 0; column < side; ++column) {
      // `heights` must hold at least `side` * `side` values, row after row.
      const Vec3 seen = view(grid_point(column, heights[column + row * side], row, side));
      corners.push_back({bgp::project(seen, scale, dst), shade(seen)});
    }

  dst.fill(pal8::black);
  // Stops one short, since a cell reaches to the next row and column. No line runs along the last
  // row or down the last column.
  for (int row = 0; row + 1 < side; ++row)
    for (int column = 0; column + 1 < side; ++column) {
      const int i = column + row * side;
      const Pal8 color = corners[i].color;
      // `blend_max` keeps the lighter pixel where lines cross, so the order of the cells does not
      // show.
      draw_line(dst, corners[i].pos, corners[i + 1].pos, color, blend_max);
      draw_line(dst, corners[i].pos, corners[i + side].pos, color, blend_max);
      draw_line(dst, corners[i + side].pos, corners[i + 1].pos, color, blend_max);
    }
}

/// Rounds down to steps of 0.016.
Vec3 snap_ps1(Vec3 p) {
  // Clearing the low four bits leaves a multiple of 16 thousandths, also below zero: 0.055 becomes
  // 0.048 and -0.055 becomes -0.064.
  const auto snap = [](real v) { return real(static_cast<int>(1000 * v) & ~15) * 0.001f; };
  return {snap(p.x), snap(p.y), snap(p.z)};
}

// Falls from 1 at a depth of -0.5 through 0.5 in the middle to 0 at a depth of 0.5.
Pal8 water_shade(Vec3 p) {
  return grey_from_real(bgp::depth_lightness(p, 1));
}

/// A faint glow that grows towards the right.
void add_haze(Image& dst) {
  constexpr real max_lightness = 0.1f;
  // A single row is enough, as the glow does not change with y; it is laid over each row of the
  // canvas.
  Image haze(dst.width(), 1);
  for (int x = 0; x < dst.width(); ++x)
    haze[x] = grey_from_real(max_lightness * real(x) / real(dst.width()));
  for (int y = 0; y < dst.height(); ++y)
    insert(dst, haze, {0, y}, blend_diff);
}

/// Returns where the drop fell.
Vec3 let_drop_fall(bgp::Wave_field& pool) {
  constexpr real dent = 0.2f;
  const real row = rand_real_fast(pool_side);
  const real column = rand_real_fast(pool_side);
  // The pool is struck at a whole cell, while the returned point keeps the fractions and lies at
  // height 0, whatever the water does there.
  pool.strike(static_cast<int>(column), static_cast<int>(row), dent);
  return grid_point(column, 0, row, pool_side);
}

} // namespace

void bgp_3d_terrain(Image& dst, int frame) {
  // Made on the first draw and kept until the program ends, so the same hills keep turning.
  static const Height_grid heights = random_heights(max_hill_height);
  // A full turn takes about 1508 frames.
  const bgp::Turn turn(-frame * bgp::turn_per_frame);
  const auto view = [turn](Vec3 p) { return bgp::rotate_y(p, turn); };
  // With a fading of 0.75 the lightness is still 0.25 at a depth of 0.5, so the far edge does not
  // sink into black.
  const auto shade = [](Vec3 p) { return grey_from_real(bgp::depth_lightness(p, land_fading)); };
  draw_wireframe(dst, heights, land_side, usual_scale, view, shade);
}

void bgp_3d_terrain_ps1(Image& dst, int frame) {
  static const Height_grid heights = random_heights(max_hill_height);
  const bgp::Turn turn(-frame * bgp::turn_per_frame);
  // Snaps before the turn and again after it, so corners move in jumps instead of gliding. The
  // shade sees the snapped depth and jumps with them.
  const auto view = [turn](Vec3 p) { return snap_ps1(bgp::rotate_y(snap_ps1(p), turn)); };
  const auto shade = [](Vec3 p) { return red_from_real(bgp::depth_lightness(p, land_fading)); };
  draw_wireframe(dst, heights, land_side, usual_scale, view, shade);
}

void bgp_3d_waves(Image& dst, int frame) {
  constexpr real max_height = 0.035f;
  constexpr real tremble = 0.002f;
  constexpr double mean_scale = 850;
  constexpr double scale_swing = 250;
  constexpr double swing_per_frame = 0.01;

  static Height_grid heights = random_heights(max_height);
  // Each draw moves a height by up to 0.002 either way. The clamp keeps this random walk between 0
  // and `max_height`, however long it runs.
  for (real& height : heights)
    height = std::clamp(height - tremble + rand_real_fast(2 * tremble), 0.f, max_height);
  // Swings between 600 and 1100, starting at 1100 on frame 0 and returning after about 628 frames.
  const auto scale = static_cast<real>(scale_swing * std::cos(swing_per_frame * frame) + mean_scale);
  draw_wireframe(dst, heights, land_side, scale, bgp::rotate_view, water_shade);
  add_haze(dst);
}

void bgp_3d_rain_waves(Image& dst, int frame) {
  constexpr float stiffness = 0.35f;
  constexpr int ticks_between_calms = 1200;
  constexpr int ticks_between_drops = 40;
  constexpr int frames_per_step = 3;
  constexpr real radians_per_tick = 0.0008f;
  constexpr Light flash{
      .timer = 1, .duration = 1, .radius = 175, .flags = {.grow = true, .cross_rays = true, .diagonal_rays = true}};

  static bgp::Wave_field pool(stiffness);
  pool.resize(pool_side, pool_side);
  // A tick spans two frames, so the tests on `ticks` below hold on both: a drop due at tick 40
  // falls on frame 80 and again on frame 81.
  const int ticks = frame / 2;
  // Calming comes before the drop, as tick 1200 is due for both and the drop should strike the
  // calmed pool.
  if (ticks % ticks_between_calms == 0)
    pool.calm();
  std::optional<Vec3> drop;
  if (ticks % ticks_between_drops == 0)
    drop = let_drop_fall(pool);
  // Counts frames and not ticks, so the water steps on every third frame, whether or not a drop
  // fell.
  if (frame % frames_per_step == 0)
    pool.step();

  const bgp::Turn turn(real(ticks) * radians_per_tick);
  const auto view = [turn](Vec3 p) { return bgp::rotate_tilted(p, turn); };
  draw_wireframe(dst, pool.heights(), pool_side, usual_scale, view, water_shade);
  // Uses the same view and scale as the grid, so the flash sits where the drop struck and turns
  // with the pool.
  if (drop)
    flash.draw(dst, bgp::project(view(*drop), usual_scale, dst));
  add_haze(dst);
}
