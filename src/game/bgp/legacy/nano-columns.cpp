#include "game/bgp/legacy/nano-columns.hpp"

#include <optional>
#include <utility>

#include "engine/graphic/util/insert.hpp"
#include "game/bgp/legacy/layers.hpp"
#include "game/bgp/legacy/layout-random.hpp"

namespace {

/// The field that `bgp_nano_columns` shows until it raises the next one.
Image nano_columns_picture;
/// The frame that it was last asked for.
int nano_columns_frame = -1;

/// What `save_nano_columns` takes. The picture only when there is one, as the copy of an empty image warns.
using Nano_columns_state = std::pair<std::optional<Image>, int>;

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

struct Column {
  Vec place; ///< where it would stand if it had not sunk
  real top;
  int hidden_from = 0; ///< the picture row from which columns in front cover it
};

/// From back to front.
std::vector<Column> raise_columns(Xorshift_state& random) {
  constexpr int field_side = 100;
  constexpr Vec left_corner{-350, 150};
  constexpr Vec along_row{6, -4};
  constexpr Vec next_row{6, 4};
  constexpr real rise_per_level = 0.0005f;
  constexpr real sinking_per_level = 0.006f;

  std::vector<Column> columns;
  for (int row = 0; row < field_side; ++row)
    for (int i = field_side - 1; i >= 0; --i) {
      const real rise = next_level(random) * rise_per_level;
      const real height = rise - next_level(random) * sinking_per_level;
      const Vec place = left_corner + next_row * real(row) + along_row * real(i);
      columns.push_back({.place = place, .top = std::floor(place.y - height)});
    }
  return columns;
}

/// The first run of rows that have no transparent pixel: from, up to.
std::pair<int, int> solid_rows(const Sprite& sprite) {
  const auto is_solid = [&](int y) { return std::ranges::all_of(sprite.mask.row(y), is_opaque); };
  int first = 0;
  while (first < sprite.height() && !is_solid(first))
    ++first;
  int end = first;
  while (end < sprite.height() && is_solid(end))
    ++end;
  return {first, end};
}

/// Most of a column lies behind those that stand straight in front of it.
void find_hidden_parts(std::vector<Column>& columns, const Sprite& sprite, const Image& picture) {
  const auto [solid_top, solid_end] = solid_rows(sprite);
  // For each left edge that is in view: the row from which all is covered down to the bottom of the picture.
  std::vector<int> horizons(picture.width() + sprite.width(), picture.height());
  for (auto column = columns.rbegin(); column != columns.rend(); ++column) {
    const int lane = static_cast<int>(column->place.x) + sprite.width();
    if (lane < 0 || lane >= std::ssize(horizons))
      continue;
    int& horizon = horizons[lane];
    column->hidden_from = horizon;
    if (const int top = static_cast<int>(column->top); top + solid_end >= horizon)
      horizon = std::min(horizon, top + solid_top);
  }
}

/// The shade stays level, so a column is the darker the deeper it has sunk.
void draw_columns(Image& picture, const Sprite& sprite, Xorshift_state& random) {
  std::vector<Column> columns = raise_columns(random);
  find_hidden_parts(columns, sprite, picture);

  // `init` keeps the pixels of these two, so it cuts off their lower rows and gives them back again.
  Sprite body = sprite;
  Image shade = make_shade(sprite);
  for (const Column& column : columns) {
    const auto rows_in_sight = [&](real top) { return std::min(column.hidden_from - int(top), sprite.height()); };
    if (const int rows = rows_in_sight(column.top); rows > 0) {
      body.image.init(sprite.width(), rows);
      body.mask.init(sprite.width(), rows);
      insert(picture, body, {column.place.x, column.top});
    }
    if (const int rows = rows_in_sight(column.place.y); rows > 0) {
      shade.init(sprite.width(), rows);
      insert(picture, shade, column.place, blend_sub_safe);
    }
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
  if (!column) {
    picture.fill(pal8::black);
    return;
  }
  draw_columns(picture, *column, random);
  add_gloom(picture, random);
}

} // namespace

void bgp_nano_columns(Image& dst, int frame) {
  constexpr int frames_per_picture = 200;
  Image& picture = nano_columns_picture;
  // Above 60 draws a second a frame number comes several times, and would give the same picture each time.
  const bool is_new_frame = std::exchange(nano_columns_frame, frame) != frame;
  const bool fits = picture.width() == dst.width() && picture.height() == dst.height();
  if (picture.empty() || (frame % frames_per_picture == 0 && (is_new_frame || !fits))) {
    picture.init(dst.width(), dst.height());
    rebuild(picture, frame);
  }
  insert(dst, picture, {});
}

Snapshot save_nano_columns() {
  const auto picture = nano_columns_picture.empty() ? std::nullopt : std::optional(nano_columns_picture);
  return Snapshot(Nano_columns_state(picture, nano_columns_frame));
}

void restore_nano_columns(const Snapshot& saved) {
  const auto& [picture, frame] = saved.get<Nano_columns_state>();
  if (picture)
    nano_columns_picture = *picture;
  else
    nano_columns_picture = Image();
  nano_columns_frame = frame;
}
