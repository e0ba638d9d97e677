/*
 * Darkens or lightens every second row, every second column or both by one fixed grey. As that
 * grey is the same for the whole draw, one row of the blend table serves as a colour map, and an
 * affected pixel costs a single lookup. Row 0 and column 0 belong to the untouched lines.
 */
#include "engine/graphic/epge/effect.hpp"
#include "engine/graphic/epge/effects/effects.hpp"
#include "engine/graphic/image/color-tables.hpp"
#include "engine/graphic/util/pixel-ops.hpp"

namespace epge {

namespace {

class Scanline final : public Effect {
public:
  Scanline() : Effect("scanline") {}

  Params params() override {
    return {
        param("intense", m_intense, {0.005, 1, 0.005, 0.01}, "degree of shading/lighting by lines"),
        param("shading", m_shading, "reduce brightness in lines"),
        param("line_type", m_line_type, {0, 2, 1, 1}, "type of scanlines:\n0 - horizontal, 1 - vertical, 2 - grid"),
    };
  }

  void draw(Image& dst) override {
    const auto map =
        table_row(m_shading ? table_sub_safe : table_add_safe, grey_from_real(static_cast<float>(m_intense)));
    // A line type outside the list acts as horizontal.
    const bool odd_rows = m_line_type != vertical;
    const bool odd_columns = m_line_type == vertical || m_line_type == grid;
    for (int y = 0; y < dst.height(); ++y) {
      const auto row = dst.row(y);
      // In a grid an odd row is mapped whole and skips the column step, so a crossing such as (1,
      // 1) is shaded once.
      if (odd_rows && y % 2 == 1)
        apply_color_map(row, map);
      else if (odd_columns)
        for (std::size_t x = 1; x < row.size(); x += 2)
          row[x] = map[row[x]];
    }
  }

private:
  enum Line_type { horizontal, vertical, grid };

  double m_intense = 0.25;
  bool m_shading = true;
  int m_line_type = horizontal;
};

} // namespace

Unique<Base> make_scanline() {
  return std::make_unique<Scanline>();
}

} // namespace epge
