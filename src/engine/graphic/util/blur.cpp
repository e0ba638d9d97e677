#include "engine/graphic/util/blur.hpp"

#include <cmath>

#include "engine/graphic/util/pixel-ops.hpp"
#include "engine/graphic/util/simd.hpp"

namespace {

constexpr int reach = 5;
constexpr int window = 2 * reach + 1;

/// Waking the other threads costs more than they save on a smaller image.
constexpr int least_pixels_for_threads = 1 << 18;

/// The radial blur sums this many neighbouring pixels at a time, in registers.
constexpr int vector_lanes = sizeof(simd::Floats8) / sizeof(float);
constexpr int block_vectors = 4;
constexpr int block_width = vector_lanes * block_vectors;

/// A weight of the kernel and where its pixel lies, counted from the window's top-left corner.
struct Tap {
  int offset;
  float weight;
};

/// The cone's non-zero weights, row by row. Its tip lies half a pixel right of and below the middle.
std::vector<Tap> make_taps(int pitch) {
  constexpr float radius = window / 2.f;
  std::vector<Tap> taps;
  float total = 0;
  for (int row = 0; row < window; ++row)
    for (int column = 0; column < window; ++column) {
      const float dy = radius - static_cast<float>(row);
      const float dx = radius - static_cast<float>(column);
      if (const float weight = 1 - std::sqrt(dy * dy + dx * dx) / radius; weight > 0) {
        taps.push_back({row * pitch + column, weight});
        total += weight;
      }
    }
  for (Tap& tap : taps)
    tap.weight /= total;
  return taps;
}

constexpr auto luminance = [] {
  auto table = pal8_lightness;
  for (int i = pal8::red_start; i <= pal8::red_end; ++i)
    table[i] /= 3;
  return table;
}();

/// The image's luminance with a mirrored margin of `reach` pixels, so that the blur needs no bounds checks.
void pad_luminance(std::vector<float>& padded, const Image& src, int pitch) {
  const int width = src.width();
  padded.resize(static_cast<std::size_t>(pitch) * (src.height() + 2 * reach));
  for (int y = 0; y < src.height() + 2 * reach; ++y) {
    const auto from = src.row(Image::mirror(y - reach, src.height()));
    float* to = &padded[y * pitch + reach];
    std::transform(from.begin(), from.end(), to, [](Pal8 color) { return luminance[color]; });
    for (int i = 1; i <= reach; ++i)
      for (const int x : {-i, width - 1 + i})
        to[x] = to[Image::mirror(x, width)];
  }
}

KVT_ALSO_FOR_AVX2 void blur_row(std::span<Pal8> dst, const float* padded, std::span<const Tap> taps) {
  for (std::size_t x = 0; x < dst.size(); x += block_width) {
    simd::Floats8 sums[block_vectors] = {};
    for (const Tap tap : taps)
      for (int i = 0; i < block_vectors; ++i) {
        simd::Floats8 values;
        std::memcpy(&values, padded + x + tap.offset + i * vector_lanes, sizeof values);
        sums[i] += values * tap.weight;
      }
    // `grey_from_real` for a whole vector; no sum is negative.
    float greys[block_width];
    for (int i = 0; i < block_vectors; ++i) {
      const simd::Floats8 scaled = sums[i] >= 1 ? float{pal8::white} : sums[i] * float{pal8::grey_end};
      std::memcpy(greys + i * vector_lanes, &scaled, sizeof scaled);
    }
    const std::size_t count = std::min<std::size_t>(block_width, dst.size() - x);
    std::transform(greys, greys + count, &dst[x], [](float grey) { return static_cast<Pal8>(grey); });
  }
}

/// `width` is greater than `window`.
KVT_ALSO_FOR_AVX2 void box_blur_row(Pal8* __restrict dst, const Pal8* __restrict src, int width) {
  for (int x = reach; x < width - reach; ++x) {
    std::uint16_t sum = 0;
    for (int i = -reach; i <= reach; ++i)
      sum += src[x + i];
    dst[x] = static_cast<Pal8>(sum / window);
  }
  std::fill_n(dst, reach, dst[reach]);
  std::fill_n(dst + width - reach, reach, dst[width - reach - 1]);
}

} // namespace

void blur_radial(Image& dst, const Image& src) {
  if (src.empty())
    return;
  // Menus blur on every frame, and fresh pages for this much memory would cost as much as the blur.
  thread_local std::vector<float> padded;
  const int pitch = (src.width() + block_width - 1) / block_width * block_width + 2 * reach;
  pad_luminance(padded, src, pitch);
  const float* rows = padded.data();
  const std::vector<Tap> taps = make_taps(pitch);

  dst.init(src.width(), src.height());
#pragma omp parallel for if (dst.size() >= least_pixels_for_threads)
  for (int y = 0; y < dst.height(); ++y)
    blur_row(dst.row(y), rows + y * pitch, taps);
}

void hblur_grey(Image& dst, const Image& src) {
  const Image grey = to_grey(src);
  if (grey.empty())
    return;
  if (grey.width() <= window) {
    dst = grey;
    return;
  }
  dst.init(grey.width(), grey.height());
  for (int y = 0; y < grey.height(); ++y)
    box_blur_row(&dst(0, y), &grey(0, y), grey.width());
}
