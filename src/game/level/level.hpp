#pragma once
#include <functional>

#include "core/image-fwd.hpp"
#include "util/timer.hpp"
#include "util/types.hpp"
#include "util/vec.hpp"

/// The scripted part of a game: it places the player, sends the enemies and draws the background.
/// A level never removes the entities that it made; whoever drops it clears the entity manager.
class Level {
public:
  Level();
  virtual ~Level() = default;
  Level(const Level&) = delete;
  Level& operator=(const Level&) = delete;

  /// One game tick. The base version is the death watch: it runs the finish action for every four
  /// seconds that the player has spent dead.
  virtual void update(Vec player_velocity, Delta_time dt);
  /// Draws what lies under the entities.
  virtual void draw_bg(Image& dst) const = 0;
  /// Draws what lies over the entities.
  virtual void draw_upper(Image&) const {}
  virtual Str name() const = 0;

  /// Set by a level that is complete; the game scene then drops it.
  bool m_done = false;
  /// The finish action, at first the game-over scene. While it is empty, death has no consequence.
  std::function<void()> m_on_finish;

private:
  Timer m_death_timer;
};

using Level_maker = std::function<Shared<Level>()>;

/// The `Level_maker` of a level class.
template <class T>
Shared<Level> make_level() {
  return std::make_shared<T>();
}
