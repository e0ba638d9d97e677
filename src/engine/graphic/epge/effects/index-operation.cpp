/*
 * Turns one arithmetic operation and its operand into a colour map and runs the image through it,
 * so a pixel's result depends on its index alone.
 */
#include "engine/graphic/epge/effects/index-operation.hpp"

#include "engine/graphic/util/pixel-ops.hpp"

namespace epge {

namespace {

// Unsigned arithmetic wraps: a value of -1 arrives as the largest unsigned, so adding it to pixel
// 5 gives 4.
unsigned combine(Index_operation operation, unsigned pixel, unsigned value) {
  switch (operation) {
    case Index_operation::bit_xor: return pixel ^ value;
    case Index_operation::bit_and: return pixel & value;
    case Index_operation::bit_or: return pixel | value;
    case Index_operation::add: return pixel + value;
    case Index_operation::multiply: return pixel * value;
    case Index_operation::larger: return std::max(pixel, value);
    case Index_operation::smaller: return std::min(pixel, value);
    case Index_operation::average: return (pixel + value) / 2;
  }
  return pixel;
}

} // namespace

void apply_index_operation(Image& dst, Index_operation operation, int value) {
  apply_color_map(dst, make_color_map([=](Pal8 pixel) { return combine(operation, pixel, value); }));
}

} // namespace epge
