/*
 * Keeps one text grid, in which each worm advances the character under it and then takes a random
 * step. Drawing hands the whole grid to the font as one string. The font is held by reference, so
 * it has to be loaded before a pattern is built and to outlive it.
 */
#include "game/bgp/asci-worms.hpp"

#include <algorithm>

#include "engine/graphic/font/fonts.hpp"
#include "engine/graphic/util/blend.hpp"
#include "util/random.hpp"

namespace bgp {
namespace {

/// Walks a cycle of 32 printable characters that starts at the space.
char32_t next_char(char32_t c) {
  constexpr char32_t printable_count = 96;
  // From the space, 32, the cycle runs to 65, 98 and 35. No result is below 32, so a line break
  // cannot arise.
  return (c + 1) % printable_count + U' ';
}

/// A random step of -1, 0 or 1 that stays within `side` cells.
int crawl(int position, int side) {
  return std::clamp(position + static_cast<int>(rand_fast(2)) - 1, 0, side - 1);
}

} // namespace

Asci_worms::Asci_worms(const Layout& layout, const Font_base& font) : m_layout(layout), m_font(font) {
  restart();
}

Asci_worms::Asci_worms()
    : Asci_worms({.grid_w = 65, .grid_h = 23, .start = {32, 10}, .worm_count = 3}, *graphic::font) {}

Asci_worms_2::Asci_worms_2()
    : Asci_worms({.grid_w = 43, .grid_h = 23, .start = {21, 10}, .worm_count = 2}, *graphic::font_mono) {}

Asci_worms_3::Asci_worms_3()
    : Asci_worms({.grid_w = 129, .grid_h = 66, .start = {64, 33}, .worm_count = 4}, *graphic::microfont_down) {}

void Asci_worms::restart() {
  m_grid.clear();
  for (int y = 0; y < m_layout.grid_h; ++y)
    m_grid.append(m_layout.grid_w, U' ').push_back(U'\n');
  m_worms.assign(m_layout.worm_count, m_layout.start);
}

void Asci_worms::update(double) {
  const int line_length = m_layout.grid_w + 1;
  // The worms start on one cell, so the first update advances it once for each: three worms turn
  // its space into '#'.
  for (Cell& worm : m_worms) {
    // x stays below `grid_w`, so the line break that ends the row is never overwritten.
    char32_t& c = m_grid[worm.x + worm.y * line_length];
    c = next_char(c);
    worm.x = crawl(worm.x, m_layout.grid_w);
    worm.y = crawl(worm.y, m_layout.grid_h);
  }
}

void Asci_worms::draw(Image& dst) const {
  dst.fill(pal8::black);
  m_font.draw(dst, {0, 0}, m_grid, blend_past);
}

} // namespace bgp
