/*
 * Simulates waves on a grid with one height and one speed per cell. A step first updates the
 * speeds of all rows from the unchanged heights, then adds the speeds to the heights, so the order
 * in which rows are visited does not affect the result.
 */
#include "game/bgp/legacy/wave-field.hpp"

#include <algorithm>

#include "engine/graphic/util/simd.hpp"

namespace bgp {
namespace {

/// Adds the pull of their neighbours to the speeds of one row. An edge cell stands in for the neighbours that it lacks.
KVT_ALSO_FOR_AVX2 void accelerate_row(std::span<float> speeds, const float* above, const float* row, const float* below,
                                      float stiffness) {
  constexpr float diagonal_weight = 0.70710677f;
  constexpr float per_neighbour = 0.125f;
  const auto accelerate = [=](int left, int x, int right) {
    const float diagonal = above[left] + above[right] + below[left] + below[right];
    // The weights add up to (4 * 0.7071 + 4) / 8, about 0.854, not 1. A level field at height 1 is
    // therefore pulled down by 0.146 times the stiffness, and sinks towards 0.
    const float around = diagonal * diagonal_weight + (above[x] + below[x]) + (row[left] + row[right]);
    speeds[x] += (around * per_neighbour - row[x]) * stiffness;
  };

  const int last = static_cast<int>(speeds.size()) - 1;
  // The two ends are done apart, so the loop between them needs no clamping. In a row of one cell,
  // that cell is its own left and right neighbour.
  accelerate(0, 0, std::min(1, last));
#pragma omp simd
  for (int x = 1; x < last; ++x)
    accelerate(x - 1, x, x + 1);
  if (last > 0)
    accelerate(last - 1, last, last);
}

} // namespace

void Wave_field::resize(int width, int height) {
  m_width = width;
  m_height = height;
  m_heights.resize(width * height);
  m_speeds.resize(width * height);
}

void Wave_field::calm() {
  std::ranges::fill(m_heights, 0);
  std::ranges::fill(m_speeds, 0);
}

void Wave_field::strike(int x, int y, float height) {
  if (x >= 0 && x < m_width && y >= 0 && y < m_height)
    m_heights[x + y * m_width] = height;
}

void Wave_field::step() {
  if (m_heights.empty())
    return;
  const auto row = [this](int y) { return &m_heights[std::clamp(y, 0, m_height - 1) * m_width]; };
  for (int y = 0; y < m_height; ++y)
    accelerate_row(std::span(m_speeds).subspan(y * m_width, m_width), row(y - 1), row(y), row(y + 1), m_stiffness);
  for (std::size_t i = 0; i < m_heights.size(); ++i)
    m_heights[i] += m_speeds[i];
}

} // namespace bgp
