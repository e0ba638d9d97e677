#pragma once
// The work that all sprite benchmarks share, so that their times compare.

#include <random>

#include "engine/graphic/util/primitives.hpp"
#include "support/engine.hpp"

/// A round sprite of many colours and 2000 places for it, some across the canvas's edges.
struct Sprite_swarm {
  static constexpr int count = 2000;

  Sprite sprite;
  std::vector<Vec> places;

  explicit Sprite_swarm(int side) : sprite(test::random_image(side, side), Image(side, side, mask_transparent)) {
    test::init_engine();
    *graphic::canvas = test::random_image(graphic::canvas->width(), graphic::canvas->height());
    draw_circle_filled(sprite.mask, Vec(side, side) / 2, side / 2 - 1, mask_opaque);
    std::mt19937 random(1);
    const auto along = [&](int length) { return static_cast<int>(random() % length) - side / 2; };
    for (int i = 0; i < count; ++i)
      places.push_back({along(graphic::canvas->width()), along(graphic::canvas->height())});
  }
};
