#pragma once

#include "game/entity/collider/collider.hpp"
#include "game/entity/collider/contact-search.hpp"

/// Lays square cells over the on-screen entities and tries the pairs within each cell.
class Collider_grid final : public Collider {
public:
  void resolve(std::span<Entity* const> entities) override;
  std::size_t pairs_tried() const override { return m_search.pairs_tried(); }

  /// The cells, each with the number of its entities.
  void draw_debug(Image& dst, Vec offset) const override;

private:
  using Cell = std::vector<Contact_search::Index>;

  void lay_out_cells();
  void add_to_cells(Contact_search::Index index);

  Contact_search m_search;
  int m_cols{};
  int m_rows{};
  Vec m_origin;
  std::vector<Cell> m_cells; ///< row by row; those beyond the grid are empty and only keep their storage
};
