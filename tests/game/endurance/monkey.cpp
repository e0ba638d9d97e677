/*
 * Turns random numbers into play. Each act looks at the scene on top and picks a habit, and the
 * habits press keys through tap and hold or type text straight into the game. Time passes in step
 * alone, which also decides when to draw and counts the frames. A single seeded Dice makes the
 * choices, so one more or one fewer draw anywhere changes the rest of the run for a given seed.
 * Keys pressed in an act are released before it ends.
 */
#include "monkey.hpp"

#include <utility>

#include "core/hooks.hpp"
#include "game/cmd/cmd.hpp"
#include "game/scene/scene-main-menu.hpp"
#include "game/scene/scene-mgr.hpp"
#include "util/unicode.hpp"

using kvt::keycode;

namespace {

constexpr int steps_per_second = 240;
constexpr int mean_steps_per_frame = 24;
constexpr int longest_menu = 28;
// With more scenes than this on the stack, half of the acts just press escape, so that the stack
// does not grow without end.
constexpr std::size_t deepest_stack = 12;

} // namespace

Monkey::Monkey(Headless_game& game, unsigned seed, Seconds longest_flight)
    : m_game(game), m_dice(seed), m_longest_flight(longest_flight) {
  // This replaces the global exit hook and is not undone. The lambda captures nothing, so it stays
  // valid after the monkey is gone. The old scenes are cleared first, or the new main menu would
  // lie on top of them.
  kvt::soft_exit = [] {
    kvt::scene_mgr.clear();
    open_scene<Scene_main_menu>();
  };
}

Seconds Monkey::time() const {
  // The cast comes before the division, so 120 steps are 0.5 s and not 0.
  return static_cast<Seconds>(m_steps) / steps_per_second;
}

void Monkey::act() {
  const Str scene = m_game.scene_name();
  // An entry listed twice is twice as likely: here flying and the console get two fifths each, and
  // mashing keys one fifth.
  if (scene == "game")
    return (this->*m_dice.pick(
                       {&Monkey::fly, &Monkey::fly, &Monkey::use_console, &Monkey::use_console, &Monkey::mash_keys}))();
  if ((scene == "CMD" || kvt::scene_mgr.scenes().size() > deepest_stack) && m_dice.one_in(2))
    return tap(keycode::escape);

  // Nine entries, weighted by repetition: picking a row has three, browsing two and the other four
  // habits one each.
  constexpr auto habits = std::to_array({&Monkey::browse_rows, &Monkey::browse_rows, &Monkey::pick_row,
                                         &Monkey::pick_row, &Monkey::pick_row, &Monkey::turn_value, &Monkey::mash_keys,
                                         &Monkey::type_nonsense, &Monkey::use_console});
  (this->*m_dice.pick(habits))();
}

void Monkey::pick_row() {
  // Half of the time it stays within the first rows, as short menus need, and otherwise it may go
  // down as far as the longest menu.
  for (int rows = m_dice.below(m_dice.pick({3, longest_menu})); rows > 0; --rows)
    tap(keycode::down);
  tap(keycode::enable);
}

/// Tries row after row and steps back out of what they open, which finds the scenes deep in the menus.
void Monkey::browse_rows() {
  const Str scene = m_game.scene_name();
  // The loop ends early when another scene stays on top, which happens when an opened scene is not
  // left again.
  for (int tries = 0; tries < longest_menu && m_game.scene_name() == scene; ++tries) {
    const std::size_t depth = kvt::scene_mgr.scenes().size();
    do
      tap(keycode::down);
    while (m_dice.one_in(2));
    tap(keycode::enable);
    // Escape is pressed only if the row has opened something, as it might otherwise close the menu
    // being browsed. One time in four the monkey stays in the new scene.
    if (kvt::scene_mgr.scenes().size() > depth && !m_dice.one_in(4))
      tap(keycode::escape);
  }
}

/// Sometimes for long enough that the key repeats.
void Monkey::turn_value() {
  // One time in four the key is held for up to almost 480 steps, or two seconds, and otherwise for
  // a single step.
  hold({m_dice.pick({keycode::left, keycode::right})}, m_dice.one_in(4) ? m_dice.below(2 * steps_per_second) : 1);
}

