/*
 * Fills graphic::palette_colors, which screenshots read, from the palette file named in the
 * settings. Plain ramps go in first and a loaded file then replaces them.
 */
#include "engine/graphic/image/screen-palette.hpp"

#include <cmath>

#include "core/graphic-settings.hpp"
#include "core/resources.hpp"
#include "util/log.hpp"

namespace {

void use_plain_ramps() {
  for (int i = 0; i < pal8::count; ++i) {
    // Index 111 has lightness 0.5, and 127.5 rounds to 128. Unlike the built-in red ramp, which
    // starts at 8, this one starts at pure black.
    const auto level = static_cast<std::uint8_t>(std::lround(pal8_lightness[i] * 255));
    graphic::palette_colors[i] = is_red(i) ? Rgb24{level, 0, 0} : Rgb24{level, level, level};
  }
}

} // namespace

void load_palette_colors() {
  use_plain_ramps();
  if (graphic::palette_file.empty())
    return;
  try {
    // The file is read completely before anything is copied, so a failure leaves the ramps whole.
    const Palette loaded = load_palette(load_res(graphic::palette_file));
    std::copy_n(loaded.begin(), pal8::count, graphic::palette_colors.begin());
  } catch (const std::exception&) {
    log_warning("не удалось загрузить файл палитры \"{}\". Будет выбрана стандартная палитра", graphic::palette_file);
    // Only the setting changes here; the default file is not read until the next call.
    graphic::palette_file = graphic::default_palette_file;
  }
}

void select_palette_file(const Str& path) {
  graphic::palette_file = path.empty() ? graphic::default_palette_file : path;
  load_palette_colors();
}
