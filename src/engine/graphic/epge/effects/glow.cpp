#include <cmath>

#include "engine/graphic/epge/effect.hpp"
#include "engine/graphic/epge/effects/effects.hpp"
#include "engine/graphic/util/blend-dispatch.hpp"
#include "engine/graphic/util/simd.hpp"

namespace epge {

namespace {

constexpr int max_size = 128;
/// So that no glow overflows an int when it is scaled to a colour.
constexpr double max_lightness = 1e6;

/// This many neighbouring pixels are summed at a time, in registers.
constexpr int block_width = 64;

/// Waking the other threads costs more than they save on fewer samples.
constexpr std::size_t least_samples_for_threads = 1 << 25;

/// A weight of the kernel and where its pixel lies, counted from the window's top-left corner.
struct Tap {
  int offset;
  double weight;
};

/// The frame with a mirrored margin, so that no window needs a bounds check, and the kernel laid over it.
struct Windows {
  int size = 0;
  int pitch = 0;
  std::vector<double> lightness;
  Bytes redness;         ///< 1 for a red pixel; after `spread_red`, for the corner of a window that holds one
  std::vector<Tap> taps; ///< column by column, which is the order of summation; none weighs nothing
  float kernel_sum = 0;
};

/// A cone that touches the window's sides.
float kernel_weight(int x, int y, int size) {
  const float to_centre = 0.5f - static_cast<float>(size) * 0.5f;
  const float dx = static_cast<float>(x) + to_centre;
  const float dy = static_cast<float>(y) + to_centre;
  return std::max(1 - std::sqrt(dx * dx + dy * dy) * (2.f / static_cast<float>(size)), 0.f);
}

void lay_kernel(Windows& windows, double lightness) {
  windows.taps.clear();
  windows.kernel_sum = 0;
  for (int x = 0; x < windows.size; ++x)
    for (int y = 0; y < windows.size; ++y)
      if (const float weight = kernel_weight(x, y, windows.size); weight > 0) {
        windows.taps.push_back({y * windows.pitch + x, weight * lightness});
        windows.kernel_sum += weight;
      }
}

KVT_ALSO_FOR_AVX512 void pad_frame(Windows& windows, const Image& frame) {
  const int width = frame.width();
  const int before = windows.size / 2;
  const int after = windows.size - 1 - before;
  const int rows = before + frame.height() + after;
  windows.lightness.resize(static_cast<std::size_t>(windows.pitch) * rows);
  windows.redness.resize(windows.lightness.size());
  for (int y = 0; y < rows; ++y) {
    const auto from = frame.row(Image::mirror(y - before, frame.height()));
    double* lightness = &windows.lightness[y * windows.pitch + before];
    Pal8* redness = &windows.redness[y * windows.pitch + before];
    std::transform(from.begin(), from.end(), lightness, [](Pal8 color) { return pal8_lightness[color]; });
    std::transform(from.begin(), from.end(), redness, [](Pal8 color) { return is_red(color); });
    for (const auto& [first, last] : {std::pair(-before, 0), std::pair(width, width + after)})
      for (int x = first; x < last; ++x) {
        lightness[x] = lightness[Image::mirror(x, width)];
        redness[x] = redness[Image::mirror(x, width)];
      }
  }
}

/// Along one axis, whose neighbours are `stride` apart. Each pass doubles how far a mark has spread.
KVT_ALSO_FOR_AVX2 void spread_red(Windows& windows, int stride) {
  const std::span<Pal8> marks = windows.redness;
  for (int covered = 1; covered < windows.size; covered *= 2) {
    const std::size_t distance = std::min(covered, windows.size - covered) * stride;
#pragma omp simd
    for (std::size_t i = 0; i < marks.size() - distance; ++i)
      marks[i] |= marks[i + distance];
  }
}

/// Equal to a conversion to float and back, but cheaper in vectors: the product pushes the 29 extra bits out.
double rounded_to_float(double value) {
  const double scaled = value * ((1 << 29) + 1);
  return scaled - (scaled - value);
}

/// `color_from_real` without branches, for a lightness from 0 up to `max_lightness`.
Pal8 glow_color(float lightness, Pal8 red) {
  const int grey = static_cast<int>(lightness * pal8::grey_end) | -int{lightness >= 1};
  const int red_step = std::min(static_cast<int>(lightness * pal8::red_end), pal8::red_steps);
  return static_cast<Pal8>(grey ^ ((grey ^ (pal8::red_start + red_step)) & -red));
}

/// Lays the glow over up to `block_width` pixels; the first one's window starts at `corner`.
KVT_ALSO_FOR_AVX512 void glow_block(std::span<Pal8> pixels, const Windows& windows, int corner) {
  double sums[block_width] = {};
  for (const Tap tap : windows.taps) {
    const double* samples = &windows.lightness[corner + tap.offset];
#pragma GCC unroll 16
    for (int i = 0; i < block_width; ++i)
      sums[i] = rounded_to_float(sums[i] + tap.weight * samples[i]);
  }

  const Pal8* reds = &windows.redness[corner];
  Pal8 glows[block_width];
#pragma omp simd
  for (int i = 0; i < block_width; ++i)
    glows[i] = glow_color(static_cast<float>(sums[i]) / windows.kernel_sum, reds[i]);

  const blender::Table lighter{table_max.data()};
  for (std::size_t i = 0; i < pixels.size(); ++i)
    pixels[i] = lighter(glows[i], pixels[i]);
}

class Glow final : public Effect {
public:
  Glow() : Effect("glow") {}

  Params params() override {
    return {
        param("size", m_size, {3, 50, 1, 2}, "glow size"),
        param("lightness", m_lightness, {0.1, 4, 0.1, 1}, "brightness of glow"),
    };
  }

  void draw(Image& dst) override {
    if (m_size < 1 || dst.empty())
      return;
    const int blocks = (dst.width() + block_width - 1) / block_width;
    m_windows.size = std::min(m_size, max_size);
    m_windows.pitch = blocks * block_width + m_windows.size - 1;
    lay_kernel(m_windows, std::clamp(m_lightness, 0.0, max_lightness));
    pad_frame(m_windows, dst);
    spread_red(m_windows, 1);
    spread_red(m_windows, m_windows.pitch);

    // Even a team of one is allocated, so the usual sizes stay clear of OpenMP altogether.
    if (m_windows.taps.size() * dst.size() < least_samples_for_threads) {
      for (int y = 0; y < dst.height(); ++y)
        glow_row(dst, y);
      return;
    }
#pragma omp parallel for schedule(dynamic, 4)
    for (int y = 0; y < dst.height(); ++y)
      glow_row(dst, y);
  }

private:
  void glow_row(Image& dst, int y) const {
    for (int x = 0; x < dst.width(); x += block_width)
      glow_block(dst.row(y).subspan(x, std::min(block_width, dst.width() - x)), m_windows, y * m_windows.pitch + x);
  }

  int m_size = 7;
  double m_lightness = 1.5;
  Windows m_windows;
};

} // namespace

Unique<Base> make_glow() {
  return std::make_unique<Glow>();
}

} // namespace epge
