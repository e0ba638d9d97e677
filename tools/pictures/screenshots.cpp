// Plays to four moments of the game and saves them side by side, as docs/screenshots.png for the README.

#include "contact-sheet.hpp"
#include "core/game-settings.hpp"
#include "engine/graphic/image/image-save.hpp"
#include "game/level/level-space.hpp"
#include "game/level/level-tutorial.hpp"
#include "support/game/pilot.hpp"
#include "support/game/space-fight.hpp"

namespace {

using Start = Running_game::Start;

/// Lets the pilot fly a ship that cannot be hurt until `reached` says so, and for a while longer.
void fly_until(Running_game& game, const std::function<bool()>& reached, Seconds afterwards) {
  constexpr Seconds longest_level = 900;
  Pilot pilot;
  game.ship().m_status.no_damage = true;
  game.run_until([&] { return pilot.fly(), reached(); }, longest_level);
  game.run_until([&] { return pilot.fly(), false; }, afterwards);
}

Image main_menu() {
  Headless_game game(R"({"first_start": false, "game": {"locale": "locales/EN.json", "menu_bgp": "bgp_3d_terrain"}})");
  game.run_for(3);
  return game.draw();
}

Image lesson() {
  Running_game game(Start::tutorial);
  fly_until(
      game, [&] { return game.level<Level_tutorial>().steps_done() == 12; }, 14);
  return game.draw();
}

Image hunters() {
  Running_game game(Start::space);
  play_to_a_fight(game);
  return game.draw();
}

Image cosmics() {
  Running_game game(Start::space);
  fly_until(
      game, [&] { return game.level<Level_space>().steps_left() == 2; }, 9);
  return game.draw();
}

} // namespace

int main() {
  const Labelled_picture cells[]{
      {U"The main menu", main_menu()},
      {U"The tutorial", lesson()},
      {U"Hunters", hunters()},
      {U"The last wave", cosmics()},
  };
  save(contact_sheet(cells, 2), source_dir() + "docs/screenshots.png");
}
