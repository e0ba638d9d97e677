#include "game/entity/collider/collider-optimizer.hpp"

#include <algorithm>

#include "core/timing.hpp"
#include "game/entity/collider/colliders.hpp"

Shared<Collider> Collider_optimizer::update(Seconds collider_time) {
  constexpr double slow_share_of_step = 1.1;
  if (m_cooldown > 0) {
    --m_cooldown;
    return {};
  }
  if (collider_time < slow_share_of_step * kvt::target_update_time)
    return {};
  if (m_samples == 0)
    return next_candidate();

  // The time goes to the current candidate whichever resolver produced it: after a cooldown, the last winner.
  const bool first_cycle_starts = !m_index;
  m_index = m_index.value_or(0);
  m_total_times[*m_index] += collider_time;
  --m_samples;
  return first_cycle_starts ? make_collider(candidates.front()) : nullptr;
}

Shared<Collider> Collider_optimizer::next_candidate() {
  m_samples = samples_per_candidate;
  if (++*m_index < candidates.size())
    return make_collider(candidates[*m_index]);

  // All have as many samples, so the least total is the least mean.
  const auto fastest = std::ranges::min_element(m_total_times) - m_total_times.begin();
  m_total_times = {};
  m_index = 0;
  m_cooldown = cooldown_steps;
  return make_collider(candidates[fastest]);
}
