/*
 * Turns a picture file into a sprite in two passes. The first converts each pixel to an index and
 * a mask value; the second gives transparent pixels the colour of an opaque neighbour, and needs
 * the finished mask for that.
 */
#include "engine/graphic/sprite/sprite-io.hpp"

#include "engine/graphic/image/decoded-picture.hpp"
#include "engine/graphic/image/palette.hpp"
#include "util/error.hpp"
#include "util/file/file.hpp"
#include "util/log.hpp"

namespace {

constexpr int least_opaque_alpha = 128;

Sprite to_sprite(const Decoded_picture& picture) {
  // The mask starts out transparent, so the loop writes only its opaque pixels.
  Sprite sprite(picture.width(), picture.height());
  for (int i = 0; i < sprite.image.size(); ++i) {
    const std::uint8_t* rgba = picture[i];
    sprite.image[i] = rgb_to_pal8(rgba[0], rgba[1], rgba[2]);
    if (rgba[3] >= least_opaque_alpha)
      sprite.mask[i] = mask_opaque;
  }
  return sprite;
}

/// Gives a pixel the colour of an opaque neighbour: the lower one, else the right, the left or the upper one.
void take_neighbour_color(Sprite& sprite, int x, int y) {
  // The order of the steps sets the priority. Beyond the border the mask reads as transparent, so
  // the image is never accessed out of range.
  constexpr int steps[][2] = {{0, 1}, {1, 0}, {-1, 0}, {0, -1}};
  for (const auto& [dx, dy] : steps)
    if (is_opaque(sprite.mask.get(x + dx, y + dy, mask_transparent))) {
      sprite.image(x, y) = sprite.image(x + dx, y + dy);
      return;
    }
}

// Working in place is fine because the mask does not change: a pixel that has just been coloured
// still counts as transparent and cannot pass its colour on.
void bleed_colors(Sprite& sprite) {
  for (int y = 0; y < sprite.height(); ++y)
    for (int x = 0; x < sprite.width(); ++x)
      if (!is_opaque(sprite.mask(x, y)))
        take_neighbour_color(sprite, x, y);
}

} // namespace

void _data_to_sprite(Sprite& dst, const File& file) {
  kvt::require(!file.data.empty(), "_data_to_sprite: file is empty");
  const Decoded_picture picture(file.data, Decoded_picture::rgba);
  kvt::require(picture, "_data_to_image: image data is not decoded. File: \"{}\"", file.get_path());

  dst = to_sprite(picture);
  // Must follow the assignment, which moves in the pixels but no path.
  dst.set_path(file.get_path());
  bleed_colors(dst);
}

void load(Sprite& dst, const File& file) {
  log_debug("Sprite.load_file \"{}\"", file.get_path());
  _data_to_sprite(dst, file);
}
