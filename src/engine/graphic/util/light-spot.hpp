#pragma once
/// The round pictures that lights are made of: white in the middle and black at the rim, with every row darkened by a
/// small random amount that breaks up the grey steps. For the main thread.
#include "engine/graphic/image/image.hpp"
#include "util/vec.hpp"

/// The greys of a ray that is `length` steps long, from where `steps_left` remain.
void fill_ray(std::span<Pal8> greys, double steps_left, double length);

/// Builds the cache of spots (about 27 MiB) unless it exists. Drawing does so on first use; call it ahead so that no
/// frame pays for it.
void build_light_spot_cache();

/// Blends in the smallest cached spot that reaches beyond 7/3 of `r`. The cached radii are 3, 6, ... 399.
void draw_cached_spot(Image& dst, Vec center, real r, blend_pf bf);

/// Computes a spot that reaches exactly 7/3 of `r` and blends it in.
void draw_exact_spot(Image& dst, Vec center, real r, blend_pf bf);
