/*
 * Keeps the colour image and the mask together when a sprite is built, copied, moved or named.
 */
#include "engine/graphic/sprite/sprite.hpp"

Sprite::Sprite(int width, int height) : image(width, height), mask(width, height, mask_transparent) {}

// Both images must have the same size, since they are read at the same coordinates.
Sprite::Sprite(Image colors, Image opacity) : image(std::move(colors)), mask(std::move(opacity)) {}

// NOLINTNEXTLINE(bugprone-copy-constructor-init): a copy takes the pixels, not the name
Sprite::Sprite(const Sprite& other) : Resource() {
  *this = other;
}

Sprite::Sprite(Sprite&& other) noexcept : image(std::move(other.image)), mask(std::move(other.mask)) {}

Sprite& Sprite::operator=(const Sprite& other) {
  // Image::init would log a warning for zero sides, so an empty source is handled by moving in a
  // fresh sprite instead.
  if (other.empty())
    return *this = Sprite();
  image = other.image;
  mask = other.mask;
  return *this;
}

Sprite& Sprite::operator=(Sprite&& other) noexcept {
  image = std::move(other.image);
  mask = std::move(other.mask);
  return *this;
}

void Sprite::set_path(const Str& path) {
  // Runs first because the two names below are built from get_path().
  Resource::set_path(path);
  image.set_path(get_path() + "-image");
  mask.set_path(get_path() + "-mask");
}
