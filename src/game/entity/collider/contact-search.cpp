/*
 * Turns a resolver's candidate pairs into contacts in two passes. `gather` lays the bodies out in
 * arrays that share one index and so must grow together. Offers then go through a bit filter, a
 * circle test and `may_collide`, and the survivors land in the list of the thread that found them.
 * `record_contacts` merges the lists, tests the polygons in a second search, merges again and
 * tells the entities.
 */
#include "game/entity/collider/contact-search.hpp"

#include <omp.h>

#include <algorithm>
#include <exception>

#include "engine/graphic/animation/hitbox.hpp"
#include "game/entity/collidable.hpp"
#include "game/entity/util/hit-test.hpp"
#include "game/entity/util/play-area.hpp"

class Player;

namespace {

constexpr int screen_margin = 32;

/// A polygon test takes about as long as offering this many pairs.
constexpr std::size_t polygon_test_cost = 100;

/// Enough for any ordinary step, which thus does not allocate.
constexpr std::size_t expected_pairs = 256;

// The three lowest bits mark kinds and the other 29 mark classes, which fills all 32.
constexpr std::uint32_t bullet_bit = 1;
constexpr std::uint32_t enemy_bit = 2;
constexpr std::uint32_t player_bit = 4;
constexpr std::uint32_t first_class_bit = 8;
constexpr std::ptrdiff_t class_bit_count = 29;

constexpr std::uint32_t bit_if(bool condition, std::uint32_t bit) {
  return condition ? bit : 0;
}

} // namespace

void Contact_search::gather(std::span<Entity* const> entities, Scope scope) {
  m_bodies.clear();
  m_filters.clear();
  m_everyone.clear();
  m_pairs_tried = 0;
  for (Entity* entity : entities) {
    if (!entity->m_status.live || !entity->m_status.collidable)
      continue;
    const Vec pos = entity->m_phys.pos;
    const bool on_screen = is_near_canvas(pos, screen_margin);
    if (!on_screen && (scope == Scope::on_screen || !is_finite(pos)))
      continue;
    Collidable* collidable = entity->as_collidable();
    const Hitbox* hitbox = collidable ? collidable->get_hitbox() : nullptr;
    if (!hitbox)
      continue;
    m_everyone.push_back(static_cast<Index>(m_bodies.size()));
    m_bodies.push_back({pos, pos + hitbox->center, hitbox->radius, on_screen, hitbox, collidable});
    m_filters.push_back(make_filter(*entity));
  }
}

Contact_search::Filter Contact_search::make_filter(const Entity& entity) {
  // The list of classes outlives the step, so a class keeps its bit. Place 0 gets 8, place 28 gets
  // the top bit, and later places get none.
  const auto place = std::ranges::find(m_classes, entity.m_type_id) - m_classes.begin();
  if (place == std::ssize(m_classes))
    m_classes.push_back(entity.m_type_id);
  // A class without a bit is still filtered, by `may_collide`.
  const std::uint32_t class_bit = place < class_bit_count ? first_class_bit << place : 0;

  const Entity_status status = entity.m_status;
  return {
      .is = class_bit | bit_if(status.is_bullet, bullet_bit) | bit_if(status.is_enemy, enemy_bit) |
            bit_if(entity.m_type_id == type_id_of<Player>(), player_bit),
      .ignores = bit_if(status.ignore_self_type, class_bit) | bit_if(status.ignore_bullet, bullet_bit) |
                 bit_if(status.ignore_enemy, enemy_bit) | bit_if(status.ignore_player, player_bit),
  };
}

Contact_search::Extent Contact_search::extent_of(std::span<const Index> group) const {
  Vec min = m_bodies[group.front()].pos;
  Vec max = min;
  for (const Index index : group) {
    const Vec pos = m_bodies[index].pos;
    min = {std::min(min.x, pos.x), std::min(min.y, pos.y)};
    max = {std::max(max.x, pos.x), std::max(max.y, pos.y)};
  }
  return {min, max};
}

