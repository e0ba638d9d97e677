/*
 * Draws an analogue clock afresh on each call from the system's local time; the frame number plays
 * no part. Each public function passes its `Dial` to `draw_clock`, which lays down numerals, then
 * hands, then the hub, so that later parts cover earlier ones. Numerals and hand tips are all
 * placed by `dial_point`, which keeps them aligned.
 */
#include "game/bgp/legacy/clocks.hpp"

#include <ctime>

#include "engine/graphic/font/fonts.hpp"
#include "engine/graphic/font/text-block.hpp"
#include "engine/graphic/util/insert.hpp"
#include "engine/graphic/util/primitives.hpp"
#include "engine/graphic/util/resize.hpp"
#include "game/bgp/legacy/geometry.hpp"
#include "util/str-util.hpp"

namespace {

struct Dial {
  int hours;
  real number_radius;
  int number_zoom;
  real second_hand_length;
};

struct Hand {
  real length;
  int thickness;
  Pal8 color;
};

constexpr Dial half_day_dial{.hours = 12, .number_radius = 160, .number_zoom = 3, .second_hand_length = 180};
constexpr Dial whole_day_dial{.hours = 24, .number_radius = 175, .number_zoom = 1, .second_hand_length = 190};
constexpr Hand minute_hand{.length = 150, .thickness = 3, .color = pal8::white};
constexpr Hand hour_hand{.length = 100, .thickness = 7, .color = pal8::red_end};
constexpr int minute_marks = 60;

/// The point `radius` from the middle at mark number `mark` of `marks`, counted clockwise from the top.
Vec dial_point(const Image& dst, real radius, int mark, int marks) {
  // `marks` must divide 360, or the whole-number step would leave the marks short of a full turn.
  // Taking off 90 puts mark 0 at the top: mark 3 of 12 gives 3 * 30 - 90 = 0, which points right.
  const int degrees = mark * (360 / marks) - 90;
  return bgp::centre_of(dst) + bgp::polar(radius, to_radians(real(degrees)));
}

Image render_number(int number, int zoom) {
  const Image label = text_picture(n2u32(number), *graphic::font);
  return resize_neighbor(label, label.width() * zoom, label.height() * zoom);
}

/// The hand is thickened upwards and downwards only, so it is thinnest when it stands upright.
void draw_hand(Image& dst, const Hand& hand, int mark, int marks) {
  const Vec tip = dial_point(dst, hand.length, mark, marks);
  // Two lines for each pixel of thickness: 3 gives six, shifted by -1.5 to 1 pixels.
  for (int half_pixels = -hand.thickness; half_pixels < hand.thickness; ++half_pixels) {
    const Vec shift(0, half_pixels * 0.5);
    draw_line(dst, bgp::centre_of(dst) + shift, tip + shift, hand.color);
  }
}

std::tm local_time() {
  const std::time_t now = std::time(nullptr);
  std::tm time{};
  localtime_r(&now, &time);
  return time;
}

void draw_clock(Image& dst, const Dial& dial) {
  constexpr int hub_radius = 8;
  constexpr int pin_radius = 3;

  dst.fill(pal8::black);
  for (int hour = 1; hour <= dial.hours; ++hour) {
    const Image label = render_number(hour, dial.number_zoom);
    insert(dst, label, dial_point(dst, dial.number_radius, hour, dial.hours) - bgp::centre_of(label));
  }

  const std::tm time = local_time();
  const Vec centre = bgp::centre_of(dst);
  // Blending by difference keeps the numerals visible where this hand crosses them.
  draw_line(dst, centre, dial_point(dst, dial.second_hand_length, time.tm_sec, minute_marks), pal8::white, blend_diff);
  draw_hand(dst, minute_hand, time.tm_min, minute_marks);
  // `tm_hour` runs from 0 to 23. On the 12-hour dial 15 gives 15 * 30 - 90 = 360 degrees, the same
  // direction as 3.
  draw_hand(dst, hour_hand, time.tm_hour, dial.hours);
  draw_circle_filled(dst, centre, hub_radius, pal8::red_end);
  draw_circle_filled(dst, centre, pin_radius, pal8::black);
}

} // namespace

void bgp_clock(Image& dst, int) {
  draw_clock(dst, half_day_dial);
}

void bgp_clock_24(Image& dst, int) {
  draw_clock(dst, whole_day_dial);
}
