// Plays a moment of the space level and saves it under each HUD, as the pictures of the HUD choice scene.

#include <filesystem>

#include "core/graphic-settings.hpp"
#include "engine/graphic/image/image-save.hpp"
#include "game/hud/hud-table.hpp"
#include "support/game/space-fight.hpp"
#include "util/str-util.hpp"

namespace {

void play_to_the_scene(Running_game& game) {
  play_to_a_fight(game);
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
