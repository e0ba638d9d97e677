#pragma once
#include <span>
#include <vector>

namespace bgp {

/// A membrane: a grid of cells, each pulled towards the heights of its eight neighbours.
class Wave_field {
public:
  /// A stiffer field carries its waves faster.
  explicit Wave_field(float stiffness) : m_stiffness(stiffness) {}

  /// Cells keep their places in `heights`; new ones are at rest.
  void resize(int width, int height);
  /// Brings every cell to rest.
  void calm();
  /// Sets the height of a cell, unless it lies beyond the grid.
  void strike(int x, int y, float height);
  void step();

  /// Row by row; 0 at rest.
  std::span<float> heights() { return m_heights; }

private:
  std::vector<float> m_heights;
  std::vector<float> m_speeds;
  int m_width = 0;
  int m_height = 0;
  float m_stiffness;
};

} // namespace bgp
