#include "engine/graphic/util/noise.hpp"

#include <cmath>
#include <numbers>

#include "engine/graphic/util/simd.hpp"
#include "util/error.hpp"
#include "util/math.hpp"

namespace {

/// What one lattice step adds to the key of a column and of a row. Keys wrap around.
constexpr std::uint32_t column_key_step = 125245;
constexpr std::uint32_t row_key_step = 142124;

/// Where a pixel lies on one axis of the lattice.
struct Lattice_place {
  std::uint32_t key; ///< of the lattice line before it
  float blend;       ///< the eased way to the next line, 0..1
};

Lattice_place find_place(float position, std::uint32_t key_step) {
  const float line = std::floor(position);
  return {static_cast<std::uint32_t>(saturate_cast<int>(line)) * key_step,
          (1 - std::cos((position - line) * std::numbers::pi_v<float>)) / 2};
}

/// The value in [-1, 1) of a lattice point.
float lattice_value(std::uint32_t column_key, std::uint32_t row_key) {
  constexpr std::uint32_t salt = 124534;
  constexpr int levels = 10000;
  constexpr float level_step = 0.0002f;
  const int level = std::abs(static_cast<std::int32_t>((row_key ^ column_key) + salt) % levels);
  return static_cast<float>(level) * level_step - 1;
}

float mix(float a, float b, float share) {
  return a * (1 - share) + b * share;
}

/// The noise along one horizontal lattice line, for each column of pixels.
KVT_ALSO_FOR_AVX2 void sample_line(std::span<float> line, std::span<const Lattice_place> columns, std::uint32_t key) {
  for (std::size_t x = 0; x < line.size(); ++x)
    line[x] =
        mix(lattice_value(columns[x].key, key), lattice_value(columns[x].key + column_key_step, key), columns[x].blend);
}

KVT_ALSO_FOR_AVX2 void add_row(float* sums, std::span<const float> above, const float* below, float blend,
                               float weight) {
  for (std::size_t x = 0; x < above.size(); ++x)
    sums[x] += weight * mix(above[x], below[x], blend);
}

KVT_ALSO_FOR_AVX2 void paint_sums(std::span<Pal8> pixels, const float* sums) {
  for (std::size_t i = 0; i < pixels.size(); ++i)
    pixels[i] = grey_from_real((sums[i] + 1) * 0.5f);
}

void require_sum_per_pixel(std::size_t sums, const Image& image) {
  kvt::require(sums >= image.pixels().size(), "{} noise sums for {} pixels", sums, image.size());
}

} // namespace

void noise_octave(std::span<float> sums, const Image& layout, Vec offset, float frequency, float weight,
                  float divisor) {
  require_sum_per_pixel(sums.size(), layout);
  const int width = layout.width();
  std::vector<Lattice_place> columns(width);
  for (int x = 0; x < width; ++x)
    columns[x] = find_place((static_cast<float>(x) / divisor + offset.x) * frequency, column_key_step);

  // All rows between two lattice lines share those lines' samples.
  std::vector<float> above(width), below(width);
  std::uint32_t sampled_key = 0;
  for (int y = 0; y < layout.height(); ++y) {
    const Lattice_place row = find_place((static_cast<float>(y) / divisor + offset.y) * frequency, row_key_step);
    if (y == 0 || row.key != sampled_key) {
      if (y > 0 && row.key == sampled_key + row_key_step)
        above.swap(below);
      else
        sample_line(above, columns, row.key);
      sampled_key = row.key;
      sample_line(below, columns, row.key + row_key_step);
    }
    add_row(&sums[y * width], above, below.data(), row.blend, weight);
  }
}

void noise_to_grey(Image& image, std::span<const float> sums) {
  require_sum_per_pixel(sums.size(), image);
  paint_sums(image.pixels(), sums.data());
}

void fill_noise(Image& image, Vec offset, float weight) {
  if (image.empty())
    return;
  std::vector<float> sums(image.size());
  const auto shorter_side = static_cast<float>(std::min(image.width(), image.height()));
  for (const float cells : {3.f, 9.f, 27.f, 81.f, 243.f})
    noise_octave(sums, image, offset, cells / shorter_side, weight);
  noise_to_grey(image, sums);
}
