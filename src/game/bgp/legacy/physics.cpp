/*
 * Runs two endless shows of colliding bodies that differ in their settings and in how long a world
 * lasts. Each pattern owns a static `World_series`, built on its first call, and advances it by
 * one step per draw. The frame number is ignored, so the pace follows the draws.
 */
#include "game/bgp/legacy/physics.hpp"

#include "game/bgp/legacy/physics-world.hpp"

namespace {

using bgp::Physics_config;

// clang-format off
constexpr Physics_config bouncing_rings{
    .color_type = Physics_config::Color::red, .impact_type = Physics_config::Impact::elastic, .filled = false,
    .mass_min = 10, .mass_max = 40,
    .size_min = 3, .size_max = 11,
    .speed_min = 12, .speed_max = 360,
    .count_min = 70, .count_max = 120};

constexpr Physics_config sticky_discs{
    .color_type = Physics_config::Color::white, .impact_type = Physics_config::Impact::inelastic, .filled = true,
    .mass_min = 1, .mass_max = 4,
    .size_min = 1, .size_max = 7,
    .speed_min = 60, .speed_max = 600,
    .count_min = 200, .count_max = 400};
// clang-format on

/// One world after another, each from a new seed.
class World_series {
public:
  World_series(const Physics_config& config, unsigned draws_per_world)
      : m_config(config), m_world(config), m_draws_per_world(draws_per_world) {}

  void advance(Image& dst) {
    m_world.step();
    m_world.draw(dst);
    // The count is tested before it grows, so the first world gives way after a single draw and
    // later ones last `m_draws_per_world` draws.
    if (m_draws++ % m_draws_per_world == 0) {
      // The count is already raised here: with 433 draws a world, the seed grows by 1, then by
      // 434, then by 867.
      m_config.seed += m_draws;
      m_world = bgp::Physics_world(m_config);
    }
  }

private:
  Physics_config m_config;
  bgp::Physics_world m_world;
  unsigned m_draws_per_world;
  unsigned m_draws = 0;
};

} // namespace

void bgp_physics_1(Image& dst, int) {
  constexpr unsigned draws_per_world = 433;
  static World_series worlds(bouncing_rings, draws_per_world);
  worlds.advance(dst);
}

void bgp_physics_2(Image& dst, int) {
  constexpr unsigned draws_per_world = 300;
  static World_series worlds(sticky_discs, draws_per_world);
  worlds.advance(dst);
}
