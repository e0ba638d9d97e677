/*
 * Keeps the loaders by the name of their kind and steps the world in a fixed order of passes.
 * `make` finds a loader, reading the definition file again for a name it lacks, and runs it; a new
 * slot waits in the list until the next `update` merges it. `update` settles deaths first, then
 * applies the queued scatters, resolves collisions and moves what is still live. Types must be
 * registered before anything can be made.
 */
#include "game/entity/entity-mgr.hpp"

#include <algorithm>

#include "core/debug-switches.hpp"
#include "core/game-settings.hpp"
#include "core/hooks.hpp"
#include "core/resources.hpp"
#include "game/entity/collider/collider-optimizer.hpp"
#include "game/entity/collider/collider.hpp"
#include "game/entity/entity-loader.hpp"
#include "game/entity/entity-types.hpp"
#include "game/entity/util/play-area.hpp"
#include "util/error.hpp"
#include "util/json-util.hpp"
#include "util/log.hpp"
#include "util/scope-exit.hpp"

namespace {

/// How far beyond the canvas an entity may stray.
constexpr int bounds_margin = 1000;

bool has_played_out(const Entity_status& status) {
  return (status.kill_by_end_anim && status.end_anim) || (status.kill_by_end_frame && status.end_frame);
}

// `kill` sets `killme` and `removeme`, and `status` is a reference, so an entity that has played
// out gets `on_kill` and then `on_remove` in this same call.
void run_death_requests(Entity& entity) {
  const Entity_status& status = entity.m_status;
  if (has_played_out(status))
    entity.kill();
  if (status.killme)
    entity.on_kill();
  if (status.removeme && !status.removed)
    entity.on_remove();
}

} // namespace

// Constructor and destructor are defined here because the header only declares
// `Collider_optimizer`, and deleting it needs the full type.
Entity_mgr::Entity_mgr() : m_optimizer(std::make_unique<Collider_optimizer>()) {}

Entity_mgr::~Entity_mgr() {
  clear();
}

void Entity_mgr::register_types() {
  // The old loaders point to animations that have just been replaced, so they go even if the file is broken.
  m_entity_loaders.clear();
  register_types(load_json_res(entity_definitions_path));
}

// A faulty entry ends the loop with an error; the loaders built before it stay registered.
void Entity_mgr::register_types(const json& definitions) {
  m_entity_loaders.clear();
  for (const Str& name : json_get_keys(definitions))
    add_loader(name, definitions.at(name));
}

// The map is written only after the loader is built, so a failed entry leaves an earlier loader of
// that name in place. An entry without "type" gets the name "error type", which no loader has, and
// fails as an unknown type. JSON errors leave as `kvt::Error` too.
Shared<Entity_loader> Entity_mgr::add_loader(const Str& name, const json& entry) {
  try {
    Shared<Entity_loader> loader = make_entity_loader(entry.value("type", "error type"), entry);
    m_entity_loaders[name] = loader;
    return loader;
  } catch (const kvt::Error& error) {
    kvt::fail("entity \"{}\": {}", name, error.message());
  } catch (const json::exception& error) {
    kvt::fail("entity \"{}\": {}", name, error.what());
  }
}

Shared<Entity_loader> Entity_mgr::find_loader(const Str& name) {
  // With no loaders at all the file is not consulted, so `forget_types` cannot be undone by asking
  // for a single kind.
  kvt::require(!m_entity_loaders.empty(), "вызови register_types для заполнения m_entity_loaders");
  if (const auto found = m_entity_loaders.find(name); found != m_entity_loaders.end())
    return found->second;
  // The entry may have been added to the file while the game runs.
  const json definitions = load_json_res(entity_definitions_path);
  // A name that the file lacks is no faulty entry but an unknown kind: its type is read from nothing, and the
  // reader's own error for that is what the console reports.
  if (!definitions.contains(name))
    static_cast<void>(json().value("type", Str()));
  return add_loader(name, definitions.at(name));
}

// Loaders may call back into `make`, so this nests. If "a" makes "b" and "b" asks for "a" again,
// the stack holds a and b, and the second "a" throws instead of recursing without end.
Entity* Entity_mgr::run_loader(Entity_loader& loader, Entity* master, const Str& name, Vec pos) {
  for (const Str* outer : m_kinds_being_made)
    kvt::require(*outer != name, "entity \"{}\" makes itself", name);
  // An explosion makes no entity of its own, so it still pushes, and each piece of its debris is refused alone.
  if (loader.makes_entity() && is_full())
    return nullptr;
  // The stack keeps a pointer to the caller's string, which must outlive the loader's run. The
  // scope exit pops it even when the loader throws; a name left behind would make later requests
  // for that kind fail.
  m_kinds_being_made.push_back(&name);
  const Scope_exit done([this] { m_kinds_being_made.pop_back(); });

  Entity* entity = loader(master, pos);
  // The name is set only after the loader returns, so code that runs inside the loader cannot rely
  // on it.
  if (entity)
    entity->m_name = name;
  return entity;
}

