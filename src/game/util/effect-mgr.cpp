/*
 * Holds effects in the order of adding; an effect's own `update` result decides when it is erased.
 */
#include "game/util/effect-mgr.hpp"

void Effect_mgr::add(Shared<Effect> effect) {
  m_effects.push_back(std::move(effect));
}

void Effect_mgr::update(Delta_time dt) {
  m_effects.remove_if([dt](const auto& effect) { return effect->update(dt); });
}

void Effect_mgr::draw(Image& dst) const {
  for (const auto& effect : m_effects)
    effect->draw(dst);
}
