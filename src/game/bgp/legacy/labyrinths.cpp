/*
 * Fills a maze with tile numbers and paints it cell by cell as small line drawings. The first
 * pattern works its maze out from the frame number alone. The second keeps one maze between draws
 * and alters a few cells each time, whatever the frame number is.
 */
#include "game/bgp/legacy/labyrinths.hpp"

#include "engine/graphic/util/insert.hpp"
#include "engine/graphic/util/primitives.hpp"
#include "util/random.hpp"

namespace {

constexpr int tile_side = 11;
constexpr unsigned columns = 64;
constexpr unsigned rows = 56;
/// Both mazes start from a weave that repeats after this many cells.
constexpr unsigned weave_period = 11;

/// The tile of each cell, row by row.
using Maze = std::array<std::uint8_t, std::size_t{columns} * rows>;

// Exits lie at pixel 5 of 0 to 10 on each edge, so paths of neighbouring tiles meet.
constexpr int middle = tile_side / 2;
constexpr Vec left{0, middle};
constexpr Vec right{tile_side - 1, middle};
constexpr Vec up{middle, 0};
constexpr Vec down{middle, tile_side - 1};

/// A tile with a path from its middle to each of the exits.
Image make_tile(std::initializer_list<Vec> exits) {
  Image tile(tile_side, tile_side);
  for (const Vec exit : exits)
    draw_line(tile, {middle, middle}, exit, pal8::white);
  return tile;
}

constexpr std::size_t corner_count = 4;

/// The last ones are the corners, in clockwise order.
std::span<const Image> all_tiles() {
  // `bgp_labyrinth_2` takes its tiles from the end of this list, so nothing may follow the
  // corners.
  static const Image tiles[] = {make_tile({left, right}), make_tile({up, down}),  make_tile({left, right, up, down}),
                                make_tile({left, up}),    make_tile({up, right}), make_tile({right, down}),
                                make_tile({down, left})};
  return tiles;
}

void draw_maze(Image& dst, const Maze& maze, std::span<const Image> tiles) {
  for (unsigned cell = 0; cell < maze.size(); ++cell)
    insert(dst, tiles[maze[cell]], {cell % columns * tile_side, cell / columns * tile_side});
}

} // namespace

void bgp_labyrinth_1(Image& dst, int frame) {
  constexpr unsigned frames_per_maze = 285;
  const unsigned number = frame / frames_per_maze;
  const auto tiles = all_tiles();
  Maze maze;
  // Cell 13 of maze 1 gives 13 % 11 * 1 = 2, then 2 ^ 13 = 15, and 15 % 7 = 1, the upright line.
  for (unsigned cell = 0; cell < maze.size(); ++cell)
    maze[cell] = static_cast<std::uint8_t>(((cell % weave_period * number) ^ cell) % tiles.size());
  draw_maze(dst, maze, tiles);
}

void bgp_labyrinth_2(Image& dst, int) {
  constexpr int changes_per_draw = 50;
  static Maze maze = [] {
    Maze woven;
    for (unsigned cell = 0; cell < woven.size(); ++cell)
      woven[cell] = (cell + 1) % weave_period % corner_count;
    return woven;
  }();

  // A cell may come up twice or get the corner it already has, so fifty is the most that can
  // change.
  for (int i = 0; i < changes_per_draw; ++i) {
    const unsigned corner = rand_uint(0, corner_count - 1);
    maze[rand_uint(0, maze.size() - 1)] = static_cast<std::uint8_t>(corner);
  }
  draw_maze(dst, maze, all_tiles().last(corner_count));
}
