/*
 * Lays sets of evenly spaced rings or lines over each other, slightly shifted or turned, so that
 * their crossings form larger figures. The four wheel patterns share one routine and differ only
 * in a constant description; the ring and level line patterns compute their own positions. Every
 * position follows from the frame number and the canvas size, so frames can be drawn in any order.
 */
#include "game/bgp/legacy/moire.hpp"

#include "engine/graphic/util/primitives.hpp"
#include "game/bgp/legacy/geometry.hpp"

namespace {

Vec beside_centre(const Image& image, double right, double down) {
  return {image.width() * 0.5 + right, image.height() * 0.5 + down};
}

// A spin of 0 keeps the wheel still, 1 follows the figure's turn, and -0.5 goes the other way at
// half the speed.
struct Wheel {
  Vec offset; ///< from the middle of the canvas
  real spin;  ///< as a multiple of the figure's own turn
};

struct Wheel_figure {
  Pal8 ground = pal8::white;
  Pal8 ink = pal8::black;
  int spokes;
  bool fills_canvas = false;
  real turn_per_frame;      ///< radians
  real orbit_per_frame = 0; ///< radians by which the hubs circle the middle
  std::vector<Wheel> wheels;
};

// With 90 spokes 4 degrees apart, the turning wheel looks the same again after about 42 frames,
// when each spoke has reached the place of the next.
const Wheel_figure plain_wheels{.spokes = 90, .turn_per_frame = 0.0016666667f, .wheels = {{{}, 0}, {{4, 9}, 1}}};
const Wheel_figure fine_wheels{.spokes = 180, .turn_per_frame = 0.00047619047f, .wheels = {{{}, 0}, {{2, 5}, 1}}};
// The offsets are opposite, so the hubs stay on opposite sides of the middle as they orbit.
const Wheel_figure orbiting_wheels{.ground = pal8::black,
                                   .ink = pal8::red_end,
                                   .spokes = 180,
                                   .turn_per_frame = 0.00033333333f,
                                   .orbit_per_frame = 0.0011111111f,
                                   .wheels = {{{-1, -3}, -1}, {{1, 3}, 1}}};
const Wheel_figure triple_wheels{.spokes = 200,
                                 .fills_canvas = true,
                                 .turn_per_frame = 0.00016666666f,
                                 .wheels = {{{}, 0}, {{6, 12}, 1}, {{-6, 12}, -0.5f}}};

// On 800 x 600 the fitting length is 290, which leaves 10 pixels above and below a centred wheel.
// The filling length is 600, well past the 500 from the middle to a corner.
real spoke_length(const Image& dst, const Wheel_figure& figure) {
  constexpr real filling_share_of_width = 0.75f;
  constexpr int margins = 20;
  const int fitting_length = (dst.height() - margins) / 2;
  return figure.fills_canvas ? filling_share_of_width * real(dst.width()) : real(fitting_length);
}

void draw_wheels(Image& dst, int frame, const Wheel_figure& figure) {
  const real reach = spoke_length(dst, figure);
  const real degrees_per_spoke = 360.f / real(figure.spokes);
  const real turn = real(frame) * figure.turn_per_frame;
  dst.fill(figure.ground);
  for (const Wheel& wheel : figure.wheels) {
    // The offset is turned about the origin before the centre is added, so the hub circles the
    // middle of the canvas. With no orbit it stays at its offset.
    const Vec hub = bgp::centre_of(dst) + turn_about(wheel.offset, {}, real(frame) * figure.orbit_per_frame);
    for (int spoke = 0; spoke < figure.spokes; ++spoke) {
      const real angle = to_radians(real(spoke) * degrees_per_spoke) + turn * wheel.spin;
      draw_line(dst, hub, hub + bgp::polar(reach, angle), figure.ink);
    }
  }
}

} // namespace

void bgp_circles_moire(Image& dst, int frame) {
  constexpr int ring_count = 50;
  constexpr int spacing = 7;
  constexpr Pal8 dim_grey = 74;
  constexpr double radians_per_frame = 0.01;
  constexpr double orbit = 20;
  constexpr double apart = 10;

  const double x = orbit * std::cos(frame * radians_per_frame);
  const double y = orbit * std::sin(frame * radians_per_frame);
  // The first two centres share x and the first and third share y, so the sets drift apart along
  // one axis each. At frame 0 they lie at (20, 0), (20, 10) and (-10, 0) from the middle.
  const Vec centres[] = {beside_centre(dst, x, y), beside_centre(dst, x, apart - y), beside_centre(dst, apart - x, y)};
  // The rings add to what is there, so without this the frames before would build up.
  dst.fill(pal8::black);
  for (int ring = 1; ring < ring_count; ++ring)
    for (const Vec centre : centres)
      draw_circle(dst, centre, ring * spacing, dim_grey, blend_add_safe);
}

void bgp_circles_moire_2(Image& dst, int frame) {
  constexpr int ring_count = 90;
  constexpr int spacing = 6;
  constexpr double orbit = 90;

  const double slow = 0.001 * frame;
  const double fast = 0.01 * frame;
  // The first centre runs round a circle whose radius, 90 * sin(slow), swells and shrinks. The
  // second mirrors its height but swings sideways by its own product. Both start in the middle at
  // frame 0.
  const double down = orbit * std::sin(fast) * std::sin(slow);
  const Vec centres[] = {beside_centre(dst, orbit * std::sin(slow) * std::cos(fast), down),
                         beside_centre(dst, -orbit * std::cos(slow) * std::sin(fast), -down)};
  dst.fill(pal8::black);
  for (int ring = 1; ring < ring_count; ++ring)
    for (const Vec centre : centres)
      draw_circle(dst, centre, ring * spacing, pal8::white);
}

void bgp_rotating_moire(Image& dst, int frame) {
  draw_wheels(dst, frame, plain_wheels);
}

void bgp_rotating_moire_more_lines(Image& dst, int frame) {
  draw_wheels(dst, frame, fine_wheels);
}

void bgp_rotating_moire_rotated(Image& dst, int frame) {
  draw_wheels(dst, frame, orbiting_wheels);
}

void bgp_rotating_moire_triple(Image& dst, int frame) {
  draw_wheels(dst, frame, triple_wheels);
}

void bgp_moire_lines(Image& dst, int frame) {
  constexpr int least_spacing = 6;
  constexpr real radians_per_frame = 0.0022222223f;

  const int line_count = dst.height() / least_spacing;
  const real angle = real(frame) * radians_per_frame;
  const Vec centre = bgp::centre_of(dst);
  dst.fill(pal8::white);
  for (int line = 0; line < line_count; ++line) {
    const real y = real(line) * (real(dst.height()) / real(line_count));
    // Twice as long as the canvas is wide, so that its ends stay out of sight as it turns.
    Vec left(-0.5 * dst.width(), y);
    Vec right(1.5 * dst.width(), y);
    // The turns add up, because each starts from the ends left by the one before: 0, then `angle`,
    // then `angle` - 2 * `angle` = -`angle`.
    for (const real turn : {0.f, angle, -2 * angle}) {
      left = turn_about(left, centre, turn);
      right = turn_about(right, centre, turn);
      draw_line(dst, left, right, pal8::black);
    }
  }
}
