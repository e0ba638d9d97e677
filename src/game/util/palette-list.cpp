/*
 * Orders the palettes by colour and switches between them. Each one is loaded, reduced to a single
 * colour and from that to a key of hue and luma. The listing sorts by this key and then drops it,
 * while the random pick takes the palettes unsorted; both load them all again at every call. The
 * palette in use is known only by its path in `graphic::palette_file`, which `set_palette` writes
 * and the index lookup compares.
 */
#include "game/util/palette-list.hpp"

#include <algorithm>
#include <cmath>

#include "core/hooks.hpp"
#include "core/resources.hpp"
#include "engine/graphic/image/palette.hpp"
#include "game/util/ranges.hpp"
#include "game/util/resource-folder.hpp"
#include "util/file/file-io.hpp"
#include "util/log.hpp"

namespace {

/// Whole degrees of hue, then luma.
using Sort_key = std::pair<int, float>;

struct Keyed_palette {
  Str path;
  Sort_key key;
};

/// The colour that stands for a palette: mostly its light greys.
Rgb_real key_color(const Palette& palette) {
  constexpr float light_share = 0.75f;
  const Rgb_real dark = get_dark_avr_color(palette);
  const Rgb_real light = get_light_avr_color(palette);
  // A channel of 0.2 in the dark average and 0.6 in the light one comes to 0.5.
  return {std::lerp(dark.r, light.r, light_share), std::lerp(dark.g, light.g, light_share),
          std::lerp(dark.b, light.b, light_share)};
}

Sort_key sort_key(const Palette& palette) {
  constexpr float grey_saturation = 0.25f;
  constexpr float grey_boost = 10; // greys share their hue with red; this lists them after it
  constexpr float hue_shift = 30;  // keeps the reds from being split between the two ends of the list

  const Rgb_real color = key_color(palette);
  const Hsl hsl = rgb_to_hsl(color.r, color.g, color.b);
  const float boost = hsl.saturation <= grey_saturation ? grey_boost : 1;
  const double luma = 0.114436 * (color.b * boost) + 0.296952 * (color.r * boost) + 0.586612 * (color.g * boost);
  // A hue of 340 becomes 10 and a hue of 20 becomes 50, so both reds stand near the front. Luma
  // decides only between palettes that share the same whole degree.
  return {static_cast<int>(std::fmod(hsl.hue + hue_shift, 360.f)), static_cast<float>(luma)};
}

/// The usable palettes, in listing order.
std::vector<Keyed_palette> read_palettes() {
  std::vector<Keyed_palette> palettes;
  for (const Str& path : get_res_files_in("graphic/images/palettes/")) {
    try {
      const Sort_key key = sort_key(load_palette(load_res(path)));
      palettes.push_back({path, key});
    } catch (const std::exception& error) {
      log_warning("палитра \"{}\" пропущена: {}", path, error.what());
    }
  }
  return palettes;
}

} // namespace

Palette_entries get_palette_files() {
  std::vector<Keyed_palette> palettes = read_palettes();
  // Palettes with equal keys keep the order in which the resources list them.
  std::stable_sort(palettes.begin(), palettes.end(), [](const auto& a, const auto& b) { return a.key < b.key; });

  Palette_entries entries;
  for (const Keyed_palette& palette : palettes)
    entries.push_back({palette.path, get_stem(palette.path)});
  return entries;
}

std::size_t get_cur_palette_index(const Palette_entries& palettes) {
  for (std::size_t i = 0; i < palettes.size(); ++i)
    if (palettes[i].path == graphic::palette_file)
      return i;
  return 0;
}

void set_palette(const Str& path) {
  graphic::palette_file = path;
  kvt::load_palette(path);
}

void set_random_palette() {
  const std::vector<Keyed_palette> palettes = read_palettes();
  set_palette(palettes.empty() ? graphic::default_palette_file : palettes[rand_index(palettes.size())].path);
}
