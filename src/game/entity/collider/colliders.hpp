#pragma once

#include <array>

#include "util/types.hpp"

class Collider;

struct Collider_kind {
  Str_view name;
  Shared<Collider> (*make)();
};

/// Every resolver, under the name that the console knows it by.
extern const std::array<Collider_kind, 7> g_colliders;

/// A new resolver of that exact name. Throws `std::out_of_range` when there is none.
Shared<Collider> make_collider(Str_view name);

/// Gives `kvt::entity_mgr` the resolver that every level starts with, a 2-d tree.
void set_default_collider();