// The shared pointer lives until `run_loader` returns, so the loader survives even if the registry
// is cleared during its run.
Entity* Entity_mgr::make(Entity* master, const Str& name, Vec pos) {
  return run_loader(*find_loader(name), master, name, pos);
}

Entity* Entity_mgr::make_required(Entity* master, const Str& name, Vec pos) {
  const Shared<Entity_loader> loader = find_loader(name);
  if (loader->makes_entity())
    return run_loader(*loader, master, name, pos);
  // The error names whoever asked: the innermost kind being made, or else the master's kind, or
  // nobody when there is neither.
  if (m_kinds_being_made.empty() && !master)
    kvt::fail("\"{}\" makes no entity", name);
  const Str& asker = m_kinds_being_made.empty() ? master->m_name : *m_kinds_being_made.back();
  kvt::fail("entity \"{}\": \"{}\" makes no entity", asker, name);
}

// The order matters. Entities that left the area are marked just before the pass that removes
// them, and a scatter queued by a death callback still acts in this step. An entity killed during
// collisions or updates waits for the next step to get its callbacks.
void Entity_mgr::update(Delta_time dt) {
  m_entities.merge_born();
  remove_out_of_bounds();
  kill_and_remove();
  apply_scatters();
  optimize_collider();
  resolve_collisions();
  update_entities(dt);
}

void Entity_mgr::remove_out_of_bounds() {
  for (Entity* entity : entities()) {
    Entity_status& status = entity->m_status;
    if (!status.live || status.ignore_bound)
      continue;
    if ((status.remove_out_of_screen && status.out_of_screen) || !is_near_canvas(entity->m_phys.pos, bounds_margin)) {
      // `killme` is left as it is, so leaving the area does not by itself call `on_kill`.
      status.live = false;
      status.removeme = true;
    }
  }
}

// This pass and the updates go by index, as the callbacks that they run may clear the list.
void Entity_mgr::kill_and_remove() {
  for (std::size_t i = 0; i < entities().size(); ++i) {
    if (Entity& entity = *entities()[i]; !entity.m_status.removed)
      run_death_requests(entity);
    m_entities.free_if_finished(i);
  }
}

void Entity_mgr::apply_scatters() {
  // Without a player the scatters are discarded, not saved for later: the queue is emptied either
  // way.
  if (m_player && !m_scatters.empty())
    for (Entity* entity : entities())
      if (entity->m_status.live && !entity->m_status.ignore_scatter)
        for (const Scatter& scatter : m_scatters)
          scatter.apply(*entity, entity == m_player);
  m_scatters.clear();
}

void Entity_mgr::optimize_collider() {
  if (!collider_autoopt)
    return;
  // The time comes from the previous step's collision pass, as this step's has yet to run. A null
  // result keeps the present collider.
  if (Shared<Collider> next = m_optimizer->update(m_collider_time))
    m_collider = std::move(next);
}

void Entity_mgr::resolve_collisions() {
  // Reset first, so that the optimizer is not given an old time once there is no collider.
  m_collider_time = 0;
  if (!m_collider)
    return;
  const Seconds start = kvt::get_time();
  m_collider->resolve(entities());
  m_collider_time = kvt::get_time() - start;
}

std::size_t Entity_mgr::pairs_tried() const {
  return m_collider ? m_collider->pairs_tried() : 0;
}

// Entities made by these updates go to the list's waiting part, so this loop does not reach them.
// One killed by an earlier entity's update is skipped.
void Entity_mgr::update_entities(Delta_time dt) {
  for (std::size_t i = 0; i < entities().size(); ++i) // NOLINT(modernize-loop-convert)
    if (Entity& entity = *entities()[i]; entity.m_status.live)
      entity.update(dt);
}

void Entity_mgr::draw(Image& dst, Vec offset) {
  if (!kvt::debug_objects)
    return;
  for (const bool upper : {false, true})
    for (Entity* entity : entities())
      if (entity->m_status.live && entity->m_status.layer_up == upper)
        entity->draw(dst, offset);
}

void Entity_mgr::clear() {
  log_debug("Entity_mgr.clear");
  m_collider.reset();
  erase_entities();
}

// The player is a plain pointer into the list and must be dropped along with it, before the next
// merge destroys the entity.
void Entity_mgr::erase_entities() {
  m_player = nullptr;
  m_entities.clear();
  m_scatters.clear();
  Entity::reset_uid_counter();
}

// Uids are 16 bits wide and wrap, so in a long game two live entities can share one; the lowest
// slot wins.
Entity* Entity_mgr::find(Uid uid) const {
  for (Entity* entity : entities())
    if (entity->m_status.live && entity->m_uid == uid)
      return entity;
  return nullptr;
}

std::size_t Entity_mgr::live_count() const {
  return std::ranges::count_if(entities(), [](const Entity* entity) { return entity->m_status.live; });
}
