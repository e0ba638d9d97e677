// Tripling a sprite and bringing it back: the two ends of a smooth rotation.

#include <stdexcept>

#include "engine/graphic/util/resize.hpp"
#include "util/log.hpp"

namespace {

constexpr int factor = 3;

/// 3 x 3 pixels, row by row.
using Block = std::array<Pal8, factor * factor>;

/// The pixels around (x, y), with `fold(position, side)` bringing coordinates back into the image.
template <class Fold>
Block block_around(const Image& src, int x, int y, Fold fold) {
  // Only the neighbours are folded; (x, y) itself must lie inside the image.
  const int left = fold(x - 1, src.width());
  const int right = fold(x + 1, src.width());
  const Pal8* above = &src(0, fold(y - 1, src.height()));
  const Pal8* middle = &src(0, y);
  const Pal8* below = &src(0, fold(y + 1, src.height()));
  return {above[left],   above[x],    above[right], middle[left], middle[x],
          middle[right], below[left], below[x],     below[right]};
}

/// The Scale3x rules: the block that `e`, the middle of its neighbourhood, turns into.
Block scale3x(const Block& around) {
  const auto [a, b, c, d, e, f, g, h, i] = around;
  // Equal opposite neighbours give no corner to round, so the pixel is just enlarged. Otherwise
  // two equal adjacent neighbours cut into the corner between them: if only `b` and `d` are white
  // among blacks, just the top left pixel turns white, and if `c` is white too, the top middle one
  // follows. No new colours arise.
  if (b == h || d == f)
    return {e, e, e, e, e, e, e, e, e};
  return {
      d == b ? d : e,
      (d == b && e != c) || (b == f && e != a) ? b : e,
      b == f ? f : e,
      (d == b && e != g) || (d == h && e != a) ? d : e,
      e,
      (b == f && e != i) || (h == f && e != c) ? f : e,
      d == h ? d : e,
      (d == h && e != i) || (h == f && e != g) ? h : e,
      h == f ? f : e,
  };
}

Image upscale(const Image& src) {
  // Beyond the border the outermost pixel repeats.
  const auto to_edge = [](int position, int side) { return std::clamp(position, 0, side - 1); };
  Image result(src.width() * factor, src.height() * factor);
  for (int y = 0; y < result.height() / factor; ++y)
    for (int x = 0; x < src.width(); ++x) {
      const Block block = scale3x(block_around(src, x, y, to_edge));
      for (std::size_t row = 0; row < factor; ++row)
        std::copy_n(&block[row * factor], factor, &result(x * factor, y * factor + static_cast<int>(row)));
    }
  return result;
}

using Samples = std::span<const Pal8>;

/// Of equally common samples, the first.
Pal8 most_common(Samples samples) {
  Pal8 winner = pal8::black;
  // Counting starts at the sample itself, so the first occurrence of a colour gets its full count
  // and later ones get less. For 7, 7, 3, 3, 3 the 7 leads with 2, the first 3 wins with 3, and
  // the loop stops as only two samples are left.
  std::ptrdiff_t best = 0;
  // A later sample can only win while more than `best` are left.
  for (auto sample = samples.begin(); samples.end() - sample > best; ++sample)
    if (const auto count = std::count(sample, samples.end(), *sample); count > best) {
      best = count;
      winner = *sample;
    }
  return winner;
}

Pal8 highest(Samples samples) {
  // Compares the colour numbers themselves, not their lightness as `average` does. There must be
  // at least one sample.
  return *std::max_element(samples.begin(), samples.end());
}

Pal8 lowest(Samples samples) {
  return *std::min_element(samples.begin(), samples.end());
}

Pal8 average(Samples samples) {
  // A single red sample makes the result red: four greys of lightness 0.5 and a red of 1 give a
  // red of 0.6.
  float sum = 0;
  for (const Pal8 sample : samples)
    sum += pal8_lightness[sample];
  return color_from_real(sum / static_cast<float>(samples.size()), std::any_of(samples.begin(), samples.end(), is_red));
}

/// In the order of `Color_compute`.
constexpr std::array reducers{most_common, highest, lowest, average};

} // namespace

Sprite pixel_upscale_x3(const Sprite& src) {
  if (src.empty()) {
    log_warning("WARNING: pixel_upscale_x3 empty src");
    return src;
  }
  // Image and mask are scaled independently, so the new outline follows the shape of the mask
  // alone.
  return {upscale(src.image), upscale(src.mask)};
}

Image pixel_downscale_x3(const Image& src, Color_get_pattern pattern, Color_compute compute) {
  if (src.empty())
    return src;
  // `at` throws for a value without a reducer, so a bad `compute` ends here, before any pixel is
  // read. The order of `reducers` must stay in step with the enum.
  const auto reduce = reducers.at(static_cast<std::size_t>(compute));
  if (pattern != Color_get_pattern::cross && pattern != Color_get_pattern::box)
    throw std::out_of_range("pixel_downscale_x3: unknown sampling pattern");

  // The division drops a remainder: a source 10 pixels wide gives 3 columns.
  Image result(src.width() / factor, src.height() / factor);
  for (int y = 0; y < result.height(); ++y)
    for (int x = 0; x < result.width(); ++x) {
      // The neighbourhood is centred on (3x, 3y), so result column 1 reads source columns 2 to 4.
      // Column 0 reaches to -1, which is where the mirroring comes in; the right and bottom
      // neighbours always lie inside.
      const Block box = block_around(src, x * factor, y * factor, Image::mirror);
      // The middle pixel and its four direct neighbours, without the corners.
      const std::array cross{box[1], box[3], box[4], box[5], box[7]};
      result(x, y) = pattern == Color_get_pattern::box ? reduce(box) : reduce(cross);
    }
  return result;
}

Sprite pixel_downscale_x3(const Sprite& src, Color_get_pattern pattern, Color_compute compute) {
  if (src.empty()) {
    log_warning("WARNING: pixel_downscale_x3 empty src");
    return src;
  }
  return {pixel_downscale_x3(src.image, pattern, compute), pixel_downscale_x3(src.mask, pattern, compute)};
}
