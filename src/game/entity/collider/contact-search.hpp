#pragma once

#include <compare>
#include <span>

#include "game/entity/entity.hpp"

/// The work that all resolvers share. A resolver only says which bodies are near each other:
/// `gather`, then `search` with jobs that `offer` pairs, then `record_contacts`.
///
/// Jobs read the bodies and write only their own thread's list, and entities are changed on the calling thread
/// alone. So nothing is locked, and the outcome does not depend on the number of threads.
class Contact_search {
public:
  using Index = std::uint32_t;

  /// What a step needs of an entity that can be hit.
  struct Body {
    Vec pos;
    Vec center; ///< of the bounding circle, on the canvas
    real radius;
    bool on_screen; ///< on the canvas or in a narrow margin around it
    const Hitbox* hitbox;
    Collidable* entity;
  };

  /// Two bodies whose circles overlap, the lower index first.
  struct Pair {
    Index first;
    Index second;
    auto operator<=>(const Pair&) const = default;
  };
  using Pairs = std::vector<Pair>;

  enum class Scope { on_screen, anywhere };

  /// The corners of a box around some positions.
  struct Extent {
    Vec min;
    Vec max;
    Vec size() const { return max - min; }
  };

  /// A search of fewer pairs stays on the calling thread. It takes about a millisecond at most, whereas waiting for
  /// a worker on a busy machine can take several steps.
  static inline std::size_t min_parallel_pairs = 2'000'000;

  /// Starts a step: takes the live collidables that have a hitbox, in their order.
  void gather(std::span<Entity* const> entities, Scope scope);

  const std::vector<Body>& bodies() const { return m_bodies; }

  /// The index of every body.
  std::span<const Index> everyone() const { return m_everyone; }

  /// Needs at least one body.
  Extent extent_of(std::span<const Index> group) const;

  /// Calls `job(i, found)` for every i below `job_count`; on several threads if `pair_count`, a guess at how many
  /// pairs they will offer, makes that worth while.
  template <class Job>
  void search(std::size_t job_count, std::size_t pair_count, const Job& job) {
    m_pairs_tried += pair_count;
    run_jobs(job_count, pair_count, std::cref(job));
  }

  /// The sum of the guesses of every `search` since `gather`, polygon tests included: what the step has cost in
  /// pairs, the same on every machine.
  std::size_t pairs_tried() const { return m_pairs_tried; }

  /// Keeps the pair if `a` is on the screen and the two may touch. A pair may be offered many times.
  void offer(Index a, Index b, Pairs& found) const {
    if (m_bodies[a].on_screen && a != b && !m_filters[a].rules_out(m_filters[b]))
      keep_if_close(a, b, found);
  }

  /// Offers `group[row]` with each later member.
  void offer_row(std::span<const Index> group, std::size_t row, Pairs& found) const;

  /// Offers every pair of the group.
  void offer_group(std::span<const Index> group, Pairs& found) const;

  /// A `search` of every pair of one group, row by row.
  void search_group(std::span<const Index> group);

  /// Ends the step: tests the polygons of each pair once, tells the entities that touch, and forgets them all.
  void record_contacts();

  static std::size_t pairs_among(std::size_t count) { return count * (count - 1) / 2; }

private:
  /// Most of `may_collide` as two bit sets, since nearly all pairs are bullets that ignore each other.
  struct Filter {
    std::uint32_t is;
    std::uint32_t ignores;
    bool rules_out(Filter other) const { return ((ignores & other.is) | (other.ignores & is)) != 0; }
  };

  /// Aligned, so that two threads never write to one cache line.
  struct alignas(64) Thread_pairs {
    Pairs pairs;
  };

  Filter make_filter(const Entity& entity);
  void keep_if_close(Index a, Index b, Pairs& found) const;
  void run_jobs(std::size_t job_count, std::size_t pair_count, const std::function<void(std::size_t, Pairs&)>& job);
  void collect_pairs();

  std::vector<Body> m_bodies;
  std::vector<Filter> m_filters; ///< beside `m_bodies`
  std::vector<Index> m_everyone;
  std::vector<Type_id> m_classes; ///< those met so far; the place gives a class its bit
  std::vector<Thread_pairs> m_found;
  Pairs m_pairs;
  std::size_t m_pairs_tried = 0;
};
