#include "game/bgp/legacy/cellular-simul.hpp"

#include <bit>
#include <limits>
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

/// The shared fast generators, held in locals through a long loop and stored back at its end. Each draw gives what
/// the free function of the same name would.
class Fast_draws {
public:
  Fast_draws() = default;
  Fast_draws(const Fast_draws&) = delete;
  Fast_draws& operator=(const Fast_draws&) = delete;
  ~Fast_draws() {
    rand_fast_engine.store(m_fast.state());
    rand_fast_engine2.store(m_fast2.state());
    rand_real_fast_engine.store(m_real_fast.state());
    rand_byte_counter.store(m_byte);
  }

  std::uint32_t rand_fast_step() { return m_fast.next(); }
  unsigned rand_fast(unsigned max) { return rand_fast_step() % (max + 1); }
  /// The next `count` values of `rand_fast_step`.
  template <std::size_t count>
  std::array<std::uint32_t, count> rand_fast_steps() {
    return m_fast.take<count>();
  }
  std::uint32_t rand_fast2_step() { return m_fast2.next(); }
  real rand_real_fast(real max = 1) { return short_rand_real(m_real_fast.next(), max); }
  bool rand_bool() { return (rand_byte_table[m_byte++] & 1) != 0; }

private:
  Minstd_queue m_fast{rand_fast_engine.load()};
  Minstd_queue m_fast2{rand_fast_engine2.load()};
  Short_rand_path m_real_fast{rand_real_fast_engine.load()};
  std::uint8_t m_byte = rand_byte_counter.load();
};

/// `value % divisor` by two multiplications, for a divisor that many numbers share.
class Remainder {
public:
  explicit Remainder(std::uint32_t divisor)
      : m_divisor(divisor), m_inverse(std::numeric_limits<std::uint64_t>::max() / divisor + 1) {}

  /// Exact for every 32-bit value: the low 64 bits of `value * m_inverse` are its fraction of the divisor.
  std::uint32_t of(std::uint32_t value) const {
    const std::uint64_t fraction = m_inverse * value;
    return static_cast<std::uint32_t>((static_cast<__uint128_t>(fraction) * m_divisor) >> 64);
  }

private:
  std::uint64_t m_divisor;
  std::uint64_t m_inverse;
};

/// Has the genes for which `random` holds an odd number.
Cellular_cell random_cell(Fast_draws& draws, std::span<const std::uint32_t, gene_count> random) {
  constexpr real mid_grey = pal8::grey_end / 2;
  constexpr Gene order[gene_count] = {gene_bite, gene_kill, gene_breed_rare,  gene_breed_often,
                                      gene_jump, gene_walk, gene_mutate_rare, gene_mutate_often};
  const auto grey = static_cast<Pal8>((draws.rand_real_fast() + 1) * mid_grey);
  // A choice by arithmetic, as a branch would go wrong for every other cell.
  const auto red_mask = static_cast<Pal8>(-static_cast<int>(draws.rand_bool()));
  Cellular_cell cell{.alive = true, .color = static_cast<Pal8>((pal8::red_end & red_mask) | (grey & ~red_mask))};
  for (std::size_t i = 0; i < gene_count; ++i)
    cell.genes |= (random[i] & 1) * order[i];
  return cell;
}

/// Draws a number only if the cell has the gene.
bool acts_on(Fast_draws& draws, Cellular_cell cell, Gene gene, real chance) {
  return (cell.genes & gene) && draws.rand_real_fast() <= chance;
}

Cellular_cell child_of(Fast_draws& draws, Cellular_cell parent) {
  constexpr real max_tint = 0.1f;
  Cellular_cell child = parent;
  if (acts_on(draws, parent, gene_mutate_rare, rare_mutation) ||
      acts_on(draws, parent, gene_mutate_often, frequent_mutation)) {
    child.genes ^= 1 << draws.rand_fast(gene_count - 1);
    const real lightness = pal8_lightness[parent.color] - max_tint + draws.rand_real_fast(2 * max_tint);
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
bool wander(Fast_draws& draws, Cellular_cell* cell, int down) {
  if (cell->genes & gene_walk) {
    const int axis = draws.rand_fast_step() & 1 ? 1 : down;
    if (try_move(cell, axis * direction_of(draws.rand_fast2_step())))
      return true;
  }
  if (!(cell->genes & gene_jump))
    return false;
  const int dx = direction_of(draws.rand_fast2_step());
  return try_move(cell, dx + down * direction_of(draws.rand_fast2_step()));
}

void breed(Fast_draws& draws, Cellular_cell* cell, int down) {
  const Cellular_cell parent = *cell;
  if (!acts_on(draws, parent, gene_breed_rare, rare_breeding) &&
      !acts_on(draws, parent, gene_breed_often, frequent_breeding))
    return;
  const int dx = static_cast<int>(draws.rand_fast2_step() % 3) - 1;
  const int dy = static_cast<int>(draws.rand_fast2_step() % 3) - 1;
  if (Cellular_cell& place = cell[dx + dy * down]; is_free(place))
    place = child_of(draws, parent);
}

} // namespace

Cellular_simul::Cellular_simul(int width, int height, Seeds seeds) : m_width(width), m_height(height), m_seeds(seeds) {
  reset();
}

void Cellular_simul::reset() {
  m_cells.assign(stride() * (m_height + 2), {.is_rim = true});
  for (int y = 0; y < m_height; ++y)
    std::fill_n(&at(0, y), m_width, Cellular_cell{});

  Fast_draws draws;
  const unsigned count = m_seeds.min + draws.rand_fast(m_seeds.span - 1);
  const Remainder column(m_width), row(m_height);
  for (unsigned i = 0; i < count; ++i) {
    const auto random = draws.rand_fast_steps<2 + gene_count>();
    at(static_cast<int>(column.of(random[0])), static_cast<int>(row.of(random[1]))) =
        random_cell(draws, std::span(random).last<gene_count>());
  }
}

void Cellular_simul::step() {
  const int down = stride();
  Fast_draws draws;
  // The rim is never alive, so the scan may run through it.
  for (Cellular_cell& cell : m_cells) {
    if (!cell.alive)
      continue;
    if (cell.genes & (gene_bite | gene_kill))
      attack(&cell, down);
    if (!wander(draws, &cell, down))
      breed(draws, &cell, down);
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
