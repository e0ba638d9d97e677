#include "game/entity/collider/collider-2d-tree.hpp"

#include <algorithm>

#include "engine/graphic/util/primitives.hpp"

namespace {

constexpr int depth_limit = 6;
constexpr std::size_t max_leaves = 1U << depth_limit;

/// A node is not cut into parts with a side of this or less.
constexpr real thinnest_side = 10;

bool is_too_thin(const Rect& rect) {
  return rect.w <= thinnest_side || rect.h <= thinnest_side;
}

} // namespace

void Collider_2d_tree::resolve(std::span<Entity* const> entities) {
  m_search.gather(entities, Contact_search::Scope::on_screen);
  const std::span<const Index> everyone = m_search.everyone();
  if (everyone.size() >= 2) {
    m_members.assign(everyone.begin(), everyone.end());
    m_node_rects.clear();
    m_node_rects.reserve(2 * max_leaves);
    m_leaves.clear();
    m_leaves.reserve(max_leaves);

    const Contact_search::Extent extent = m_search.extent_of(everyone);
    const int depth = std::min(static_cast<int>(std::sqrt(everyone.size())), depth_limit);
    build({extent.min.x, extent.min.y, extent.size().x, extent.size().y}, {0, everyone.size()}, depth);

    std::size_t pair_count = 0;
    for (const List leaf : m_leaves)
      pair_count += Contact_search::pairs_among(leaf.size);
    m_search.search(m_leaves.size(), pair_count, [this](std::size_t i, Contact_search::Pairs& found) {
      m_search.offer_group(members(m_leaves[i]), found);
    });
  }
  m_search.record_contacts();
}

/// Appends a new list of those members that belong, in their order.
template <class Predicate>
Collider_2d_tree::List Collider_2d_tree::select(List list, Predicate belongs) {
  const std::size_t start = m_members.size();
  m_members.resize(start + list.size);
  std::size_t end = start;
  for (const Index index : members(list)) {
    // The side of a body is a coin toss, so a branch here would be mispredicted half the time.
    m_members[end] = index;
    end += belongs(m_search.bodies()[index]) ? 1 : 0;
  }
  m_members.resize(end);
  return {start, end - start};
}

void Collider_2d_tree::build(const Rect& rect, List list, int depth) {
  m_node_rects.push_back(rect);
  if (list.size < 2)
    return;

  // The cut lies half the members' extent from the node's own edge, which need not be in their middle.
  const Vec extent = depth > 0 ? m_search.extent_of(members(list)).size() : Vec{};
  const bool split_x = extent.x > extent.y;
  const real half = (split_x ? extent.x : extent.y) / 2;
  const Rect left = split_x ? Rect(rect.x, rect.y, half, rect.h) : Rect(rect.x, rect.y, rect.w, half);
  const Rect right =
      split_x ? Rect(rect.x + half, rect.y, rect.w - half, rect.h) : Rect(rect.x, rect.y + half, rect.w, rect.h - half);
  if (depth == 0 || is_too_thin(left) || is_too_thin(right)) {
    m_leaves.push_back(list);
    return;
  }

  using Body = Contact_search::Body;
  const real cut = split_x ? right.x : right.y;
  const real Vec::*axis = split_x ? &Vec::x : &Vec::y;
  build(left, select(list, [=](const Body& body) { return cut > body.center.*axis - body.radius; }), depth - 1);
  build(right, select(list, [=](const Body& body) { return cut <= body.center.*axis + body.radius; }), depth - 1);
}

void Collider_2d_tree::draw_debug(Image& dst, Vec offset) const {
  for (const Rect& rect : m_node_rects)
    draw_rect(dst, {rect.x + offset.x, rect.y + offset.y, rect.w, rect.h}, pal8::white);
}
