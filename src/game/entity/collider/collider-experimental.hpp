#pragma once

#include "engine/graphic/util/rect.hpp"
#include "game/entity/collider/collider.hpp"
#include "game/entity/collider/contact-search.hpp"

/// Grows clusters of entities whose boxes meet, and tries the pairs within each cluster.
/// A box is centred on the entity, so a hitbox that is not may miss a contact.
class Collider_experimental final : public Collider {
public:
  void resolve(std::span<Entity* const> entities) override;
  /// A body tried against a cluster counts as a pair.
  std::size_t pairs_tried() const override { return m_search.pairs_tried() + m_cluster_tests; }

  /// The outline of each cluster.
  void draw_debug(Image& dst, Vec offset) const override;

private:
  struct Cluster {
    Rect rect;
    std::vector<Contact_search::Index> members;
  };

  void add_to_clusters(Contact_search::Index index);

  Contact_search m_search;
  std::vector<Cluster> m_clusters; ///< those from `m_cluster_count` on only keep their storage
  std::size_t m_cluster_count{};
  std::size_t m_cluster_tests{}; ///< in the last `resolve`
};
