/*
 * Maps names to functions that build resolvers, so that one can be picked by text at run time.
 * `make_collider` searches the table in order, and each call builds a new object with state of its
 * own.
 */
#include "game/entity/collider/colliders.hpp"

#include <stdexcept>

#include "core/graphic-settings.hpp"
#include "game/entity/collider/collider-2d-tree.hpp"
#include "game/entity/collider/collider-empty.hpp"
#include "game/entity/collider/collider-experimental.hpp"
#include "game/entity/collider/collider-grid.hpp"
#include "game/entity/collider/collider-qtree.hpp"
#include "game/entity/collider/collider-simple.hpp"
#include "game/entity/entity-mgr.hpp"

namespace {

template <class Resolver>
Shared<Collider> make() {
  return std::make_shared<Resolver>();
}

// A capacity of 1 lets the second body split a leaf, and seven halvings leave the smallest leaves
// 1/128 of the root's side.
Shared<Collider> make_qtree() {
  constexpr int max_depth = 7;
  constexpr std::size_t capacity = 1;
  return std::make_shared<Collider_qtree>(max_depth, capacity, graphic::canvas_w, graphic::canvas_h);
}

} // namespace

// `Collider_optimizer` asks for some of these names, so renaming one here alone makes its call
// throw.
constinit const std::array<Collider_kind, 7> g_colliders{{
    {"empty", make<Collider_empty>},
    {"simple", make<Collider_simple>},
    {"experimental", make<Collider_experimental>},
    {"experimental-2", make<Collider_experimental_2>},
    {"qtree", make_qtree},
    {"grid", make<Collider_grid>},
    {"2d-tree", make<Collider_2d_tree>},
}};

Shared<Collider> make_collider(Str_view name) {
  for (const Collider_kind& kind : g_colliders)
    if (kind.name == name)
      return kind.make();
  throw std::out_of_range("no collision resolver is named \"" + Str(name) + "\"");
}

void set_default_collider() {
  kvt::entity_mgr->set_collider(make<Collider_2d_tree>());
}
