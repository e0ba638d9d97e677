/*
 * Keeps a tree of squares between steps and refills it with each step's bodies. `resolve` empties
 * the nodes used last time, inserts every body from the root down, and then lets each body walk
 * the tree to collect its neighbours. `m_visited` and the `visited` flags must agree, since the
 * flags steer that walk and the list tells which nodes to reset.
 */
#include "game/entity/collider/collider-qtree.hpp"

#include <algorithm>
#include <array>

#include "engine/graphic/animation/hitbox.hpp"
#include "engine/graphic/util/primitives.hpp"

namespace {

/// Walking the tree for one entity takes about as long as offering this many pairs.
constexpr std::size_t query_cost = 300;

} // namespace

struct Collider_qtree::Qtree {
  Vec corner;
  real side;
  int depth;
  bool visited = false;             ///< queries skip the many nodes that are left over from earlier steps
  std::array<Qtree*, 4> children{}; ///< top-left, top-right, bottom-left, bottom-right
  std::vector<Index> list;

  Qtree(Vec new_corner, real new_side, int new_depth) : corner(new_corner), side(new_side), depth(new_depth) {}

  bool is_split() const { return children.front() != nullptr; }

  /// What lies outside the node goes to the right and to the bottom.
  Qtree& child_at(Vec floored_pos) const {
    const bool left = floored_pos.x >= corner.x && floored_pos.x < corner.x + side / 2;
    const bool top = floored_pos.y >= corner.y && floored_pos.y < corner.y + side / 2;
    return *children[(top ? 0 : 2) + (left ? 0 : 1)];
  }

  /// Of two circles that overlap, the larger has the other's centre within twice its radius.
  bool is_reached_by(const Contact_search::Body& body) const {
    const Vec point = body.center;
    const real reach = 2 * body.radius;
    // The point of the square nearest to the centre, or the centre itself when it is inside. With
    // radius 5 and a square from (0, 0) to (32, 32), a centre at (40, 16) is 8 away, within the
    // reach of 10.
    const Vec nearest(std::clamp(point.x, corner.x, corner.x + side), std::clamp(point.y, corner.y, corner.y + side));
    return dot(point - nearest, point - nearest) <= reach * reach;
  }

  void draw(Image& dst, Vec offset) const {
    if (!is_split())
      return;
    const Vec middle = corner + Vec(side, side) / 2 + offset;
    const Vec low = floor_vec(corner) + offset;
    const Vec high = Vec(std::ceil(corner.x + side), std::ceil(corner.y + side)) + offset;
    draw_line(dst, {middle.x, low.y}, {middle.x, high.y}, pal8::white, blend_diff);
    draw_line(dst, {low.x, middle.y}, {high.x, middle.y}, pal8::white, blend_diff);
    for (const Qtree* child : children)
      child->draw(dst, offset);
  }
};

Collider_qtree::Collider_qtree(int max_depth, std::size_t capacity, int width, int height)
    : m_max_depth(max_depth), m_capacity(capacity),
      m_root(m_pool.new_object<Qtree>(Vec{}, static_cast<real>(std::max(width, height)), 0)) {}

void Collider_qtree::resolve(std::span<Entity* const> entities) {
  // Only used nodes are reset, so the cost follows the traffic and not the size of the tree. The
  // old indices must go, as they refer to the previous step's bodies.
  for (Qtree* node : m_visited) {
    node->list.clear();
    node->visited = false;
  }
  m_visited.clear();

  m_search.gather(entities, Contact_search::Scope::anywhere);
  for (const Index index : m_search.everyone())
    insert(*m_root, index);

  // Each body is offered with every member of the leaves that it reaches, its own among them.
  const std::size_t count = m_search.bodies().size();
  std::size_t pair_count = count * query_cost;
  for (const Qtree* node : m_visited)
    pair_count += node->list.size() * node->list.size();
  m_search.search(count, pair_count, [this](std::size_t i, Contact_search::Pairs& found) {
    const Contact_search::Body& body = m_search.bodies()[i];
    if (m_root->is_reached_by(body))
      offer_neighbours(*m_root, static_cast<Index>(i), found);
  });
  m_search.record_contacts();
}

// Goes down to a leaf and marks every node on the way. When a leaf splits, the loop carries on
// into one of its new children, so the newcomer still ends up in a leaf.
void Collider_qtree::insert(Qtree& from, Index index) {
  const Vec pos = floor_vec(m_search.bodies()[index].pos);
  for (Qtree* node = &from;; node = &node->child_at(pos)) {
    if (!std::exchange(node->visited, true))
      m_visited.push_back(node);
    if (node->is_split())
      continue;
    if (!should_split(*node, index)) {
      node->list.push_back(index);
      return;
    }
    split(*node);
  }
}

bool Collider_qtree::should_split(const Qtree& leaf, Index newcomer) const {
  if (leaf.list.size() < m_capacity || leaf.depth >= m_max_depth)
    return false;
  const Hitbox& hitbox = *m_search.bodies()[newcomer].hitbox;
  // The hitbox, measured from the position, must fit into half the leaf's side: a centre of (3,
  // -4) with radius 5 needs 9. Otherwise the leaf grows beyond its capacity.
  return std::max(std::abs(hitbox.center.x), std::abs(hitbox.center.y)) + hitbox.radius <= leaf.side / 2;
}

void Collider_qtree::split(Qtree& leaf) {
  const real half = leaf.side / 2;
  const auto make_child = [&](int col, int row) {
    return m_pool.new_object<Qtree>(leaf.corner + Vec(col, row) * half, half, leaf.depth + 1);
  };
  // The children must be in place before the reinsertion: `insert` then passes this node by and
  // leaves `leaf.list` untouched while it is being walked.
  leaf.children = {make_child(0, 0), make_child(1, 0), make_child(0, 1), make_child(1, 1)};
  for (const Index index : leaf.list)
    insert(leaf, index);
  leaf.list.clear();
}

// Split nodes have empty lists, so pairs come from leaves alone. A body meets itself here, which
// `offer` drops, and two bodies may find each other from both sides, which `record_contacts`
// reduces to one pair.
void Collider_qtree::offer_neighbours(const Qtree& node, Index index, Contact_search::Pairs& found) const {
  const Contact_search::Body& body = m_search.bodies()[index];
  for (const Index neighbour : node.list)
    m_search.offer(index, neighbour, found);
  if (node.is_split())
    for (const Qtree* child : node.children)
      if (child->visited && child->is_reached_by(body))
        offer_neighbours(*child, index, found);
}

void Collider_qtree::draw_debug(Image& dst, Vec offset) const {
  m_root->draw(dst, offset);
}