void Contact_search::keep_if_close(Index a, Index b, Pairs& found) const {
  const Body& one = m_bodies[a];
  const Body& other = m_bodies[b];
  // The lower index goes first whichever way the pair was offered, so (5, 2) and (2, 5) become
  // equal and one can be dropped.
  if (circles_overlap(one.center, one.radius, other.center, other.radius) && may_collide(*one.entity, *other.entity))
    found.push_back({std::min(a, b), std::max(a, b)});
}

// Only the row's own body has to be on the screen; if it is not, the whole row is skipped.
void Contact_search::offer_row(std::span<const Index> group, std::size_t row, Pairs& found) const {
  const Index a = group[row];
  if (!m_bodies[a].on_screen)
    return;
  const Filter* filters = m_filters.data();
  const Filter filter = filters[a];
  for (const Index b : group.subspan(row + 1))
    if (!filter.rules_out(filters[b])) [[unlikely]]
      keep_if_close(a, b, found);
}

void Contact_search::offer_group(std::span<const Index> group, Pairs& found) const {
  // Adding 1 to `row` handles an empty group, for which `size() - 1` would wrap around.
  for (std::size_t row = 0; row + 1 < group.size(); ++row)
    offer_row(group, row, found);
}

void Contact_search::search_group(std::span<const Index> group) {
  search(group.size(), pairs_among(group.size()), [&](std::size_t row, Pairs& found) { offer_row(group, row, found); });
}

void Contact_search::run_jobs(std::size_t job_count, std::size_t pair_count,
                              const std::function<void(std::size_t, Pairs&)>& job) {
  // In one group, 2000 bodies make 1,999,000 pairs and stay on this thread, while 2001 make
  // 2,001,000 and may be shared out. The lists are added before the threads start, as growing
  // `m_found` inside the loop would move lists in use.
  const auto threads = static_cast<std::size_t>(pair_count < min_parallel_pairs ? 1 : omp_get_max_threads());
  while (m_found.size() < threads)
    m_found.emplace_back().pairs.reserve(expected_pairs);

  if (threads == 1) {
    for (std::size_t i = 0; i < job_count; ++i)
      job(i, m_found.front().pairs);
    return;
  }

  // An exception must not leave an OpenMP loop, so it is kept and rethrown afterwards, while the
  // other jobs still run. Of several failures the last one caught remains.
  std::exception_ptr failure;
#pragma omp parallel for schedule(dynamic, 4)
  for (std::size_t i = 0; i < job_count; ++i) {
    try {
      job(i, m_found[omp_get_thread_num()].pairs);
    } catch (...) {
#pragma omp critical(contact_search_failure)
      failure = std::current_exception();
    }
  }
  if (failure) {
    m_found.clear();
    std::rethrow_exception(failure);
  }
}

/// Moves what the threads have found into `m_pairs`, sorted and without repeats.
void Contact_search::collect_pairs() {
  m_pairs.clear();
  m_pairs.reserve(expected_pairs);
  for (Thread_pairs& found : m_found) {
    m_pairs.insert(m_pairs.end(), found.pairs.begin(), found.pairs.end());
    found.pairs.clear();
  }
  // Sorting brings equal pairs together for `unique`, and makes the order of contacts the same
  // however the jobs were spread.
  std::sort(m_pairs.begin(), m_pairs.end());
  m_pairs.erase(std::unique(m_pairs.begin(), m_pairs.end()), m_pairs.end());
}

void Contact_search::record_contacts() {
  collect_pairs();
  // The jobs read `m_pairs` while they write to the thread lists, so `m_pairs` may be replaced
  // only after the search has ended.
  search(m_pairs.size(), m_pairs.size() * polygon_test_cost, [this](std::size_t i, Pairs& touching) {
    const Body& a = m_bodies[m_pairs[i].first];
    const Body& b = m_bodies[m_pairs[i].second];
    if (polygons_overlap(*a.hitbox, a.pos, *b.hitbox, b.pos))
      touching.push_back(m_pairs[i]);
  });

  collect_pairs();
  for (const Pair pair : m_pairs) {
    Collidable& a = *m_bodies[pair.first].entity;
    Collidable& b = *m_bodies[pair.second].entity;
    a.add_contact(b);
    b.add_contact(a);
  }
  // This drops the pointers to the entities. `everyone()` keeps its indices until the next
  // `gather`, so they must not be used on `bodies()` before then.
  m_bodies.clear();
}
