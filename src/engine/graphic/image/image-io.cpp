/*
 * Decodes the bytes to RGB and matches each pixel to a palette index through the memo of
 * rgb_to_pal8.
 */
#include "engine/graphic/image/image-io.hpp"

#include "engine/graphic/image/decoded-picture.hpp"
#include "engine/graphic/image/palette.hpp"
#include "util/error.hpp"
#include "util/log.hpp"

void load(Image& dst, std::span<const std::uint8_t> bytes) {
  log_debug("Image.load_file(M)");
  kvt::require(!bytes.empty(), "_data_to_image: mem.empty");
  const Decoded_picture picture(bytes, Decoded_picture::rgb);
  kvt::require(picture, "_data_to_image: image data is not decoded");

  // A side above max_side leaves dst empty, and the loop then runs zero times.
  dst.init(picture.width(), picture.height());
  for (int i = 0; i < dst.size(); ++i)
    dst[i] = rgb_to_pal8(picture[i][0], picture[i][1], picture[i][2]);
}
