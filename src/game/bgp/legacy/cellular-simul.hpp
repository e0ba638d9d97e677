#pragma once
#include "engine/graphic/image/image.hpp"

namespace bgp {

/// What a cell does in its turn, one bit for each habit.
enum Gene : std::uint8_t {
  gene_bite = 1 << 0,         ///< kills its first neighbour, unless that one bites too
  gene_kill = 1 << 1,         ///< kills its first neighbour, whatever that is
  gene_breed_rare = 1 << 2,   ///< in 2 % of the turns in which it stays put
  gene_breed_often = 1 << 3,  ///< in 5 % of them
  gene_mutate_rare = 1 << 4,  ///< a fifth of its children differ in one gene and a little in colour
  gene_mutate_often = 1 << 5, ///< half of them do
  gene_walk = 1 << 6,         ///< steps to a free place beside it
  gene_jump = 1 << 7,         ///< steps to a free place across a corner, if it has not walked
};

struct alignas(4) Cellular_cell {
  bool alive = false;
  bool is_rim = false; ///< a place just outside the grid, where nothing may live
  Pal8 color = pal8::black;
  std::uint8_t genes = 0;
};

/// A grid of cells that fight, wander, breed and mutate. It draws from the shared fast generators.
class Cellular_simul {
public:
  /// A population starts from `min` to `min + span - 1` seeds; those that fall on one place make one cell.
  struct Seeds {
    unsigned min;
    unsigned span;
  };

  /// Starts with a random population. Both sides must be at least 1.
  Cellular_simul(int width, int height, Seeds seeds);

  /// Replaces the population by a new random one.
  void reset();
  /// Gives the cells their turns, row by row. One that moves or is born ahead of the scan gets a turn there too.
  void step();
  /// One pixel to a cell, on black; clipped to `dst`.
  void draw(Image& dst) const;

private:
  Cellular_cell& at(int x, int y) { return m_cells[index_of(x, y)]; }
  int stride() const { return m_width + 2; }
  int index_of(int x, int y) const { return x + 1 + (y + 1) * stride(); }

  int m_width;
  int m_height;
  Seeds m_seeds;
  std::vector<Cellular_cell> m_cells; ///< with a rim, so that every cell has eight places around it
};

} // namespace bgp
