#pragma once
// The snake: a head that chases the player, and a chain of segments. Each segment's master is the one in front of it,
// and it dies with that one, so a cut chain loses everything behind the cut. A master that is dead, or whose slot now
// holds another entity, counts as gone.
#include "game/entity/enemy/proto-enemy.hpp"
#include "game/entity/entity-ref.hpp"

/// The type "snake.head": it flies straight at the player.
class Enemy_snake_head final : public Proto_enemy {
public:
  class Loader;
  Enemy_snake_head() : Proto_enemy(type_id_of<Enemy_snake_head>()) {}

  void update(Delta_time dt) override;

private:
  real m_speed{};
};

/// Makes the head with its whole tail, all in one place.
class Enemy_snake_head::Loader final : public Proto_enemy::Loader {
public:
  /// Needs "speed", and "tail" with its "name" and "count".
  explicit Loader(const json& entry);
  Entity* operator()(Entity* master, Vec pos) override;

private:
  /// Null when the world is full.
  Entity* add_segment(Entity& head, Entity& front) const;

  real m_speed{};
  Str m_tail_name;
  int m_tail_count{};
  real m_kill_delay{}; ///< seconds by which a segment outlives the one in front
  bool m_enable_scatter_if_head_death = false;
};

/// The type "snake.tail": it follows its master at the master's speed, and waits while it is close enough.
class Enemy_snake_tail final : public Proto_enemy {
public:
  class Loader;
  Enemy_snake_tail() : Proto_enemy(type_id_of<Enemy_snake_tail>()) {}

  void update(Delta_time dt) override;

private:
  real m_start_motion_radius{};
};

class Enemy_snake_tail::Loader final : public Proto_enemy::Loader {
public:
  /// Needs "start_motion_radius".
  explicit Loader(const json& entry);
  Entity* operator()(Entity* master, Vec pos) override;

private:
  real m_start_motion_radius;
};
