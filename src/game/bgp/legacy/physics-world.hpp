#pragma once
#include "game/bgp/legacy/physics-objects.hpp"
#include "util/random.hpp"
#include "util/vec.hpp"

namespace bgp {

/// What a world is made of. The world throws `kvt::Error` when it meets a value that it cannot serve.
struct Physics_config {
  enum class Bound { none, canvas }; ///< only `canvas` is served
  enum class Figure { circle, square };
  enum class Color { red = 1, white };
  enum class Impact { none, elastic, inelastic };

  Bound bound_type = Bound::canvas;
  Figure figure = Figure::circle;
  Color color_type = Color::white;
  Impact impact_type = Impact::none;
  bool reserved_switch_1 = false; ///< the three reserved settings must stay as they are
  double reserved_real = 0;
  bool reserved_switch_2 = false;
  bool filled = false;
  double mass_min = 1, mass_max = 1;
  double size_min = 1, size_max = 1;   ///< for a mass of 0 and of `mass_max`
  double speed_min = 0, speed_max = 0; ///< in pixels a second
  int count_min = 0, count_max = 0;    ///< both included
  int resize = 1;                      ///< the scale of the picture; only 1 is served
  Pal8 background = pal8::black;
  std::uint32_t seed = 97997;
};

/// Bodies that bounce off the edges of the canvas and off each other. The same settings always give the same world.
class Physics_world {
public:
  explicit Physics_world(const Physics_config& config);

  /// Replaces all objects by new random ones.
  void generate();
  /// Advances by a sixtieth of a second.
  void step();
  /// Covers all of `dst`.
  void draw(Image& dst) const;

  /// In the order in which they move, meet and are drawn.
  std::span<const Unique<Object_base>> objects() { return m_objects; }

private:
  double random_real(double min, double max);
  double random_whole(int limit);
  Vec random_position();
  Unique<Object_base> random_object();
  void resolve_impacts();

  Physics_config m_config;
  Xorshift_state m_state;
  std::vector<Unique<Object_base>> m_objects;
};

} // namespace bgp
