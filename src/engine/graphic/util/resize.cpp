/*
 * Resizes by first working out, for each axis on its own, which source pixel every result column
 * and row falls on, and then letting a sampler fill the result from these two tables. `resize`
 * settles empty, oversized and unchanged results before any sampling, so the samplers can rely on
 * a real image and filled tables. The zooms need no tables, because they repeat pixels by a fixed
 * whole factor.
 */
#include "engine/graphic/util/resize.hpp"

namespace {

/// Where a result pixel lies on one axis of the source.
struct Source_position {
  int index;
  float fraction; ///< the way to the next source pixel
};

/// Kept between calls, so that resizing does not allocate.
struct Workspace {
  std::vector<Source_position> columns, rows;
  std::vector<float> top, bottom;
};

void find_source_positions(std::vector<Source_position>& positions, int src_side, int dst_side) {
  // From 2 pixels to 4 the scale is 0.5, which gives indices 0, 0, 1, 1 with fractions 0, 0.5, 0,
  // 0.5. From 6 to 2 it is 3, which gives 0 and 3; the pixels between are skipped, not averaged.
  const float scale = static_cast<float>(src_side) / static_cast<float>(dst_side);
  positions.resize(dst_side);
  for (int i = 0; i < dst_side; ++i) {
    const float position = static_cast<float>(i) * scale;
    // Should rounding lift the product to `src_side`, the index still names a pixel that
    // `sample_nearest` can read directly.
    const int index = std::min(static_cast<int>(position), src_side - 1);
    positions[i] = {index, position - static_cast<float>(index)};
  }
}

float mix(float a, float b, float share) {
  return a + share * (b - a);
}

/// The lightness of source row `y` at each column of the result. Beyond the image it is 0.
void stretch_row(std::span<float> dst, const Image& src, int y, std::span<const Source_position> columns) {
  for (std::size_t x = 0; x < dst.size(); ++x) {
    const auto [index, fraction] = columns[x];
    dst[x] = mix(pal8_lightness[src.get(index, y)], pal8_lightness[src.get(index + 1, y)], fraction);
  }
}

void sample_nearest(Image& dst, const Image& src, Workspace& workspace) {
  const auto& columns = workspace.columns;
  const auto& rows = workspace.rows;
  for (int y = 0; y < dst.height(); ++y) {
    const Pal8* from = &src(0, rows[y].index);
    // When enlarging, neighbouring rows often share a source row, so the finished one is copied.
    // With equal widths each column maps to itself, and the source row can be copied whole.
    if (y > 0 && rows[y].index == rows[y - 1].index)
      std::copy_n(&dst(0, y - 1), dst.width(), &dst(0, y));
    else if (dst.width() == src.width())
      std::copy_n(from, dst.width(), &dst(0, y));
    else
      std::transform(columns.begin(), columns.end(), &dst(0, y),
                     [from](Source_position column) { return from[column.index]; });
  }
}

void sample_bilinear(Image& dst, const Image& src, Workspace& workspace) {
  auto& [columns, rows, top, bottom] = workspace;
  top.resize(dst.width());
  bottom.resize(dst.width());
  for (int y = 0; y < dst.height(); ++y) {
    // Both stretched rows depend on the index alone; only the share changes between rows of equal
    // index. The first row must always fill them, since they still hold values of an earlier call.
    if (y == 0 || rows[y].index != rows[y - 1].index) {
      stretch_row(top, src, rows[y].index, columns);
      stretch_row(bottom, src, rows[y].index + 1, columns);
    }
    std::transform(top.begin(), top.end(), bottom.begin(), &dst(0, y),
                   [share = rows[y].fraction](float a, float b) { return grey_from_real(mix(a, b, share)); });
  }
}

void resize(Image& dst, const Image& src, int w, int h, void (*sample)(Image&, const Image&, Workspace&)) {
  if (src.empty() || w == 0 || h == 0 || !Image::size_check(w, h)) {
    dst = Image();
  } else if (w == src.width() && h == src.height()) {
    dst = src;
  } else {
    thread_local Workspace workspace;
    find_source_positions(workspace.columns, src.width(), w);
    find_source_positions(workspace.rows, src.height(), h);
    // This reshapes `dst` before `src` is read, so the two must be different images here.
    dst.init(w, h);
    sample(dst, src, workspace);
  }
}

template <int Factor>
void zoom(Image& image) {
  // `init` changes the image that is being read, hence the copy.
  const Image src = image;
  const int width = src.width();
  image.init(width * Factor, src.height() * Factor);
  for (int y = 0; y < image.height(); y += Factor) {
    const Pal8* from = &src(0, y / Factor);
    Pal8* to = &image(0, y);
    for (int x = 0; x < width; ++x)
      for (int i = 0; i < Factor; ++i)
        to[x * Factor + i] = from[x];
    for (int i = 1; i < Factor; ++i)
      std::copy_n(to, image.width(), &image(0, y + i));
  }
}

} // namespace

Image resize_neighbor(const Image& src, int w, int h) {
  Image result;
  resize_neighbor(result, src, w, h);
  return result;
}

void resize_neighbor(Image& dst, const Image& src, int w, int h) {
  resize(dst, src, w, h, sample_nearest);
}

Image resize_bilinear(const Image& src, int w, int h) {
  Image result;
  resize_bilinear(result, src, w, h);
  return result;
}

void resize_bilinear(Image& dst, const Image& src, int w, int h) {
  resize(dst, src, w, h, sample_bilinear);
}

void zoom_x2(Image& image) {
  zoom<2>(image);
}

void zoom_x4(Image& image) {
  zoom<4>(image);
}

void zoom_x8(Image& image) {
  zoom<8>(image);
}