/// Any keys go down and up in any step, several at once too.
void Monkey::mash_keys() {
  for (int steps = m_dice.below(12); steps >= 0; --steps) {
    for (int keys = m_dice.below(4); keys > 0; --keys) {
      // Adding 1 skips the value 0 and keeps the key below key_count. A key that is already down
      // goes up instead.
      const auto key = static_cast<keycode>(1 + m_dice.below(kvt::key_count - 1));
      if (is_pressed(key))
        m_game.release(key);
      else
        m_game.hold(key);
    }
    step();
  }
  // No key may stay down for the next act, and the step after it lets the game notice the release.
  release_all_keys();
  step();
}

void Monkey::fly() {
  std::vector<keycode> keys;
  for (const keycode key : {keycode::up, keycode::down, keycode::left, keycode::right, keycode::focus, keycode::shoot,
                            keycode::bomb, keycode::mode})
    if (m_dice.one_in(2))
      keys.push_back(key);
  // A longest flight of 4 s gives fewer than 960 steps. Each key was chosen on its own, so
  // opposite directions may be held together.
  hold(keys, m_dice.below(static_cast<std::size_t>(m_longest_flight * steps_per_second)));
}

void Monkey::type_nonsense() {
  // Has characters with a meaning in JSON, format strings or the console's lines, then letters of
  // several scripts, a combining accent, a character beyond 16 bits and the highest code point.
  constexpr std::u32string_view letters = U"aZ9 \"\\%{}#\n\tЁж翻\u0301\U0001F47E\U0010FFFF";
  for (int count = m_dice.below(m_dice.pick({5, 300})); count > 0; --count)
    m_game.type(utf32(1, m_dice.pick(letters)));
  tap(m_dice.pick({keycode::left, keycode::right, keycode::text_delete, keycode::up, keycode::down}));
}

void Monkey::use_console() {
  if (m_game.scene_name() != "CMD")
    tap(keycode::console);
  // Some scenes may not let the console open, and then nothing is typed.
  if (m_game.scene_name() != "CMD")
    return;
  m_game.type(utf8_to_32_lossy(console_line()));
  tap(keycode::enable);
  // The command may have opened another scene, in which case the console key would open the
  // console again instead of closing it.
  if (m_game.scene_name() == "CMD")
    tap(keycode::console);
}

/// A command, continued by the console's own completion and then by plausible words.
Str Monkey::console_line() {
  Str line = m_dice.one_in(2) ? m_dice.pick(g_cmd.get_names()) : m_dice.pick({"scene", "spawn"});
  if (line == "abort")
    return {};
  // One time in eight the proposals are ignored, so that incomplete commands are run as well. A
  // completed "scene" line is returned as it is, without further words.
  if (const Strs proposals = g_cmd.complete(line + ' '); !proposals.empty() && !m_dice.one_in(8)) {
    line = m_dice.pick(proposals);
    if (line.starts_with("scene "))
      return line;
  }
  for (int words = m_dice.below(4); words > 0; --words)
    line += Str(" ") + m_dice.pick({"u", "u", "0", "1", "1", "2", "60", "240", "-5", "0.5", "r", "lives", "restart"});
  return line;
}

void Monkey::tap(keycode key) {
  hold({key}, 1);
}

void Monkey::hold(const std::vector<keycode>& keys, int steps) {
  // The host takes the key for the binding, and the game does not see it.
  if (std::exchange(kvt::rebind_wait, false))
    return kvt::rebind_key(kvt::rebind_key_id, m_dice.below(256));
  for (const keycode key : keys)
    m_game.hold(key);
  // With no steps the keys go down and up unseen by any update. The step after the release comes
  // on top, so a tap takes two steps.
  for (; steps > 0; --steps)
    step();
  release_all_keys();
  step();
}

/// Frames come unevenly, so a scene may be drawn after its first step or only after many.
void Monkey::step() {
  m_game.step();
  ++m_steps;
  const Str scene = m_game.scene_name();
  // In the scene drawn last, a frame comes after one step in 24 on average. After a change of
  // scene the chance is one half until the new scene has been drawn.
  if (m_dice.one_in(scene == m_drawn_scene ? mean_steps_per_frame : 2)) {
    m_game.draw();
    m_drawn_scene = scene;
    ++m_frames[scene];
  }
}
