#include "game/bgp/legacy/cellular-simul.hpp"

#include <bit>
#include <utility>

#include "util/random.hpp"

namespace bgp {
namespace {

constexpr std::size_t gene_count = 8;
constexpr real rare_breeding = 0.02f;
constexpr real frequent_breeding = 0.05f;
constexpr real rare_mutation = 0.2f;
constexpr real frequent_mutation = 0.5f;

/// -1 for an odd number, else 1.
int direction_of(std::uint32_t random) {
  return random & 1 ? -1 : 1;
}

/// The next `count` values of `rand_fast_step`. Each is the present state times a power of the generator's factor,
/// so that none has to wait for the one before.
template <std::size_t count>
std::array<std::uint32_t, count> rand_fast_steps() {
  static constexpr auto powers = [] {
    std::array<std::uint32_t, count> made{};
    std::uint32_t power = 1;
    for (std::uint32_t& entry : made)
      entry = power = minstd_next(power);
    return made;
  }();
  const std::uint64_t state = rand_fast_engine.load();
  std::array<std::uint32_t, count> values;
  for (std::size_t i = 0; i < count; ++i)
    values[i] = static_cast<std::uint32_t>(state * powers[i] % minstd_modulus);
  rand_fast_engine.store(values.back());
  return values;
}

/// Has the genes for which `random` holds an odd number.
Cellular_cell random_cell(std::span<const std::uint32_t, gene_count> random) {
  constexpr real mid_grey = pal8::grey_end / 2;
  constexpr Gene order[gene_count] = {gene_bite, gene_kill, gene_breed_rare,  gene_breed_often,
                                      gene_jump, gene_walk, gene_mutate_rare, gene_mutate_often};
  const auto grey = static_cast<Pal8>((rand_real_fast() + 1) * mid_grey);
  Cellular_cell cell{.alive = true, .color = rand_bool() ? pal8::red_end : grey};
  for (std::size_t i = 0; i < gene_count; ++i)
    cell.genes |= (random[i] & 1) * order[i];
  return cell;
}

/// Draws a number only if the cell has the gene.
bool acts_on(Cellular_cell cell, Gene gene, real chance) {
  return (cell.genes & gene) && rand_real_fast() <= chance;
}

Cellular_cell child_of(Cellular_cell parent) {
  constexpr real max_tint = 0.1f;
  Cellular_cell child = parent;
  if (acts_on(parent, gene_mutate_rare, rare_mutation) || acts_on(parent, gene_mutate_often, frequent_mutation)) {
    child.genes ^= 1 << rand_fast(gene_count - 1);
    const real lightness = pal8_lightness[parent.color] - max_tint + rand_real_fast(2 * max_tint);
    child.color = color_from_real(lightness, is_red(parent.color));
  }
  return child;
}

bool is_free(Cellular_cell place) {
  return !(place.alive | place.is_rim);
}

// In the steps of a turn, `cell` points into the grid, and `down` is the distance to the place below.

void attack(Cellular_cell* cell, int down) {
  const std::array offsets{-down - 1, -down, -down + 1, -1, 1, down - 1, down, down + 1};
  // A search that stops at the first neighbour would mispredict a branch for nearly every cell.
  unsigned living = 0;
  for (std::size_t i = 0; i < offsets.size(); ++i)
    living |= unsigned{cell[offsets[i]].alive} << i;
  const auto first_neighbour = [&]() -> Cellular_cell& { return cell[offsets[std::countr_zero(living)]]; };

  if (living && (cell->genes & gene_bite) && !(first_neighbour().genes & gene_bite)) {
    first_neighbour().alive = false;
    living &= living - 1;
  }
  if (living && (cell->genes & gene_kill))
    first_neighbour().alive = false;
}

bool try_move(Cellular_cell* cell, int offset) {
  if (!is_free(cell[offset]))
    return false;
  cell[offset] = std::exchange(*cell, {});
  return true;
}

/// Whether the cell has moved.
bool wander(Cellular_cell* cell, int down) {
  if (cell->genes & gene_walk) {
    const int axis = rand_fast_step() & 1 ? 1 : down;
    if (try_move(cell, axis * direction_of(rand_fast2_step())))
      return true;
  }
  if (!(cell->genes & gene_jump))
    return false;
  const int dx = direction_of(rand_fast2_step());
  return try_move(cell, dx + down * direction_of(rand_fast2_step()));
}

void breed(Cellular_cell* cell, int down) {
  const Cellular_cell parent = *cell;
  if (!acts_on(parent, gene_breed_rare, rare_breeding) && !acts_on(parent, gene_breed_often, frequent_breeding))
    return;
  const int dx = static_cast<int>(rand_fast2_step() % 3) - 1;
  const int dy = static_cast<int>(rand_fast2_step() % 3) - 1;
  if (Cellular_cell& place = cell[dx + dy * down]; is_free(place))
    place = child_of(parent);
}

} // namespace

Cellular_simul::Cellular_simul(int width, int height, Seeds seeds) : m_width(width), m_height(height), m_seeds(seeds) {
  reset();
}

void Cellular_simul::reset() {
  m_cells.assign(stride() * (m_height + 2), {.is_rim = true});
  for (int y = 0; y < m_height; ++y)
    std::fill_n(&at(0, y), m_width, Cellular_cell{});

  const unsigned count = m_seeds.min + rand_fast(m_seeds.span - 1);
  for (unsigned i = 0; i < count; ++i) {
    const auto random = rand_fast_steps<2 + gene_count>();
    at(static_cast<int>(random[0] % m_width), static_cast<int>(random[1] % m_height)) =
        random_cell(std::span(random).last<gene_count>());
  }
}

void Cellular_simul::step() {
  const int down = stride();
  // The rim is never alive, so the scan may run through it.
  for (Cellular_cell& cell : m_cells) {
    if (!cell.alive)
      continue;
    if (cell.genes & (gene_bite | gene_kill))
      attack(&cell, down);
    if (!wander(&cell, down))
      breed(&cell, down);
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
