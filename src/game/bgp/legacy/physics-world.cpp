/*
 * Simulates bodies in a box the size of the canvas. The constructor seeds the generator and calls
 * `generate`, which fills the object list; after that, `step` moves the bodies and then settles
 * their impacts, and `draw` paints them without changing them. All randomness comes from
 * `m_state`, so the order in which values are drawn is part of what a seed means. Settings that
 * are not served are met with an exception at the point of use.
 */
#include "game/bgp/legacy/physics-world.hpp"

#include <numbers>

#include "core/graphic-settings.hpp"
#include "util/error.hpp"

namespace bgp {
namespace {

using Config = Physics_config;

/// A step is a sixtieth of a second of the world's own time, whatever the frame rate.
constexpr double steps_per_second = 60;

Unique<Object_base> make_figure(Config::Figure figure) {
  switch (figure) {
    case Config::Figure::circle: return std::make_unique<Object_circle>();
    case Config::Figure::square: return std::make_unique<Object_square>();
  }
  throw kvt::Error("unknown figure");
}

Pal8 color_of(Config::Color type) {
  switch (type) {
    case Config::Color::red: return pal8::red_end;
    case Config::Color::white: return pal8::white;
  }
  throw kvt::Error("unknown color type");
}

// Speed is per second, so 120 moves a body 2 pixels a step. A body that passes a wall is put back
// on the last valid pixel, 0 or `side` - 1, with its speed reversed. The walls stop its centre,
// not its rim.
void move_between_walls(double& position, double& speed, int side) {
  position += speed / steps_per_second;
  if (position < 0) {
    position = 0;
    speed = -speed;
  }
  if (position >= side) {
    position = side - 1;
    speed = -speed;
  }
}

/// The new speeds of two bodies along one axis.
std::pair<double, double> after_impact(Config::Impact type, double mass_a, double a, double mass_b, double b) {
  // The sum of the masses is a divisor and must not be zero.
  const double mass = mass_a + mass_b;
  // With equal masses the two simply swap speeds: 3 and -1 become -1 and 3.
  if (type == Config::Impact::elastic)
    return {((mass_a - mass_b) * a + 2 * mass_b * b) / mass, (2 * mass_a * a + (mass_b - mass_a) * b) / mass};
  kvt::require(type == Config::Impact::inelastic, "unknown impact type");
  // Momentum is kept and shared: mass 1 at speed 6 meeting mass 2 at rest leaves both at 2.
  const double shared = (mass_a * a + mass_b * b) / mass;
  return {shared, shared};
}

// The axes are handled apart, and positions stay as they are, so a pair that still overlaps after
// the next move is hit again.
void hit(Object_base& a, Object_base& b, Config::Impact type) {
  std::tie(a.vx, b.vx) = after_impact(type, a.mass, a.vx, b.mass, b.vx);
  std::tie(a.vy, b.vy) = after_impact(type, a.mass, a.vy, b.mass, b.vy);
}

} // namespace

Physics_world::Physics_world(const Physics_config& config)
    : m_config(config), m_state{123456 ^ config.seed, 789012 ^ config.seed, 345543 ^ config.seed,
                                979977 ^ config.seed} {
  // Must come last, as it reads the settings and draws from the seeded generator. A later call
  // carries on from the generator's state instead of repeating the first set.
  generate();
}

// Takes one of 100,000 even steps from `min`, so `max` itself is not reached. Equal bounds draw
// nothing from the generator, which shifts all values that follow.
double Physics_world::random_real(double min, double max) {
  constexpr unsigned steps = 100'000;
  return min == max ? min : min + xorshift128(m_state) % steps * ((max - min) * (1.0 / steps));
}

// From 0 to `limit` - 1, for a positive `limit`.
double Physics_world::random_whole(int limit) {
  return std::trunc(random_real(0, limit));
}

Vec Physics_world::random_position() {
  kvt::require(m_config.bound_type != Config::Bound::none, "need impl");
  kvt::require(m_config.bound_type == Config::Bound::canvas, "unknown bound type");
  // y is drawn before x; swapping them would change the world that a seed gives.
  const double y = random_whole(graphic::canvas_h);
  return {random_whole(graphic::canvas_w), y};
}

Unique<Object_base> Physics_world::random_object() {
  auto object = make_figure(m_config.figure);
  object->mass = std::trunc(random_real(m_config.mass_min, m_config.mass_max));
  // Size follows mass, measured from zero and not from `mass_min`: for masses 10 to 40 and sizes 3
  // to 11, a mass of 10 gives 3 + 8 * 0.25 = 5.
  object->size = std::lerp(m_config.size_min, m_config.size_max, object->mass / m_config.mass_max);
  const double speed = std::trunc(random_real(m_config.speed_min, m_config.speed_max));
  const double direction = random_whole(360) * (std::numbers::pi / 180);
  object->vx = std::cos(direction) * speed;
  object->vy = std::sin(direction) * speed;
  const Vec position = random_position();
  object->x = position.x;
  object->y = position.y;
  object->color = color_of(m_config.color_type);
  object->filled = m_config.filled;
  return object;
}

void Physics_world::generate() {
  m_objects.clear();
  unsigned count = m_config.count_min;
  // The added 1 lets `count_max` come up: 70 to 120 takes the remainder by 51.
  if (m_config.count_max != m_config.count_min)
    count += xorshift128(m_state) % static_cast<unsigned>(m_config.count_max - m_config.count_min + 1);
  for (unsigned i = 0; i < count; ++i)
    m_objects.push_back(random_object());
}

void Physics_world::resolve_impacts() {
  // Most pairs are far apart, which a compact list of the centres tells without a call.
  std::vector<Vec> centres;
  centres.reserve(m_objects.size());
  real reach = 0;
  for (const auto& object : m_objects) {
    centres.emplace_back(object->x, object->y);
    // An upper bound for any colliding pair. Circles meet within twice the largest radius; squares
    // of side 10 meet at most 14.2 apart, well within 21. The extra 1 leaves room for rounding.
    reach = std::max(reach, real(2 * object->size + 1));
  }
  // Visits each pair once. `hit` changes speeds but not places, so `centres` stays valid, while a
  // body in several impacts carries its new speed from one to the next.
  for (std::size_t i = 0; i < centres.size(); ++i)
    for (std::size_t j = i + 1; j < centres.size(); ++j) {
      const Vec apart = centres[j] - centres[i];
      if (dot(apart, apart) <= reach * reach && m_objects[i]->collides(*m_objects[j]))
        hit(*m_objects[i], *m_objects[j], m_config.impact_type);
    }
}

void Physics_world::step() {
  kvt::require(m_config.bound_type == Config::Bound::canvas, "need impl");
  for (const auto& object : m_objects) {
    move_between_walls(object->x, object->vx, graphic::canvas_w);
    move_between_walls(object->y, object->vy, graphic::canvas_h);
  }
  if (m_config.impact_type != Config::Impact::none)
    resolve_impacts();
  kvt::require(!m_config.reserved_switch_1 && m_config.reserved_real == 0 && !m_config.reserved_switch_2, "need impl");
}

void Physics_world::draw(Image& dst) const {
  dst.fill(m_config.background);
  for (const auto& object : m_objects)
    object->draw(dst);
  kvt::require(m_config.resize == 1, "need impl for resizes");
}

} // namespace bgp
