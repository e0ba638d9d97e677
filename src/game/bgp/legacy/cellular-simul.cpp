#include "game/bgp/legacy/cellular-simul.hpp"

#include <bit>
#include <utility>

#include "util/random.hpp"

namespace bgp {
namespace {

constexpr real rare_breeding = 0.02f;
constexpr real frequent_breeding = 0.05f;
constexpr real rare_mutation = 0.2f;
constexpr real frequent_mutation = 0.5f;

/// Draws a number only if the cell has the gene.
bool acts_on(Cellular_cell cell, Gene gene, real chance) {
  return (cell.genes & gene) && rand_real_fast() <= chance;
}

/// -1 for an odd number, else 1.
int direction_of(std::uint32_t random) {
  return random & 1 ? -1 : 1;
}

Cellular_cell random_cell() {
  constexpr real mid_grey = pal8::grey_end / 2;
  const auto grey = static_cast<Pal8>((rand_real_fast() + 1) * mid_grey);
  Cellular_cell cell{.alive = true, .color = rand_bool() ? pal8::red_end : grey};
  for (const Gene gene : {gene_bite, gene_kill, gene_breed_rare, gene_breed_often, gene_jump, gene_walk,
                          gene_mutate_rare, gene_mutate_often})
    cell.genes |= (rand_fast_step() & 1) * gene;
  return cell;
}

Cellular_cell child_of(Cellular_cell parent) {
  constexpr unsigned gene_count = 8;
  constexpr real max_tint = 0.1f;
  Cellular_cell child = parent;
  if (acts_on(parent, gene_mutate_rare, rare_mutation) || acts_on(parent, gene_mutate_often, frequent_mutation)) {
    child.genes ^= 1 << rand_fast(gene_count - 1);
    const real lightness = pal8_lightness[parent.color] - max_tint + rand_real_fast(2 * max_tint);
    child.color = color_from_real(lightness, is_red(parent.color));
  }
  return child;
}

} // namespace

Cellular_simul::Cellular_simul(int width, int height, Seeds seeds) : m_width(width), m_height(height), m_seeds(seeds) {
  reset();
}

void Cellular_simul::reset() {
  m_cells.assign(stride() * (m_height + 2), {});
  const unsigned count = m_seeds.min + rand_fast(m_seeds.span - 1);
  for (unsigned i = 0; i < count; ++i) {
    const auto x = static_cast<int>(rand_fast(m_width - 1));
    const auto y = static_cast<int>(rand_fast(m_height - 1));
    at(x, y) = random_cell();
  }
}

inline bool Cellular_simul::is_free(int x, int y) const {
  return x >= 0 && x < m_width && y >= 0 && y < m_height && !m_cells[index_of(x, y)].alive;
}

inline void Cellular_simul::attack(Cellular_cell& cell) {
  const int down = stride();
  const std::array offsets{-down - 1, -down, -down + 1, -1, 1, down - 1, down, down + 1};
  // A search that stops at the first neighbour would mispredict a branch for nearly every cell.
  unsigned living = 0;
  for (std::size_t i = 0; i < offsets.size(); ++i)
    living |= unsigned{(&cell)[offsets[i]].alive} << i;
  const auto first_neighbour = [&]() -> Cellular_cell& { return (&cell)[offsets[std::countr_zero(living)]]; };

  if (living && (cell.genes & gene_bite) && !(first_neighbour().genes & gene_bite)) {
    first_neighbour().alive = false;
    living &= living - 1;
  }
  if (living && (cell.genes & gene_kill))
    first_neighbour().alive = false;
}

inline bool Cellular_simul::try_move(int x, int y, int dx, int dy) {
  if (!is_free(x + dx, y + dy))
    return false;
  at(x + dx, y + dy) = std::exchange(at(x, y), {});
  return true;
}

inline bool Cellular_simul::wander(int x, int y) {
  const auto genes = at(x, y).genes;
  if (genes & gene_walk) {
    const int sideways = static_cast<int>(rand_fast_step() & 1);
    const int direction = direction_of(rand_fast2_step());
    if (try_move(x, y, direction * sideways, direction * (1 - sideways)))
      return true;
  }
  if (!(genes & gene_jump))
    return false;
  const int dx = direction_of(rand_fast2_step());
  return try_move(x, y, dx, direction_of(rand_fast2_step()));
}

inline void Cellular_simul::breed(int x, int y) {
  const Cellular_cell parent = at(x, y);
  if (!acts_on(parent, gene_breed_rare, rare_breeding) && !acts_on(parent, gene_breed_often, frequent_breeding))
    return;
  const int child_x = x + static_cast<int>(rand_fast2_step() % 3) - 1;
  const int child_y = y + static_cast<int>(rand_fast2_step() % 3) - 1;
  if (is_free(child_x, child_y))
    at(child_x, child_y) = child_of(parent);
}

void Cellular_simul::step() {
  for (int y = 0; y < m_height; ++y) {
    Cellular_cell* const row = &at(0, y);
    for (int x = 0; x < m_width; ++x) {
      if (!row[x].alive)
        continue;
      if (row[x].genes & (gene_bite | gene_kill))
        attack(row[x]);
      if (!wander(x, y))
        breed(x, y);
    }
  }
}

void Cellular_simul::draw(Image& dst) const {
  dst.fill(pal8::black);
  const int width = std::min(m_width, dst.width());
  for (int y = 0; y < std::min(m_height, dst.height()); ++y) {
    const Cellular_cell* const cells = &m_cells[index_of(0, y)];
    std::transform(cells, cells + width, dst.row(y).begin(),
                   [](const Cellular_cell& cell) { return static_cast<Pal8>(cell.color * cell.alive); });
  }
}

} // namespace bgp
