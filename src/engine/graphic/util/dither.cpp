#include "engine/graphic/util/dither.hpp"

#include <cmath>

#include "engine/graphic/util/simd.hpp"

namespace {

constexpr int cell_count = dither_side * dither_side;

/// One row of the matrix, or as many pixels.
using Chunk = simd::Bytes16;
static_assert(sizeof(Chunk) == dither_side);

/// The rank of a cell, 0..255. The lowest bits of x and y weigh most, which sets neighbours far apart.
constexpr int cell_rank(int x, int y) {
  constexpr int digits[2][2] = {{3, 0}, {1, 2}};
  int rank = 0;
  for (int bit = 1; bit < dither_side; bit *= 2)
    rank = rank * 4 + digits[(y & bit) != 0][(x & bit) != 0];
  return rank;
}

/// (rank - 128) / 256 to six decimal places.
constexpr float threshold(int rank) {
  constexpr int million = 1'000'000;
  constexpr int half = cell_count / 2;
  const int millionths = ((rank - half) * million + (rank < half ? -half : half)) / cell_count;
  return static_cast<float>(static_cast<double>(millionths) / million);
}

Pal8 five_levels(Pal8 color, float threshold) {
  constexpr float step = 0.25f;
  return color_from_real(std::trunc((threshold * step + pal8_lightness[color]) / step) * step, is_red(color));
}

/// For each cell of the matrix, what `dither_ordered` makes of each colour.
const std::vector<Color_map>& ordered_dither_table() {
  static const auto table = [] {
    std::vector<Color_map> maps;
    maps.reserve(std::size(dither_thresholds));
    for (const float cell : dither_thresholds)
      maps.push_back(make_color_map([cell](Pal8 color) { return five_levels(color, cell); }));
    return maps;
  }();
  return table;
}

/// The first index of a ramp that counts as light with this bias, or the index after the ramp.
Pal8 first_light(Pal8 first, Pal8 last, float bias) {
  const float* table = pal8_lightness.data();
  const auto is_dark = [bias](float lightness) { return !(bias + lightness >= 0.5f); };
  return static_cast<Pal8>(std::partition_point(table + first, table + last + 1, is_dark) - table);
}

/// Dithers the pixels under one row of the matrix. Lightness rises along a ramp, so it only compares indices.
class Two_tone_row {
public:
  Two_tone_row(int y, const Two_tone_colors& colors, float amount) : m_colors(colors) {
    for (int x = 0; x < dither_side; ++x) {
      const float bias = dither_thresholds[y * dither_side + x] * amount;
      m_first_light_grey[x] = first_light(pal8::black, pal8::grey_end, bias);
      m_first_light_red[x] = first_light(pal8::red_start, pal8::red_end, bias);
    }
  }

  void apply(std::span<Pal8> row) const {
    for (; row.size() >= dither_side; row = row.subspan(dither_side))
      simd::store(row.data(), dither(simd::load<Chunk>(row.data())));
    Chunk rest{};
    std::memcpy(&rest, row.data(), row.size());
    rest = dither(rest);
    std::memcpy(row.data(), &rest, row.size());
  }

private:
  Chunk dither(Chunk pixels) const {
    pixels = pixels == pal8::white ? pal8::grey_end : pixels;
    const Chunk as_grey = pixels >= m_first_light_grey ? m_colors[1] : m_colors[0];
    const Chunk as_red = pixels >= m_first_light_red ? m_colors[3] : m_colors[2];
    return pixels >= pal8::red_start ? as_red : as_grey;
  }

  Chunk m_first_light_grey{};
  Chunk m_first_light_red{};
  Two_tone_colors m_colors;
};

} // namespace

constinit const std::array<float, cell_count> dither_thresholds = [] {
  std::array<float, cell_count> matrix{};
  for (int i = 0; i < cell_count; ++i)
    matrix[i] = threshold(cell_rank(i % dither_side, i / dither_side));
  return matrix;
}();

void dither_ordered(Image& image, int offset) {
  const Color_map* table = ordered_dither_table().data();
  const std::size_t shift = static_cast<unsigned>(offset) % dither_side;
  for (int y = 0; y < image.height(); ++y) {
    const Color_map* maps = table + (y + shift) % dither_side * dither_side;
    const auto row = image.row(y);
    std::size_t x = 0;
    const auto dither_up_to = [&](std::size_t end) {
      for (; x < std::min(end, row.size()); ++x)
        row[x] = maps[(x + shift) % dither_side][row[x]];
    };
    // Between the ragged ends, whole periods of the matrix need no arithmetic on x.
    dither_up_to(dither_side - shift);
    for (; x + dither_side <= row.size(); x += dither_side)
      for (int i = 0; i < dither_side; ++i)
        row[x + i] = maps[i][row[x + i]];
    dither_up_to(row.size());
  }
}

void dither_two_tone(Image& image, const Two_tone_colors& colors, float amount) {
  for (int matrix_row = 0; matrix_row < dither_side; ++matrix_row) {
    const Two_tone_row ditherer(matrix_row, colors, amount);
    for (int y = matrix_row; y < image.height(); y += dither_side)
      ditherer.apply(image.row(y));
  }
}
