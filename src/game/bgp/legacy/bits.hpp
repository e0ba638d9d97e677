#pragma once
/// Patterns that are one bitwise formula of the place and the time.
#include "engine/graphic/image/image.hpp"

/// Hyperbolas cut up by squares.
void bgp_bit_1(Image& dst, int frame);
/// A sliding chequerboard of nested squares.
void bgp_bit_2(Image& dst, int frame);
