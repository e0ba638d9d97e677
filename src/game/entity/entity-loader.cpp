/*
 * Shared ground for the concrete loaders: `prepare` places a new entity, and the readers check the
 * numbers of a definition. A value out of range throws while the definition is read, before it can
 * drive a loop or a timer.
 */
#include "game/entity/entity-loader.hpp"

#include "game/entity/entity.hpp"
#include "util/error.hpp"
#include "util/json-util.hpp"

void Entity_loader::prepare(Entity& entity, Entity* master, Vec pos) {
  entity.m_master = master;
  entity.m_phys.pos = pos;
  if (master) {
    entity.m_phys.deg = wrap_deg(master->m_phys.deg);
    entity.m_phys.set_speed(master->m_phys.speed);
  }
}

const json& required_key(const json& node, const Str& key) {
  const json* member = json_find(node, key);
  kvt::require(member, "the key \"{}\" is missing", key);
  return *member;
}

// A fallback passes the same checks as a value from the file. 10000 is accepted, 10001 throws, and
// -3 becomes 0.
int read_count(const json& node, const Str& key, std::optional<int> fallback) {
  constexpr int most = 10'000;
  const int count = fallback ? json_value(node, key, *fallback) : json_as<int>(required_key(node, key));
  kvt::require(count <= most, "\"{}\" is {}, but must be at most {}", key, count, most);
  return std::max(count, 0);
}

Seconds read_period(const json& node, const Str& key, std::optional<Seconds> fallback) {
  constexpr Seconds shortest = 0.001;
  const Seconds period = fallback ? json_value(node, key, *fallback) : json_as<Seconds>(required_key(node, key));
  // 0 is let through apart from the lower bound: 0.001 passes, while 0.0005 and -1 throw.
  kvt::require(period == 0 || period >= shortest, "\"{}\" is {}, but must be 0 or at least {}", key, period, shortest);
  return period;
}
