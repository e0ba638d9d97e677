#pragma once
#include "game/level/level.hpp"
#include "game/level/tutorial/screen.hpp"
#include "game/level/util/level-script.hpp"

/// The level that teaches the controls: an instruction, then a drill for it, and so on.
/// Death costs one step: the level starts again with the instruction before the drill that was failed.
class Level_tutorial final : public Level {
public:
  Level_tutorial();

  void update(Vec player_velocity, Delta_time dt) override;
  void draw_bg(Image& dst) const override { m_screen.draw(dst); }
  Str name() const override { return "Tutorial"; }

  /// The steps of the script that lie behind the player.
  int steps_done() const { return m_tasks_done; }
  /// The instruction on the screen.
  const utf32& text() const { return m_screen.m_text; }

private:
  void restart();
  Level_script make_script();
  void finish();

  tutorial::Screen m_screen;
  Level_script m_script;
  int m_tasks_done = 0;
  Step_end_callbacks m_on_step_end;
};
