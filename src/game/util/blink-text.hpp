#pragma once
#include "game/util/effect-mgr.hpp"
#include "util/timer.hpp"

/// A banner in a black box that blinks a little below the middle of the screen for a while.
class Blink_text final : public Effect_mgr::Effect {
public:
  Blink_text(utf32 text, Seconds duration);
  bool update(Delta_time dt) override;
  void draw(Image& dst) const override;

private:
  Timer m_life;
  utf32 m_text;
};
