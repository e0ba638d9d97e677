/*
 * Maps the "type" of a definition to the loader class that reads it. `make_entity_loader` walks a
 * constant table and calls the matching row's function, which builds the loader from the entry;
 * errors from that constructor pass through to the caller.
 */
#include "game/entity/entity-types.hpp"

#include "game/entity/bonus-loader.hpp"
#include "game/entity/bullet-loader.hpp"
#include "game/entity/enemy/cosmic-hunter.hpp"
#include "game/entity/enemy/cosmic-waiter.hpp"
#include "game/entity/enemy/cosmic.hpp"
#include "game/entity/enemy/enemy-tutorial.hpp"
#include "game/entity/enemy/illaen.hpp"
#include "game/entity/enemy/snake.hpp"
#include "game/entity/explosion-loader.hpp"
#include "game/entity/particle-loader.hpp"
#include "game/entity/player/player-dark.hpp"
#include "util/error.hpp"

namespace {

struct Loader_type {
  Str_view name;
  Shared<Entity_loader> (*make)(const json& entry);
};

// Gives every loader class the same function signature, so that the table can hold them as plain
// pointers. A `Loader` must derive from `Entity_loader` and be constructible from the entry.
template <class Loader>
Shared<Entity_loader> make(const json& entry) {
  return std::make_shared<Loader>(entry);
}

// A new type needs a row here. Names are compared whole, so "enemy.cosmic" does not catch
// "enemy.cosmic.hunter" and the order of the rows is free.
constexpr Loader_type loader_types[] = {
    {"explosion", make<Explosion_loader>},
    {"bonus", make<Bonus_loader>},
    {"bullet", make<Bullet_loader>},
    {"particle", make<Particle_loader>},
    {"enemy.illaen", make<Illaen::Loader>},
    {"enemy.cosmic.hunter", make<Cosmic_hunter::Loader>},
    {"enemy.cosmic.waiter", make<Cosmic_waiter::Loader>},
    {"enemy.cosmic", make<Cosmic::Loader>},
    {"enemy.tutorial", make<Enemy_tutorial::Loader>},
    {"snake.head", make<Enemy_snake_head::Loader>},
    {"snake.tail", make<Enemy_snake_tail::Loader>},
    {"player.boo.dark", make<Player_dark::Loader>},
};

} // namespace

Shared<Entity_loader> make_entity_loader(const Str& type, const json& entry) {
  for (const Loader_type& row : loader_types)
    if (row.name == type)
      return row.make(entry);
  // Logs and scripts know the message with the lookup's word at its end.
  kvt::fail("тип загрузчика объекта \"{}\" не зарегистрирован\nunordered_map::at", type);
}
