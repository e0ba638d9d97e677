#pragma once

#include "game/entity/collider/collider.hpp"
#include "game/entity/collider/contact-search.hpp"
#include "util/mempool.hpp"

/// Files each entity by its position in a quad-tree over a fixed square, and tries it against whatever lies
/// within twice its radius. Nodes only ever split, so the tree settles into the shape of the level's traffic.
class Collider_qtree final : public Collider {
public:
  /// A leaf splits once it holds `capacity` entities. The square starts at (0, 0) and covers `width` x `height`.
  Collider_qtree(int max_depth, std::size_t capacity, int width, int height);

  void resolve(std::span<Entity* const> entities) override;
  std::size_t pairs_tried() const override { return m_search.pairs_tried(); }

  /// A cross in every node that has split.
  void draw_debug(Image& dst, Vec offset) const override;

private:
  using Index = Contact_search::Index;
  struct Qtree;

  void insert(Qtree& from, Index index);
  bool should_split(const Qtree& leaf, Index newcomer) const;
  void split(Qtree& leaf);
  void offer_neighbours(const Qtree& node, Index index, Contact_search::Pairs& found) const;

  int m_max_depth;
  std::size_t m_capacity;
  Contact_search m_search;
  Mem_pool m_pool;
  Qtree* m_root;
  std::vector<Qtree*> m_visited; ///< the nodes that this step's entities lie in or below
};
