/*
 * Console commands that change the running engine: frame and update rates, the random seed, the
 * config and the debug switches. The handlers check and convert their words first, then write to
 * global settings and report the new state to the console. The switches share one helper for the
 * change and its message, and differ in how they read the parameter.
 */
#include "core/debug-switches.hpp"
#include "core/timing.hpp"
#include "game/cmd/cmd-maker.hpp"
#include "game/cmd/families.hpp"
#include "settings/settings.hpp"
#include "util/error.hpp"
#include "util/random.hpp"
#include "util/str-util.hpp"

namespace {

// Writes straight to the global behind `target`. Callers parse the parameter as an argument of
// this call, so a missing word stops the command before the switch is touched.
void set_switch(Cmd& cmd, bool& target, bool on, Str_view title) {
  target = on;
  cmd.print(fmt::format("{} {}", title, on ? "включён" : "выключен"));
}

/// On for a number other than 0.
bool parse_number_switch(const Strs& words) {
  kvt::require(words.size() > 1, "у команды {} не задан параметр", str_tolower(words[0]));
  return s2n<int>(words[1]) != 0;
}

/// On for any word but "0".
bool parse_word_switch(const Strs& words) {
  kvt::require(words.size() > 1, "в команде мало аргументов");
  // The word is not read as a number, so `hitboxes off` switches the boxes on.
  return words[1] != "0";
}

void cmd_render(Cmd& cmd, const Strs& words) {
  set_switch(cmd, graphic::drawable, parse_number_switch(words), "рендер");
}

void cmd_draw_entities(Cmd& cmd, const Strs& words) {
  set_switch(cmd, kvt::debug_objects, parse_number_switch(words), "показ игровых объектов");
}

void cmd_hitboxes(Cmd& cmd, const Strs& words) {
  set_switch(cmd, kvt::debug_hitboxes, parse_word_switch(words), "режим показа хитбоксов");
}

void cmd_grids(Cmd& cmd, const Strs& words) {
  set_switch(cmd, kvt::debug_grid, parse_word_switch(words), "режим показа сетки");
}

// Without a parameter this only prints the current rate. A limit of 0 or below lifts the limit,
// and a positive one becomes the new target.
void cmd_fps(Cmd& cmd, const Strs& words) {
  if (words.size() < 2) {
    cmd.print(fmt::format("FPS: {}", graphic::cur_fps));
    return;
  }
  const int limit = s2n<int>(words[1]);
  graphic::set_disable_frame_limit(limit <= 0);
  // The target is set only while the limit is in force, so lifting the limit passes no 0 or
  // negative number to set_target_fps.
  if (graphic::disable_frame_limit) {
    cmd.print("лимит FPS выключен");
  } else {
    graphic::set_target_fps(limit);
    cmd.print(fmt::format("лимит FPS = {}", limit));
  }
}

void cmd_tickrate(Cmd& cmd, const Strs& words) {
  kvt::require(words.size() > 1, "не указано количество UPS в команде");
  const int ups = s2n<int>(words[1]);
  // Checked before the rate is applied, so a refused value leaves the old one; 1 is the lowest
  // rate accepted.
  kvt::require(ups > 0, "тикрейт должен быть больше 0");
  kvt::set_target_ups(ups);
  cmd.print(fmt::format("тикрейт игры = {}", ups));
}

void cmd_seed(Cmd& cmd, const Strs& words) {
  kvt::require(words.size() > 1, "в команде seed не задан параметр");
  const auto seed = s2n<std::uint32_t>(words[1]);
  // Restarts the generator, so the same seed and the same later draws repeat the same numbers.
  set_rand_seed(seed);
  cmd.print(fmt::format("новый сид рандома = {}", seed));
}

void cmd_config_reload(Cmd& cmd, const Strs&) {
  load_config();
  cmd.print("конфиг перезагружен");
}

constexpr auto commands = std::to_array<Cmd_maker::Row>({
    {"fps", "fps <limit> - set fps limit. If limit = 0, disable limit. If no args - print fps", cmd_fps},
    {"tickrate", "tickrate <limit> - sets count of updates per sec.", cmd_tickrate},
    {"seed", "seed <num> - set random seed", cmd_seed},
    {"config_reload", "перезагружает config.json", cmd_config_reload},
    {"render", "render <1/0> - enable/disable rendering", cmd_render},
    {"draw_entities", "<1/0> 0 - выключит отрисовку противников", cmd_draw_entities},
    {"hitboxes", "hitboxes <1/0> - вкл/выкл режим отображения хитбоксов", cmd_hitboxes},
    {"grids", "grids <1/0> - вкл/выкл режим отображения сеток", cmd_grids},
});

} // namespace

void cmd_core_init(Cmd& cmd) {
  add_commands(cmd, commands);
}
