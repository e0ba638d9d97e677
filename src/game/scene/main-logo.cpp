/*
 * The constructor reads the list of paths once; after that, pick replaces the sprite and draw
 * blends it into the frame by difference.
 */
#include "game/scene/main-logo.hpp"

#include <nlohmann/json.hpp>

#include "core/resources.hpp"
#include "engine/graphic/sprite/sprite-store.hpp"
#include "engine/graphic/util/insert.hpp"
#include "engine/graphic/util/resize.hpp"
#include "util/error.hpp"
#include "util/random.hpp"

namespace {

constexpr const char* list_path = "graphic/images/main logos/list.json";

// The logo is centred in this band, the upper part of the menu's panel.
constexpr int band_top = 50;
constexpr int band_height = 160;

struct Enlargement {
  int max_width;
  int max_height;
  void (*zoom)(Image&);
};
// The rows go from small to large because the first one that fits is taken: a 31 by 15 logo gets
// zoom_x8, but 31 by 16 is too tall for that and gets zoom_x4.
constexpr Enlargement enlargements[] = {{31, 15, zoom_x8}, {63, 31, zoom_x4}, {127, 63, zoom_x2}};

// Works on its own copy, so the stored sprite keeps its size. Image and mask are zoomed alike to
// stay matched.
Sprite enlarged(Sprite logo) {
  for (const auto& [max_width, max_height, zoom] : enlargements) {
    if (logo.width() <= max_width && logo.height() <= max_height) {
      zoom(logo.image);
      zoom(logo.mask);
      break;
    }
  }
  return logo;
}

} // namespace

Main_logo::Main_logo() : m_logo_paths(load_json_res(list_path).value("logos", Strs{})) {
  kvt::require(!m_logo_paths.empty(), "список логотипов в \"{}\" пуст", list_path);
  pick();
}

void Main_logo::pick() {
  const Shared<Sprite> logo = sprite_store.find(m_logo_paths[rand_fast_step() % m_logo_paths.size()]);
  m_sprite = logo ? enlarged(*logo) : Sprite{};
}

void Main_logo::draw(Image& dst) const {
  if (m_sprite.empty())
    return;
  // A logo 100 high starts at 50 + (160 - 100) * 0.5 = 80.
  const Vec pos{(dst.width() - m_sprite.width()) * 0.5, band_top + (band_height - m_sprite.height()) * 0.5};
  insert(dst, m_sprite, pos, blend_diff);
}
