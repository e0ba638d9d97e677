/*
 * Converts between image files and pixels packed into one integer each, and finds the lit part of
 * a picture.
 */
#include "e2e/driver/picture.hpp"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>

#include "engine/graphic/image/palette.hpp"

// Right and bottom lie one past the last lit pixel, so a single one at (3, 5) gives {3, 5, 1, 1}.
// An all-black picture keeps the starting values and gives a negative size.
Recti Picture::lit_area() const {
  int left = width, top = height, right = 0, bottom = 0;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if (at(x, y) != 0) {
        left = std::min(left, x);
        top = std::min(top, y);
        right = std::max(right, x + 1);
        bottom = y + 1;
      }
  return {left, top, right - left, bottom - top};
}

std::optional<Picture> load_picture(const Str& path) {
  Picture picture;
  const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> bytes(
      stbi_load(path.c_str(), &picture.width, &picture.height, nullptr, STBI_rgb), &stbi_image_free);
  if (!bytes)
    return {};
  for (int i = 0; i < picture.width * picture.height; ++i) {
    const stbi_uc* rgb = bytes.get() + i * STBI_rgb;
    // The bytes 0x12, 0x34, 0x56 become 0x123456; `save_picture` takes them apart in the same
    // order.
    picture.pixels.push_back(rgb[0] << 16 | rgb[1] << 8 | rgb[2]);
  }
  return picture;
}

void save_picture(const Picture& picture, const Str& path) {
  Bytes bytes;
  for (const std::uint32_t pixel : picture.pixels)
    for (const int shift : {16, 8, 0})
      bytes.push_back(static_cast<std::uint8_t>(pixel >> shift));
  stbi_write_png(path.c_str(), picture.width, picture.height, sizeof(Rgb24), bytes.data(), 0);
}
