/*
 * Looks up the screen colour of each index, encodes the result as a PNG in memory and then writes
 * it out in one go.
 */
#include "engine/graphic/image/image-save.hpp"

#include <cstdlib>

#include "engine/graphic/image/screen-palette.hpp"
#include "util/error.hpp"
#include "util/file/file-io.hpp"
#include "util/log.hpp"

// The stb library exports this encoder, but its header declares only the ones that write by themselves.
extern "C" unsigned char* stbi_write_png_to_mem(const unsigned char* pixels, int stride, int width, int height,
                                                int channels, int* size);

void save(const Image& image, const Str& path) {
  constexpr int channels = sizeof(Rgb24);
  constexpr int size_limit = 200 * 1024 * 1024;
  log_info("сохранение картинки \"{}\"", path);

  std::vector<Rgb24> rgb(image.pixels().size());
  std::ranges::transform(image.pixels(), rgb.begin(), [](Pal8 index) { return graphic::palette_colors[index]; });

  int size = 0;
  // An empty image skips the encoder, as rgb has no front element then; the null pointer fails the
  // next check. Rows have no gaps, so the stride is just width times three.
  const std::unique_ptr<unsigned char, decltype(&std::free)> png(
      image.empty() ? nullptr
                    : stbi_write_png_to_mem(&rgb.front().r, image.width() * channels, image.width(), image.height(),
                                            channels, &size),
      &std::free);
  kvt::require(png, "не удалось сохранить картинку \"{}\" в память", path);
  kvt::require(size < size_limit, "почему скриншот больше 200 мб?!");

  // Opened only after encoding succeeded, so a failed encoding leaves an existing file at this
  // path untouched.
  File_writer file;
  file.open(path);
  file.write(png.get(), size);
}
