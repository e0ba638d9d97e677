#pragma once

#include "util/json-fwd.hpp"
#include "util/vec.hpp"

class Image;

/// Shimmering air: small squares of what is already drawn around a point are shifted at random.
struct Heat_distort {
  struct Flags {
    bool random_block_count = false;
    bool random_radius = false;
    bool random_block_size = false;
    bool random_power = false;
    bool infinity_duration = false;
    bool decrease_radius = false;        ///< the radius shrinks as the time runs out
    bool invert_decrease_radius = false; ///< with `decrease_radius`: it grows instead
    bool decrease_power = false;
    bool decrease_block_size = false;
    bool repeat = false;
  };

  real max_duration{};
  real timer{}; ///< seconds left
  Flags flags;
  std::int64_t radius{}; ///< how far from the centre the squares lie
  std::int64_t block_size{};
  real power{}; ///< how far a square is shifted
  std::int64_t block_count{};

  /// Reads a "heat_distort" object. Throws `kvt::Error` when it has no "flags".
  static Heat_distort load(const json& node);

  void update(Delta_time dt);

  /// Does nothing when the time has run out or the graphics settings rule the effect out.
  void draw(Image& dst, Vec center) const;
};
