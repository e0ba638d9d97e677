/*
 * Puts the game scene on top of a started `Headless_game` and offers tests ways to change its
 * world and wait for events. The base starts with its default seed; the given one is set once the
 * scene is built, so it governs what comes after.
 */
#include "support/game/running-game.hpp"

#include "core/resources.hpp"
#include "core/timing.hpp"
#include "game/entity/entity-mgr.hpp"
#include "game/level/level-empty.hpp"
#include "game/scene/scene-game.hpp"
#include "game/scene/scene-mgr.hpp"
#include "util/error.hpp"
#include "util/json-util.hpp"
#include "util/random.hpp"

Running_game::Running_game(Start start, std::uint32_t seed) {
  kvt::scene_mgr.add(std::make_shared<Scene_game>(start == Start::tutorial));
  set_rand_seed(seed);
  if (start == Start::arena) {
    kvt::level_mgr->set_level(make_level<Level_empty>);
    kvt::level_mgr->level()->m_on_finish = nullptr;
    spawn(player_kind, {256, 192});
  }
  step();
}

void Running_game::redefine(const Str& patch) {
  // The definitions are loaded afresh, so an earlier patch is not part of what this one changes.
  // In a merge patch, null removes a member.
  json definitions = load_json_res(entity_definitions_path);
  definitions.merge_patch(json::parse(patch));
  kvt::entity_mgr->register_types(definitions);
}

Collidable& Running_game::spawn(const Str& kind, Vec pos) {
  Entity* entity = kvt::entity_mgr->make_required(nullptr, kind, pos);
  kvt::require(entity, "no room for \"{}\"", kind);
  // A kind that is no `Collidable` makes the cast throw `std::bad_cast`.
  return dynamic_cast<Collidable&>(*entity);
}

Player& Running_game::replace_ship(Vec pos) {
  ship().m_status.live = false;
  spawn(player_kind, pos);
  return ship();
}

std::vector<Entity*> Running_game::live(Str_view prefix) const {
  std::vector<Entity*> found;
  for (Entity* entity : kvt::entity_mgr->entities())
    if (entity->m_status.live && entity->m_name.starts_with(prefix))
      found.push_back(entity);
  return found;
}

Seconds Running_game::run_until(const std::function<bool()>& done, Seconds limit) {
  // `done` is asked before each step, so a condition that already holds returns 0. The time is
  // counted here, so the loop ends even when the game has exited and `step` does nothing.
  for (Seconds time = 0; time <= limit; time += kvt::target_update_time) {
    if (done())
      return time;
    step();
  }
  return -1;
}
