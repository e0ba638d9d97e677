/*
 * Lets one `Pilot` play until the level has a set number of steps left, then for 3.5 s more.
 */
#include "support/game/space-fight.hpp"

#include "game/level/level-space.hpp"
#include "support/game/pilot.hpp"

void play_to_a_fight(Running_game& game) {
  constexpr std::size_t steps_left_at_three_hunters = 15;
  Pilot pilot;
  const auto fly_until = [&](const std::function<bool()>& done, Seconds limit) {
    // `run_until` asks this before each step, which is just when the pilot must set its keys.
    const auto fly = [&] {
      pilot.fly();
      return done();
    };
    game.run_until(fly, limit);
  };
  fly_until([&] { return game.level<Level_space>().steps_left() == steps_left_at_three_hunters; }, 200);
  fly_until([] { return false; }, 3.5);
}
