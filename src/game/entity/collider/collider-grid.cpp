/*
 * Files each body in every cell that the square around its circle touches, so two bodies whose
 * circles overlap share at least one cell. `resolve` gathers the on-screen bodies, fits the grid
 * to their positions, fills the cells and searches each as a group of its own. A pair that shares
 * several cells is found several times and reduced to one in `record_contacts`.
 */
#include "game/entity/collider/collider-grid.hpp"

#include <algorithm>

#include "engine/graphic/font/fonts.hpp"
#include "engine/graphic/util/primitives.hpp"
#include "util/math.hpp"
#include "util/str-util.hpp"

namespace {

constexpr int cell_side = 26;

// At least one cell, as `cell_at` needs a count above zero: an extent of 60 takes 3 cells, one of
// 0 takes 1.
int cells_to_cover(real extent) {
  return std::max(1, static_cast<int>(std::ceil(extent / cell_side)));
}

/// The outer cells also take what lies beyond the grid.
int cell_at(real distance, int cell_count) {
  return std::clamp(saturate_cast<int>(distance / cell_side), 0, cell_count - 1);
}

} // namespace

void Collider_grid::resolve(std::span<Entity* const> entities) {
  m_search.gather(entities, Contact_search::Scope::on_screen);
  for (Cell& cell : m_cells)
    cell.clear();
  // With fewer than two bodies the grid keeps zero cells, and `draw_debug` draws nothing.
  m_cols = m_rows = 0;

  if (m_search.bodies().size() >= 2) {
    lay_out_cells();
    for (const Contact_search::Index index : m_search.everyone())
      add_to_cells(index);
    std::size_t pair_count = 0;
    for (const Cell& cell : m_cells)
      pair_count += Contact_search::pairs_among(cell.size());
    m_search.search(m_cells.size(), pair_count,
                    [this](std::size_t i, Contact_search::Pairs& found) { m_search.offer_group(m_cells[i], found); });
  }
  m_search.record_contacts();
}

void Collider_grid::lay_out_cells() {
  const Contact_search::Extent extent = m_search.extent_of(m_search.everyone());
  m_origin = extent.min;
  m_cols = cells_to_cover(extent.size().x);
  m_rows = cells_to_cover(extent.size().y);
  // The list never shrinks; spare cells are searched as empty groups, which offer nothing.
  m_cells.resize(std::max(m_cells.size(), static_cast<std::size_t>(m_cols) * m_rows));
}

void Collider_grid::add_to_cells(Contact_search::Index index) {
  const Contact_search::Body& body = m_search.bodies()[index];
  // The grid spans positions, but the circles may stick out of it, which `cell_at` clamps. A
  // centre at 50 with radius 4 reaches from 46 to 54 and so takes columns 1 and 2.
  const Vec center = body.center - m_origin;
  const int left = cell_at(center.x - body.radius, m_cols);
  const int right = cell_at(center.x + body.radius, m_cols);
  const int top = cell_at(center.y - body.radius, m_rows);
  const int bottom = cell_at(center.y + body.radius, m_rows);
  for (int row = top; row <= bottom; ++row)
    for (int col = left; col <= right; ++col)
      m_cells[row * m_cols + col].push_back(index);
}

void Collider_grid::draw_debug(Image& dst, Vec offset) const {
  const Vec origin = floor_vec(m_origin + offset);
  const auto corner = [origin](int col, int row) { return origin + Vec(col * cell_side, row * cell_side); };
  for (int row = 0; row < m_rows; ++row)
    draw_line(dst, corner(0, row), corner(m_cols, row), pal8::white, blend_diff);
  for (int col = 0; col < m_cols; ++col)
    draw_line(dst, corner(col, 0), corner(col, m_rows), pal8::white, blend_diff);

  constexpr Vec text_inset(2, 2);
  for (int row = 0; row < m_rows; ++row)
    for (int col = 0; col < m_cols; ++col)
      graphic::font->draw(dst, Veci(corner(col, row) + text_inset), n2u32(std::ssize(m_cells[row * m_cols + col])),
                          blend_diff);
}
