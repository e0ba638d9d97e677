#pragma once
// Arithmetic on raw palette indices, which pays no heed to the ramps: the source of the flickering effects' colours.

#include "engine/graphic/image/image.hpp"

namespace epge {

enum class Index_operation { bit_xor, bit_and, bit_or, add, multiply, larger, smaller, average };

/// Combines every pixel with `value` and keeps the low byte. In comparisons a negative value is the larger.
void apply_index_operation(Image& dst, Index_operation operation, int value);

} // namespace epge
