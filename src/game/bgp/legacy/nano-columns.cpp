#include "game/bgp/legacy/nano-columns.hpp"

#include "engine/graphic/util/insert.hpp"
#include "game/bgp/legacy/layers.hpp"
#include "game/bgp/legacy/layout-random.hpp"

namespace {

/// From 0 to 9999.
real next_level(Xorshift_state& random) {
  return static_cast<real>(xorshift128(random) % 10000);
}

/// What a column loses in lightness towards its foot.
Image make_shade(const Sprite& column) {
  constexpr real max_shade = 0.6f;
  Image shade(column.width(), column.height());
  for (int y = 0; y < shade.height(); ++y)
    std::ranges::fill(shade.row(y), grey_from_real(real(y) / real(shade.height()) * max_shade));
  return shade;
}

/// Draws from back to front. The shade stays level, so a column is the darker the deeper it has sunk.
void draw_columns(Image& picture, const Sprite& column, Xorshift_state& random) {
  constexpr int field_side = 100;
  constexpr Vec left_corner{-350, 150};
  constexpr Vec along_row{6, -4};
  constexpr Vec next_row{6, 4};
  constexpr real rise_per_level = 0.0005f;
  constexpr real sinking_per_level = 0.006f;

  const Image shade = make_shade(column);
  for (int row = 0; row < field_side; ++row)
    for (int i = field_side - 1; i >= 0; --i) {
      const real rise = next_level(random) * rise_per_level;
      const real height = rise - next_level(random) * sinking_per_level;
      const Vec place = left_corner + next_row * real(row) + along_row * real(i);
      insert(picture, column, place - Vec(0, height));
      insert(picture, shade, place, blend_sub_safe);
    }
}

/// A grainy darkness that thickens towards the top.
void add_gloom(Image& picture, Xorshift_state& random) {
  constexpr real grain_per_level = 1.212e-5f;
  constexpr real gloom_at_top = 0.4f;
  for (int y = 0; y < picture.height(); ++y) {
    const real gloom = (1 - real(y) / real(picture.height())) * gloom_at_top;
    for (Pal8& pixel : picture.row(y))
      pixel = blend_sub_safe(grey_from_real(next_level(random) * grain_per_level + gloom), pixel);
  }
}

void rebuild(Image& picture, std::uint32_t frame) {
  constexpr unsigned column_kinds = 5;
  Xorshift_state random =
      bgp::xorshift_seed(frame + 3735928562U, frame + 305414947U, frame + 497562U, frame + 2853288738U);
  const auto column =
      bgp::find_picture("graphic/images/misc/columns/" + std::to_string(xorshift128(random) % column_kinds) + ".png");
  if (!column || column->empty()) {
    picture.fill(pal8::black);
    return;
  }
  draw_columns(picture, *column, random);
  add_gloom(picture, random);
}

} // namespace

void bgp_nano_columns(Image& dst, int frame) {
  constexpr int frames_per_picture = 200;
  static Image picture;
  if (picture.empty() || frame % frames_per_picture == 0) {
    picture.init(dst.width(), dst.height());
    rebuild(picture, frame);
  }
  insert(dst, picture, {});
}
