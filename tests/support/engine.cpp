/*
 * Prepares what drawing tests need, from the shipped archive to an empty canvas, and makes PNG
 * data and repeatable images for them.
 */
#include "support/engine.hpp"

#include <stb/stb_image_write.h>

#include <random>

#include "core/graphic-settings.hpp"
#include "engine/graphic/image/color-tables.hpp"
#include "engine/graphic/sprite/sprite-store.hpp"
#include "support/paths.hpp"
#include "util/error.hpp"

namespace test {

void init_engine() {
  open_shipped_archive();
  // The colour tables stay loaded, so a second call skips them.
  if (table_blend_alpha.empty())
    load_color_tables();
  load_resources();
  graphic::canvas = std::make_unique<Image>(graphic::canvas_w, graphic::canvas_h);
}

Bytes encode_png(int width, int height, const Bytes& rgba) {
  // stb calls this with pieces of the PNG, and the first argument is the &file passed below.
  const auto append = [](void* file, void* data, int size) {
    std::copy_n(static_cast<std::uint8_t*>(data), size, std::back_inserter(*static_cast<Bytes*>(file)));
  };
  Bytes file;
  // The stride of 0 means rows without gaps, so rgba needs width * height * 4 bytes.
  kvt::require(stbi_write_png_to_func(append, &file, width, height, 4, rgba.data(), 0), "cannot encode a PNG");
  return file;
}

Image random_image(int width, int height, unsigned seed) {
  std::mt19937 random(seed);
  Image image(width, height);
  for (Pal8& pixel : image.pixels())
    pixel = static_cast<Pal8>(random());
  return image;
}

} // namespace test
