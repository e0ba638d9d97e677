// Plays a moment of the space level and saves it under each HUD, as the pictures of the HUD choice scene.

#include "core/graphic-settings.hpp"
#include "engine/graphic/image/image-save.hpp"
#include "game/hud/hud-table.hpp"
#include "game/level/level-space.hpp"
#include "support/game/pilot.hpp"
#include "support/game/running-game.hpp"
#include "util/str-util.hpp"
#include <filesystem>

namespace {

/// The first fight with three hunters.
void play_to_the_scene(Running_game& game) {
  constexpr std::size_t steps_left_at_three_hunters = 15;
  Pilot pilot;
  const auto fly_until = [&](const std::function<bool()>& done, Seconds limit) {
    const auto fly = [&] {
      pilot.fly();
      return done();
    };
    game.run_until(fly, limit);
  };
  fly_until([&] { return game.level<Level_space>().steps_left() == steps_left_at_three_hunters; }, 200);
  fly_until([] { return false; }, 3.5);
  // Gauges that are neither full nor empty show best how a HUD counts.
  game.ship().m_hp = game.ship().m_hp_max * 7 / 9;
  game.ship().m_energy = game.ship().m_energy_max * 4 / 7;
}

} // namespace

int main() {
  const Str folder = source_dir() + "resources/graphic/images/HUD/";
  std::filesystem::create_directories(folder);
  Running_game game(Running_game::Start::space);
  graphic::draw_border = false;
  play_to_the_scene(game);
  for (const auto& [name, make] : g_huds) {
    kvt::hud = make();
    save(game.draw(), folder + str_tolower(name) + ".png");
  }
}
