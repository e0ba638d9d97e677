#pragma once
/// Tables of made-up numbers. Their cells stand at fixed places, whatever the size of the canvas.
#include "engine/graphic/image/image.hpp"

/// Red decimals, new on every frame.
void bgp_numbers(Image& dst, int frame);
/// Decimals as bright as they are large, new every ten seconds.
void bgp_numbers_alpha(Image& dst, int frame);
/// Network addresses of random brightness, new every ten seconds.
void bgp_ipv4(Image& dst, int frame);
/// Zero-padded addresses with three-letter names, new every ten seconds.
void bgp_ipv4_2(Image& dst, int frame);
