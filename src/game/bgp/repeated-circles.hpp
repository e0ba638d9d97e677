#pragma once
#include "game/bgp/bgp.hpp"

namespace bgp {

/// White rings that flicker around two centres on black.
class Repeated_circles_0 final : public Bgp {
public:
  void draw(Image& dst) const override;
};

/// Grey rings that spread from two opposite corners on red.
class Repeated_circles_1 final : public Bgp {
public:
  void draw(Image& dst) const override;
};

} // namespace bgp
