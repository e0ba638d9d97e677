/*
 * Creates the program's fonts, replacing whatever the holders held before.
 */
#include "engine/graphic/font/fonts.hpp"

#include "core/resources.hpp"
#include "engine/graphic/font/microfont.hpp"
#include "engine/graphic/font/unifont.hpp"
#include "util/log.hpp"

namespace {
constexpr int usual_height = 16;
constexpr int big_height = 32;
constexpr int mono_cell_width = 11;
} // namespace

void load_fonts() {
  log_info("загрузка шрифтов...");
  // Read once for three fonts; each keeps its own copy of the bytes, so `file` may end with this
  // function.
  const File file = load_res("graphic/fonts/unifont-13.0.06.ttf");
  graphic::font = std::make_unique<Unifont>(file, usual_height);
  graphic::font_big = std::make_unique<Unifont>(file, big_height);
  graphic::font_mono = std::make_unique<Unifont_mono>(file, mono_cell_width, usual_height);
  // The constructor inverts pixels through a colour table, hence the need to load those first.
  graphic::microfont_down = std::make_unique<Microfont_mono>("graphic/fonts/microfont mono/downcase.json");
  graphic::microfont_up = std::make_unique<Microfont_mono>("graphic/fonts/microfont mono/upcase.json");
}
