#pragma once
#include <cmath>

#include "engine/graphic/image/image.hpp"

namespace bgp {

/// An animated background pattern of the menus.
class Bgp {
public:
  virtual ~Bgp() = default;

  /// Starts the pattern over.
  virtual void restart() {}
  /// Advances the pattern by one update step of `dt` seconds.
  virtual void update([[maybe_unused]] double dt) {}
  /// Draws one whole frame.
  virtual void draw(Image& dst) const = 0;
};

/// A pattern that is a plain function of time. `frame` counts sixtieths of a second; `dst` is never empty
/// and holds the frame before.
using Pattern_function = void (*)(Image& dst, int frame);

/// Turns a pattern function into a pattern by keeping its clock.
template <Pattern_function draw_frame>
class Bgp_wrapper final : public Bgp {
public:
  void update(double dt) override { m_time += dt; }
  void draw(Image& dst) const override {
    if (!dst.empty())
      draw_frame(dst, static_cast<int>(std::floor(frames_per_second * m_time)));
  }

private:
  static constexpr double frames_per_second = 60;
  double m_time = 0;
};

} // namespace bgp
