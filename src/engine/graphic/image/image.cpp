/*
 * Manages the pixel buffer of an image and keeps its sides in step with it. The sized constructor
 * and copy assignment go through init, which checks the sides and reuses storage, whereas moves
 * take the buffer over and leave the source empty.
 */
#include "engine/graphic/image/image.hpp"

#include <utility>

#include "util/log.hpp"

Image::Image(int width, int height, std::optional<Pal8> color) {
  init(width, height, color);
}

// NOLINTNEXTLINE(bugprone-copy-constructor-init): a copy takes the pixels, not the name
Image::Image(const Image& other) : Resource() {
  *this = other;
}

Image::Image(Image&& other) noexcept {
  *this = std::move(other);
}

Image& Image::operator=(const Image& other) {
  init(other.m_width, other.m_height);
  // On self-assignment init has kept the bytes, so there is nothing to copy.
  if (this != &other)
    std::copy_n(other.data(), size(), data());
  return *this;
}

Image& Image::operator=(Image&& other) noexcept {
  // The source's sides must become zero along with its buffer, or its size() would promise pixels
  // it no longer has.
  m_pixels = std::exchange(other.m_pixels, {});
  m_width = std::exchange(other.m_width, 0);
  m_height = std::exchange(other.m_height, 0);
  return *this;
}

bool Image::size_check(int width, int height) {
  if (width >= 1 && width <= max_side && height >= 1 && height <= max_side)
    return true;
  log_warning("bad sizes for image init");
  return false;
}

void Image::init(int width, int height, std::optional<Pal8> color) {
  if (!size_check(width, height)) {
    m_pixels.clear();
    m_width = m_height = 0;
    return;
  }
  // After 100x100, a 50x50 image still holds 10000 bytes while size() is 2500.
  m_pixels.resize(std::max(m_pixels.size(), static_cast<std::size_t>(width) * height));
  m_width = width;
  m_height = height;
  if (color)
    fill(*color);
}

void Image::fill(Pal8 color) {
  std::fill(m_pixels.begin(), m_pixels.end(), color);
}

bool Image::operator==(const Image& other) const {
  // Only the first size() pixels count; the spare tail may differ between equal images.
  return m_width == other.m_width && m_height == other.m_height && std::equal(data(), data() + size(), other.data());
}
