#pragma once

#include "engine/graphic/util/rect.hpp"
#include "game/entity/collider/collider.hpp"
#include "game/entity/collider/contact-search.hpp"

/// Halves the on-screen entities again and again along their longer extent, and tries the pairs within each leaf.
/// An entity that straddles a cut is on both sides of it.
class Collider_2d_tree final : public Collider {
public:
  void resolve(std::span<Entity* const> entities) override;
  std::size_t pairs_tried() const override { return m_search.pairs_tried(); }

  /// The outline of every node of the last tree that was built.
  void draw_debug(Image& dst, Vec offset) const override;

private:
  using Index = Contact_search::Index;

  /// The bodies of one node: a stretch of `m_members`.
  struct List {
    std::size_t start;
    std::size_t size;
  };

  std::span<const Index> members(List list) const { return std::span(m_members).subspan(list.start, list.size); }
  void build(const Rect& rect, List list, int depth);

  template <class Predicate>
  List select(List list, Predicate belongs);

  Contact_search m_search;
  std::vector<Index> m_members; ///< the lists of all nodes, end to end, so that a step allocates nothing
  std::vector<Rect> m_node_rects;
  std::vector<List> m_leaves;
};
