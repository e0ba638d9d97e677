#pragma once
#include <vector>

#include "game/bgp/bgp.hpp"
#include "util/types.hpp"

class Font_base;

namespace bgp {

/// Random walkers that change the characters of a text grid as they crawl over it, one cell per update step.
class Asci_worms : public Bgp {
public:
  Asci_worms();
  void restart() final;
  void update(double dt) final;
  void draw(Image& dst) const final;

protected:
  struct Cell {
    int x;
    int y;
  };
  struct Layout {
    int grid_w;
    int grid_h;
    Cell start;
    std::size_t worm_count;
  };

  Asci_worms(const Layout& layout, const Font_base& font);

private:
  Layout m_layout;
  const Font_base& m_font;
  std::vector<Cell> m_worms;
  utf32 m_grid; ///< kept as the text to draw: every row ends with a line break
};

/// The worms in the monospace font.
class Asci_worms_2 final : public Asci_worms {
public:
  Asci_worms_2();
};

/// The worms on a fine grid, in the micro font.
class Asci_worms_3 final : public Asci_worms {
public:
  Asci_worms_3();
};

} // namespace bgp
