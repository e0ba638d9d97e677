#pragma once
#include "game/bgp/bgp.hpp"

namespace bgp {

/// One flat grey, picked at random.
class Simple_color final : public Bgp {
public:
  Simple_color() { restart(); }
  void restart() override;
  void draw(Image& dst) const override;

private:
  Pal8 m_color{};
};

/// Draws nothing, so whatever the canvas held stays behind the menu.
class Empty final : public Bgp {
public:
  void draw(Image&) const override {}
};

} // namespace bgp
