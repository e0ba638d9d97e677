#pragma once
// Small pictures written out in tests, and their comparison.

#include <gtest/gtest.h>

#include "support/engine.hpp"

/// An image from its rows.
inline Image image_of(const std::vector<Bytes>& rows) {
  Image image(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()));
  for (int y = 0; y < image.height(); ++y)
    std::copy(rows[y].begin(), rows[y].end(), image.row(y).begin());
  return image;
}

/// An image whose pixel (x, y) is `pixel(x, y)`.
template <class Pixel>
Image image_by(int width, int height, Pixel pixel) {
  Image image(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      image(x, y) = static_cast<Pal8>(pixel(x, y));
  return image;
}

/// The rows as text: '.' for black, '#' for white, a digit for indices 1 to 9 and '?' for the rest.
inline Strs sketch(const Image& image) {
  Strs rows(image.height());
  for (int y = 0; y < image.height(); ++y)
    for (const Pal8 pixel : image.row(y))
      rows[y] += pixel < 10 ? ".123456789"[pixel] : pixel == pal8::white ? '#' : '?';
  return rows;
}

/// For EXPECT_TRUE: names the first pixel that differs.
inline testing::AssertionResult same_pixels(const Image& actual, const Image& expected) {
  if (actual.width() != expected.width() || actual.height() != expected.height())
    return testing::AssertionFailure() << "the size is " << actual.width() << " x " << actual.height() << ", not "
                                       << expected.width() << " x " << expected.height();
  for (int i = 0; i < actual.size(); ++i)
    if (actual[i] != expected[i])
      return testing::AssertionFailure() << "(" << i % actual.width() << ", " << i / actual.width() << ") of "
                                         << actual.width() << " x " << actual.height() << " is " << +actual[i]
                                         << ", not " << +expected[i];
  return testing::AssertionSuccess();
}
