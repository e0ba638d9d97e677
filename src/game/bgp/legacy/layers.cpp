/*
 * Looks up stored pictures while remembering failures, and offers whole-canvas steps: copying a
 * picture, drawing coarsely and enlarging, a central disc and a recolouring. The set of missing
 * paths is the only state kept between calls.
 */
#include "game/bgp/legacy/layers.hpp"

#include <set>

#include "engine/graphic/sprite/sprite-store.hpp"
#include "engine/graphic/util/insert.hpp"
#include "engine/graphic/util/pixel-ops.hpp"
#include "engine/graphic/util/primitives.hpp"
#include "engine/graphic/util/resize.hpp"
#include "game/bgp/legacy/geometry.hpp"

namespace bgp {

namespace {
/// The paths that `find_picture` found missing, and does not look for again.
std::set<Str> missing_pictures;
} // namespace

Shared<Sprite> find_picture(const Str& path) {
  if (missing_pictures.contains(path))
    return {};
  // An empty sprite counts as missing too. Once noted, a path yields null even if its picture
  // turns up later, until the set is restored.
  if (auto sprite = sprite_store.find(path); sprite && !sprite->empty())
    return sprite;
  missing_pictures.insert(path);
  return {};
}

Snapshot save_missing_pictures() {
  return Snapshot(missing_pictures);
}

void restore_missing_pictures(const Snapshot& saved) {
  // Replaces the whole set, so paths noted since the snapshot are looked for again.
  missing_pictures = saved.get<std::set<Str>>();
}

void draw_picture(Image& dst, const Str& path) {
  if (const auto sprite = find_picture(path))
    insert(dst, sprite->image, {});
  else
    dst.fill(pal8::black);
}

void draw_enlarged(Image& dst, int scale, const std::function<void(Image&)>& draw, blend_pf bf) {
  if (dst.width() < scale || dst.height() < scale)
    return;
  // Division drops the remainder: 805 columns at scale 8 make a layer 100 wide, which covers 800
  // and leaves 5 untouched.
  Image layer(dst.width() / scale, dst.height() / scale);
  draw(layer);
  switch (scale) {
    case 2: zoom_x2(layer); break;
    case 4: zoom_x4(layer); break;
    case 8: zoom_x8(layer); break;
    default: break;
  }
  insert(dst, layer, {}, bf);
}

void draw_big_disc(Image& dst, Pal8 color) {
  constexpr real margin = 25;
  const Vec centre = centre_of(dst);
  draw_circle_filled(dst, centre, static_cast<int>(centre.y - margin), color);
}

void redden(Image& image) {
  // The table is built at compile time, which leaves one lookup per pixel.
  static constexpr Color_map reds = make_color_map([](Pal8 color) { return red_from_real(pal8_lightness[color]); });
  apply_color_map(image, reds);
}

} // namespace bgp
