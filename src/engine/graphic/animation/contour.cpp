/*
 * Derives outline animations from registered ones. `make_contour_anim` copies the source
 * animation, swaps the sprite of each direction for its outline and registers the copy, so later
 * calls with the same name find it.
 */
#include "engine/graphic/animation/contour.hpp"

#include "engine/graphic/animation/anim-mgr.hpp"
#include "util/error.hpp"
#include "util/log.hpp"

namespace {
void replace_by_contour(Sprite_ctx& direction) {
  const Shared<Sprite> sprite = direction.sprite.lock();
  if (!sprite)
    return;
  direction.sprite = store_generated_sprite(sprite->get_path() + ".contour", extract_contour(*sprite));
  // The contour has an extra row above and an extra column on the left, so it starts one pixel
  // earlier to stay around the shape.
  direction.offset -= Vec(1, 1);
}
} // namespace

Sprite extract_contour(const Sprite& src) {
  if (src.empty()) {
    log_warning("extract_contour src is empty");
    return {};
  }
  // Takes contour coordinates, which lie one pixel beyond those of the source; outside the source
  // it falls back to transparent.
  const auto solid = [&src](int x, int y) { return src.mask.get(x - 1, y - 1, mask_transparent) != mask_transparent; };
  Sprite contour(src.width() + 2, src.height() + 2);
  for (int y = 0; y < contour.height(); ++y)
    for (int x = 0; x < contour.width(); ++x)
      if (!solid(x, y) && (solid(x - 1, y) || solid(x + 1, y) || solid(x, y - 1) || solid(x, y + 1))) {
        contour.image(x, y) = pal8::white;
        contour.mask(x, y) = mask_opaque;
      }
  contour.set_path(src.get_path() + ".extended");
  return contour;
}

const Shared<Anim>& make_contour_anim(const Str& source_name, const Str& new_name) {
  // Earlier users point at the registered animation, so it is never made again.
  if (anim_mgr->contains(new_name))
    return anim_mgr->find_anim(new_name);

  const Shared<Anim>& source = anim_mgr->find_anim(source_name);
  kvt::require(source != nullptr, "no animation \"{}\" to make a contour of", source_name);
  // The copy has its own frames and directions, so the source keeps its sprites and offsets.
  const auto contour = std::make_shared<Anim>(*source);
  contour->set_name(new_name);
  for (Frame& frame : contour->frames())
    for (Sprite_ctx& direction : frame.directs())
      replace_by_contour(direction);
  anim_mgr->add_anim(new_name, contour);
  // Looked up again because the function returns a reference, and the local pointer ends with it.
  return anim_mgr->find_anim(new_name);
}
