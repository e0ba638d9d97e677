#pragma once

#include <algorithm>
#include <span>
#include <vector>

class Collidable;

/// The entities that touch one entity. A bullet seldom meets more than one, so the first costs no allocation.
class Contact_set {
public:
  /// Each once, sorted by address.
  std::span<Collidable* const> items() const {
    return m_several.empty() ? std::span(&m_first, m_first ? 1U : 0U) : std::span(m_several);
  }

  void insert(Collidable* entity) {
    if (!m_first || m_first == entity) {
      m_first = entity;
      return;
    }
    if (m_several.empty())
      m_several.push_back(m_first);
    const auto place = std::ranges::lower_bound(m_several, entity);
    if (place == m_several.end() || *place != entity)
      m_several.insert(place, entity);
  }

  void clear() {
    m_first = nullptr;
    m_several.clear();
  }

private:
  Collidable* m_first{};
  std::vector<Collidable*> m_several; ///< all of them, once there is a second
};
