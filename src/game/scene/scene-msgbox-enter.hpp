#pragma once
#include <functional>

#include "game/scene/scene.hpp"
#include "util/timer.hpp"

/// A message in a box over a dimmed copy of the last frame. Enter or escape closes it. Replays stand still while it
/// exists.
class Scene_msgbox_enter final : public Scene {
public:
  /// The box also closes after `timeout`, if that is above 0. `on_close` may be empty.
  Scene_msgbox_enter(const utf32& text, const utf32& title, std::function<void()> on_close = {}, Seconds timeout = 0);
  ~Scene_msgbox_enter() override;

  void update(Delta_time dt) override;
  void draw(Image& dst) override;
  Str name() const override { return "msgbox enter"; }

private:
  std::function<void()> m_on_close;
  Image m_picture;
  Timer m_timeout;
  bool m_saved_replay_read_mode;
  bool m_saved_enable_replay;
};
