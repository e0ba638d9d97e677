#pragma once

#include <array>
#include <optional>

#include "util/types.hpp"

class Collider;

/// While collisions take longer than a whole step, tries four resolvers for a few steps each, keeps the fastest
/// for a while, and then measures again. Steps that are fast enough change nothing.
class Collider_optimizer {
public:
  /// Takes what the previous collision pass cost; returns the resolver to change to, or null.
  Shared<Collider> update(Seconds collider_time);

private:
  static constexpr std::array<Str_view, 4> candidates{"2d-tree", "qtree", "grid", "simple"};
  static constexpr int samples_per_candidate = 5;
  static constexpr int cooldown_steps = 360;

  Shared<Collider> next_candidate();

  std::array<Seconds, candidates.size()> m_total_times{}; ///< of this cycle's samples
  std::optional<std::size_t> m_index;                     ///< the candidate being measured; none before the first cycle
  int m_samples = samples_per_candidate;                  ///< still to take of it
  int m_cooldown{};                                       ///< steps until measuring resumes
};
