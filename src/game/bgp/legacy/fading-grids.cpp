#include "game/bgp/legacy/fading-grids.hpp"

#include "engine/graphic/util/dither.hpp"
#include "game/bgp/legacy/layout-random.hpp"

namespace {

struct Fading_grid {
  int cell_side;
  unsigned phase_per_frame;
  bool mixed; ///< each cell is grey or red by chance; otherwise all are red
};

constexpr Fading_grid large_grid{.cell_side = 32, .phase_per_frame = 4, .mixed = true};
constexpr Fading_grid slow_grid{.cell_side = 16, .phase_per_frame = 1, .mixed = true};
constexpr Fading_grid red_grid{.cell_side = 16, .phase_per_frame = 2, .mixed = false};
constexpr Fading_grid red_pixels{.cell_side = 1, .phase_per_frame = 12, .mixed = false};

constexpr unsigned period = 1000;

/// The colour at each phase: from dark up to full light and back.
constexpr std::array<Pal8, period> make_wave(bool red) {
  std::array<Pal8, period> colors{};
  for (unsigned phase = 0; phase < period; ++phase) {
    const auto part = static_cast<real>(phase * (1.0 / period));
    colors[phase] = color_from_real(2 * (part > 0.5f ? 1 - part : part), red);
  }
  return colors;
}

constexpr auto grey_wave = make_wave(false);
constexpr auto red_wave = make_wave(true);

/// The grid is a template argument so that cells of one pixel cost a store, not a call.
template <Fading_grid grid>
void draw_grid(Image& dst, int frame) {
  constexpr int side = grid.cell_side;
  const int covered_width = dst.width() / side * side;
  const unsigned elapsed = grid.phase_per_frame * static_cast<unsigned>(frame);
  Xorshift_state random = bgp::grid_seed;
  for (int top = 0; top + side <= dst.height(); top += side) {
    Pal8* const row = &dst(0, top);
    for (int left = 0; left < covered_width; left += side) {
      const bool red = !grid.mixed || xorshift128(random) % 2 != 0;
      const unsigned phase = (elapsed + xorshift128(random)) % period;
      std::fill_n(row + left, side, red ? red_wave[phase] : grey_wave[phase]);
    }
    for (int y = top + 1; y < top + side; ++y)
      std::copy_n(row, covered_width, &dst(0, y));
  }
}

} // namespace

void bgp_fading_grid(Image& dst, int frame) {
  draw_grid<large_grid>(dst, frame);
}

void bgp_fading_grid_dithered(Image& dst, int frame) {
  draw_grid<slow_grid>(dst, frame);
  dither_two_tone(dst, stark_two_tone, 1);
}

void bgp_fading_grid_red(Image& dst, int frame) {
  draw_grid<red_grid>(dst, frame);
}

void bgp_fading_grid_red_small(Image& dst, int frame) {
  draw_grid<red_pixels>(dst, frame);
}
