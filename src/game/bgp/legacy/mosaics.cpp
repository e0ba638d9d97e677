/*
 * Covers the canvas with small tiles, each picked by a number that a pattern computes from row,
 * column, frame or a seeded generator. The tiles are laid on a small layer, which is then enlarged
 * over the canvas, either replacing it or leaving a fading trail. Tile sets are loaded on first
 * use and kept; only the corruption pattern goes on changing its own.
 */
#include "game/bgp/legacy/mosaics.hpp"

#include "engine/graphic/util/insert.hpp"
#include "engine/graphic/util/pixel-ops.hpp"
#include "game/bgp/legacy/layers.hpp"
#include "game/bgp/legacy/layout-random.hpp"
#include "game/util/resource-folder.hpp"
#include "util/math.hpp"

namespace {

/// Never empty. The first tile gives the size of a cell.
using Tiles = std::vector<Image>;

constexpr int tile_side = 4;
constexpr const char* tile_folder = "graphic/images/misc/bw tiles 4x4/";

Image black_tile() {
  return {tile_side, tile_side};
}

// A missing picture becomes a black tile rather than being skipped, so the numbers of the later
// tiles do not shift. An empty list still yields one tile, as `lay_tiles` needs a first tile and
// divides by the count.
Tiles load_tiles(const Strs& paths) {
  Tiles tiles;
  for (const Str& path : paths) {
    const auto sprite = bgp::find_picture(path);
    tiles.push_back(sprite ? sprite->image : black_tile());
  }
  if (tiles.empty())
    tiles.push_back(black_tile());
  return tiles;
}

Tiles load_named_tiles(Strs names) {
  for (Str& name : names)
    name = tile_folder + name + ".png";
  return load_tiles(names);
}

const Tiles& all_tiles() {
  static const Tiles tiles = load_tiles(get_res_files_in(tile_folder));
  return tiles;
}

/// Fills the whole cells of `layer`, row by row. `choose(row, column)` gives a number that wraps into the tiles.
template <class Choose>
void lay_tiles(Image& layer, const Tiles& tiles, Choose choose) {
  const int width = tiles.front().width();
  const int height = tiles.front().height();
  // `choose` is called once per cell in this order. Patterns that draw from a generator depend on
  // it for a layout that stands still.
  for (int row = 0; row < layer.height() / height; ++row)
    for (int column = 0; column < layer.width() / width; ++column)
      insert(layer, tiles[choose(row, column) % tiles.size()], {column * width, row * height});
}

struct Mosaic {
  int scale;
  Pal8 trail_fading = 0; ///< how much the frames before darken on each draw; 0 leaves no trail
};

template <class Choose>
void draw_mosaic(Image& dst, Mosaic mosaic, const Tiles& tiles, Choose choose) {
  const bool leaves_trail = mosaic.trail_fading != 0;
  // Darkening comes before the new tiles, which thus appear at full strength. Their black parts
  // then let the trail show through, as the lighter pixel wins.
  if (leaves_trail)
    apply_table_sub_safe(dst, mosaic.trail_fading);
  bgp::draw_enlarged(
      dst, mosaic.scale, [&](Image& layer) { lay_tiles(layer, tiles, choose); }, leaves_trail ? blend_max : blend_past);
}

/// Flips the pixel that the generator picks once the frame number is stirred into it.
void corrupt_one_pixel(Tiles& tiles, const Xorshift_state& state, unsigned frame) {
  // The names follow the stored order, newest word first, while `xorshift_seed` takes the oldest
  // first.
  const auto [w, z, y, x] = state;
  Xorshift_state random = bgp::xorshift_seed(x * frame, y + frame, z * frame, w + frame);
  Image& tile = tiles[(xorshift128(random) + 123 * frame + 456) % tiles.size()];
  const auto column = static_cast<int>((xorshift128(random) + 345 * frame + 567) % tile_side);
  const auto row = static_cast<int>((xorshift128(random) + 2 * frame) % tile_side);
  // Inverts all the bits, so a second hit on the same pixel restores it.
  tile(column, row) = static_cast<Pal8>(~tile(column, row));
}

} // namespace

void bgp_tiles_1(Image& dst, int frame) {
  constexpr unsigned frames_per_tile = 40;
  Xorshift_state random = bgp::scatter_seed;
  // The generator is captured by reference, so copies of the function still advance the same one.
  // All cells move on by one tile together every 40 frames.
  draw_mosaic(dst, {.scale = 4}, all_tiles(), [&](int, int) { return xorshift128(random) + frame / frames_per_tile; });
}

void bgp_tiles_2(Image& dst, int frame) {
  constexpr int frames_per_cell = 4;
  draw_mosaic(dst, {.scale = 4}, all_tiles(),
              [frame](int row, int column) { return row | (column + frame / frames_per_cell); });
}

void bgp_tiles_3(Image& dst, int frame) {
  static const Tiles tiles = load_named_tiles({"black", "pixel", "cube small", "cube small 2", "cube", "white"});
  const real drift = 1.6f * real(frame);
  // Zero at frame 0, which gives every cell the first tile, then rises to 0.14 and falls back over
  // about 15700 frames.
  const real frequency = (1 - std::cos(drift * 0.00025f)) * 0.07f;
  const real amplitude = real(tiles.size()) * 0.1f;
  draw_mosaic(dst, {.scale = 4, .trail_fading = 20}, tiles, [=](int row, int column) {
    const real y = real(row) + drift;
    const real wave = std::tan((y - real(column)) * frequency) * std::cos((y + real(column)) * frequency);
    // The tangent has no bound, so the value is clamped before it becomes an integer. Negative
    // ones wrap round as unsigned: -1 turns into 2^64 - 1, which picks tile 3 of 6.
    return static_cast<std::uint64_t>(saturate_cast<std::int64_t>(wave * amplitude));
  });
}

void bgp_tiles_4(Image& dst, int frame) {
  constexpr int frames_per_step = 16;
  constexpr int steps_per_tile = 4;
  static const Tiles tiles = load_named_tiles({"black", "pixel", "cube small", "circle", "circle filled"});
  draw_mosaic(dst, {.scale = 8, .trail_fading = 40}, tiles,
              [frame](int row, int column) { return ((row ^ column) + frame / frames_per_step) / steps_per_tile; });
}

void bgp_tile_corruption(Image& dst, int frame) {
  constexpr int scale = 2;
  constexpr int tile_count = 16;
  // Kept between draws, so the flipped pixels pile up on tiles that start out black.
  static Tiles tiles(tile_count, black_tile());

  // The flip is picked by the generator as the layout leaves it, and must show in this very frame.
  constexpr int cell_side = tile_side * scale;
  Xorshift_state after_layout = bgp::scatter_seed;
  // Must step the generator as often as `lay_tiles` calls `choose`: 800 x 600 has 100 * 75 = 7500
  // cells of 8 pixels.
  for (int cells = (dst.width() / cell_side) * (dst.height() / cell_side); cells > 0; --cells)
    xorshift128(after_layout);
  corrupt_one_pixel(tiles, after_layout, frame);

  // The same seed on every draw keeps each cell on its tile, so only the tiles' own pixels change.
  Xorshift_state random = bgp::scatter_seed;
  draw_mosaic(dst, {.scale = scale}, tiles, [&](int, int) { return xorshift128(random); });
}
