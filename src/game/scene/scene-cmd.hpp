#pragma once
#include "game/scene/scene.hpp"
#include "game/util/text-editor.hpp"

/// The console: a line to type over a dimmed still of the screen, with the completions of that line under it.
/// Enter runs the line, up brings the last one back and down takes the first completion. The keys act in the order
/// typed, with one line run a step. What is typed behind a line that opens another scene, or behind the key that
/// closes the console, runs no line: the log names the lines that it held. A console under another scene keeps its
/// own line for when it is on top again.
class Scene_cmd final : public Scene {
public:
  Scene_cmd();
  ~Scene_cmd() override;

  void update(Delta_time dt) override;
  void draw(Image& dst) override;
  void on_covered() override;
  Str name() const override { return "CMD"; }

private:
  Text_editor m_editor;
  Image m_background;
  bool m_covered = false; ///< another scene has been on top since this one's last update
  utf32 m_covered_line;   ///< the line, while another scene is on top
};

/// Opens the console over any scene when its key goes down, unless the keyboard is wanted for a text or a binding.
/// Call it once a step, before the scenes are updated.
void open_console_on_key();
