#include "core/timing.hpp"
#include "engine/graphic/epge/effect.hpp"
#include "engine/graphic/epge/effects/effects.hpp"
#include "util/veci.hpp"

namespace epge {

namespace {

int wrapping_product(int a, int b) {
  return static_cast<int>(static_cast<unsigned>(a) * static_cast<unsigned>(b));
}

/// Where a pixel of a block came from before the block was turned clockwise.
Veci unturned(Veci point, int side, int turns) {
  const int last = side - 1;
  switch (turns) {
    case 1: return {point.y, last - point.x};
    case 2: return {last - point.x, last - point.y};
    case 3: return {last - point.y, point.x};
    default: return point;
  }
}

/// Copies a square, mirrored in where it reaches beyond `src`. Only what lands on `dst` is touched.
void copy_block(Image& dst, Veci to, const Image& src, Veci from, int side, int turns) {
  const int width = std::min(side, dst.width() - to.x);
  const int height = std::min(side, dst.height() - to.y);
  // Blocks lie on a grid, so one that starts before an edge also ends before it.
  if (to.x < 0 || to.y < 0 || width <= 0)
    return;
  const int straight = turns == 0 ? std::min(width, src.width() - from.x) : 0;
  for (int y = 0; y < height; ++y) {
    Pal8* row = &dst(to.x, to.y + y);
    if (straight > 0)
      std::copy_n(&src(from.x, Image::mirror(from.y + y, src.height())), straight, row);
    for (int x = straight; x < width; ++x) {
      const Veci point = from + unturned({x, y}, side, turns);
      row[x] = src.get_mirror(point.x, point.y);
    }
  }
}

class Shuffler final : public Effect {
public:
  Shuffler() : Effect("shuffler") {}

  Params params() override {
    return {
        param("seed", m_seed, {0, std::numeric_limits<int>::max(), 1, 10},
              "value of the random generator that shuffles image blocks"),
        param("block_size", m_block_size, {2, 512, 1, 4}, "size of cut image blocks"),
        param("blocks_rotation", m_blocks_rotation, "apply image block rotation"),
        param("blocks_shuffling", m_blocks_shuffling, "apply image block shuffling"),
        param("randomize_blocks", m_randomize_blocks, "apply randomization of image blocks"),
        param("randomization_speed", m_randomization_speed, {0, 100, 0.01, 0.03},
              "speed of applying image block randomization"),
        param("randomization_style", m_randomization_style, {1, 3, 1, 1}, "mode of randomization algorithm"),
        param("unsafe", m_unsafe, "but fast)"),
    };
  }

  void draw(Image& dst) override {
    const int side = m_block_size;
    if (side < 1 || side > Image::max_side)
      return;
    m_frame = dst;
    const int columns = dst.width() / side + 1;
    const int rows = dst.height() / side + 1;
    const int seed = m_randomize_blocks ? saturate_cast<int>(m_seed + kvt::tick_count * m_randomization_speed) : m_seed;
    for (int row = 0; row < rows; ++row)
      for (int column = 0; column < columns; ++column) {
        const int hash = block_hash(seed, column, row);
        const int key = m_blocks_shuffling ? hash : 0;
        const Veci to((column ^ key) % columns * side, (row ^ key) % rows * side);
        copy_block(dst, to, m_frame, {column * side, row * side}, side, m_blocks_rotation ? hash & 3 : 0);
      }
  }

private:
  int block_hash(int seed, int column, int row) const {
    switch (m_randomization_style) {
      case 2: return (seed ^ (column * row)) >> 5;
      case 3: return wrapping_product(seed, column ^ row) >> 7;
      default: return wrapping_product(seed, (column >> 4) ^ (row >> 5)) >> 7;
    }
  }

  int m_seed = 97997;
  int m_block_size = 55;
  bool m_blocks_rotation = false;
  bool m_blocks_shuffling = true;
  bool m_randomize_blocks = true;
  double m_randomization_speed = 0.12;
  int m_randomization_style = 2;
  /// Allows overlapping blocks to land in any order. One thread is fast enough, so they land in order all the same.
  bool m_unsafe = true;
  Image m_frame;
};

} // namespace

Unique<Base> make_shuffler() {
  return std::make_unique<Shuffler>();
}

} // namespace epge
