#include "game/bgp/legacy/bits.hpp"

namespace {

/// Sets each pixel to the low byte of `formula(x, y, frame)`. Its operands are unsigned, so they wrap.
template <class Formula>
void draw_formula(Image& dst, unsigned frame, Formula formula) {
  const int width = dst.width();
  for (int y = 0; y < dst.height(); ++y) {
    Pal8* const row = &dst(0, y);
    for (int x = 0; x < width; ++x)
      row[x] = static_cast<Pal8>(formula(x, y, frame));
  }
}

} // namespace

void bgp_bit_1(Image& dst, int frame) {
  draw_formula(dst, frame, [](unsigned x, unsigned y, unsigned t) {
    const unsigned product = ((y - t) >> 2) * ((x + t) >> 2);
    const unsigned squares = (y - t) ^ (x + t);
    return (((product << 4) | t) ^ (product & t)) & (((squares >> 2) | t) ^ (squares & t));
  });
}

void bgp_bit_2(Image& dst, int frame) {
  draw_formula(dst, frame, [](unsigned x, unsigned y, unsigned t) { return (t | ((x + t) ^ (y + t))) & 0xF0; });
}
