#pragma once

#include "game/entity/collider/collider.hpp"

/// Finds nothing: everything passes through everything.
class Collider_empty final : public Collider {
public:
  void resolve(std::span<Entity* const> /*entities*/) override {}
};
