/*
 * Builds a chain of entities behind a head and keeps it moving. The head's loader makes the
 * segments one by one, each with the one before it as master, and hangs callbacks on them that
 * watch for a dead master or head. After the base update the head aims at its target, and each
 * segment takes speed and angle from the one in front alone.
 */
#include "game/entity/enemy/snake.hpp"

#include "game/entity/enemy/aim.hpp"
#include "util/json-util.hpp"

namespace {

bool has_live_master(const Entity& entity) {
  return entity.m_master.live() != nullptr;
}

void kill_if_master_death(Entity& segment, Delta_time) {
  if (!has_live_master(segment))
    segment.kill();
}

/// The countdown starts with the update after the one that finds the master dead.
struct Timed_kill_if_master_death {
  Seconds left{};
  bool counting = false;

  // With left at 0.5 and steps of 0.25, the update that finds the master dead only sets counting,
  // the next leaves 0.25 and the one after that kills.
  void operator()(Entity& segment, Delta_time dt) {
    if (counting) {
      left -= dt;
      if (left <= 0)
        segment.kill();
    }
    counting = counting || !has_live_master(segment);
  }
};

} // namespace

void Enemy_snake_head::update(Delta_time dt) {
  Proto_enemy::update(dt);
  m_phys.set_speed(m_speed);
  m_phys.deg = aim_deg(m_phys.pos, target_pos());
}

Enemy_snake_head::Loader::Loader(const json& entry) : Proto_enemy::Loader(entry) {
  m_speed = json_as<real>(required_key(entry, "speed")) * file_speed_scale;
  const json& tail = required_key(entry, "tail");
  m_tail_name = json_as<Str>(required_key(tail, "name"));
  m_tail_count = read_count(tail, "count");
  m_kill_delay = json_value<real>(tail, "kill_delay", 0);
  m_enable_scatter_if_head_death = json_value(tail, "enable_scatter_if_head_death", false);
}

Entity* Enemy_snake_head::Loader::operator()(Entity* master, Vec pos) {
  auto& head = spawn<Enemy_snake_head>(master, pos);
  head.m_speed = m_speed;
  // A full world leaves the tail short.
  Entity* last = &head;
  // Each new segment becomes the front of the next, so deaths pass down the chain link by link.
  for (int i = 0; i < m_tail_count && last; ++i)
    last = add_segment(head, *last);
  return &head;
}

Entity* Enemy_snake_head::Loader::add_segment(Entity& head, Entity& front) const {
  Entity* made = kvt::entity_mgr->make_required(&front, m_tail_name, head.m_phys.pos);
  if (!made)
    return nullptr;
  Entity& segment = *made;
  // The callback holds its own reference to the head, as a segment's master is only the one in
  // front. Once the flag is cleared, Enemy_snake_tail::update no longer steers the segment.
  if (m_enable_scatter_if_head_death)
    segment.m_update_cbs.emplace_back([head_ref = Entity_ref(&head)](Entity& self, Delta_time) {
      if (!head_ref.live())
        self.m_status.ignore_scatter = false;
    });
  if (m_kill_delay != 0)
    segment.m_update_cbs.emplace_back(Timed_kill_if_master_death{.left = m_kill_delay});
  else
    segment.m_update_cbs.emplace_back(kill_if_master_death);
  return &segment;
}

void Enemy_snake_tail::update(Delta_time dt) {
  Proto_enemy::update(dt);
  // A segment that blasts may move has come loose from the chain.
  const Entity* master = m_master.live();
  if (!master || !m_status.ignore_scatter)
    return;
  const Phys& front = master->m_phys;
  // All segments start at the head's position, so each stands still until the one in front is
  // farther away than the radius, and the chain unrolls from the head.
  if (length(front.pos - m_phys.pos) > m_start_motion_radius) {
    m_phys.set_speed(front.speed);
    m_phys.deg = aim_deg(m_phys.pos, front.pos);
  } else {
    m_phys.speed = 0;
  }
}

Enemy_snake_tail::Loader::Loader(const json& entry)
    : Proto_enemy::Loader(entry), m_start_motion_radius(json_as<real>(required_key(entry, "start_motion_radius"))) {}

Entity* Enemy_snake_tail::Loader::operator()(Entity* master, Vec pos) {
  auto& segment = spawn<Enemy_snake_tail>(master, pos);
  segment.m_start_motion_radius = m_start_motion_radius;
  return &segment;
}
