#pragma once
#include "game/entity/player/player.hpp"
#include "game/level/level-mgr.hpp"
#include "support/game/headless-game.hpp"

/// A `Headless_game` with the real game scene on top, its level made and its random numbers seeded.
class Running_game : public Headless_game {
public:
  enum class Start {
    tutorial,
    space,
    arena, ///< the empty level with a ship in the middle, which no death ends
  };

  explicit Running_game(Start start, std::uint32_t seed = 1);

  /// Lays a JSON merge patch over the shipped entity definitions. It holds for the entities made afterwards.
  void redefine(const Str& patch);
  /// Makes an entity that has hit points, or throws `kvt::Error` when the world is full.
  Collidable& spawn(const Str& kind, Vec pos);
  Player& ship() { return *find_player(); }
  /// Makes another ship the player, in place of the present one.
  Player& replace_ship(Vec pos);
  /// The live entities whose kind begins with `prefix`, in the manager's order.
  std::vector<Entity*> live(Str_view prefix) const;

  template <class Level_type>
  Level_type& level() {
    return dynamic_cast<Level_type&>(*kvt::level_mgr->level());
  }

  /// Steps until `done` says so and returns the game time that it took, or a negative one after `limit`.
  Seconds run_until(const std::function<bool()>& done, Seconds limit);
};
