#pragma once

#include "game/entity/collider/collider.hpp"
#include "game/entity/collider/contact-search.hpp"

/// Tries every pair. Of the two, only the one earlier in the list has to be on the screen.
class Collider_simple : public Collider {
public:
  void resolve(std::span<Entity* const> entities) override {
    m_search.gather(entities, Contact_search::Scope::anywhere);
    m_search.search_group(m_search.everyone());
    m_search.record_contacts();
  }
  std::size_t pairs_tried() const override { return m_search.pairs_tried(); }

private:
  Contact_search m_search;
};

/// A place for trying out a resolver from the console; at present it is the simple one.
class Collider_experimental_2 final : public Collider_simple {};
