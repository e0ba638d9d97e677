// A step and a frame of a screen full of enemy bullets, with 20 enemies and a ship among them.

#include <benchmark/benchmark.h>

#include <random>

#include "engine/graphic/image/canvas.hpp"
#include "game/entity/collider/colliders.hpp"
#include "support/allocations/allocation-count.hpp"
#include "support/game/entity-world.hpp"

namespace {

constexpr int enemy_count = 20;
// These steps run before the count of allocations starts, so what they allocate stays out of the
// counter.
constexpr int warm_up_steps = 20;

// The first 20 entities made are enemies and the rest bullets, so a count of 1000 makes 1020 of
// them, and the ship comes on top.
class Battle : public test::Entity_world {
public:
  explicit Battle(std::int64_t bullet_count) {
    add_anim("enemy", 24).set_hitbox(test::square_hitbox(24));
    define(R"({
      "bullet": {"type": "bullet", "hp": 1, "ignore_enemy": true, "ignore_self_type": true, "animation": {"name": "box"}},
      "enemy": {"type": "enemy.tutorial", "hp": 1, "animation": {"name": "enemy"}}
    })");
    for (std::int64_t i = 0; i < bullet_count + enemy_count; ++i) {
      Entity& entity = *kvt::entity_mgr->make_required(nullptr, i < enemy_count ? "enemy" : "bullet", random_pos());
      entity.m_phys.speed = std::uniform_real_distribution<real>(30, 120)(m_random);
      entity.m_phys.deg = std::uniform_real_distribution<real>(0, 360)(m_random);
      entity.m_update_cbs.emplace_back(wrap_around);
    }
    // Nothing deals damage, so the crowd stays as it is while the ship is hit all the time.
    Collidable& ship = add_body({256, 300}, "enemy");
    // A type id apart from those of the bullets and enemies, so that a rule about an entity's own
    // type does not take the ship for one of them.
    ship.m_type_id = type_id_of<Battle>();
    kvt::entity_mgr->set_player(&ship);
  }

private:
  static void wrap_around(Entity& entity, Delta_time) {
    // Shifts by one side at most, which is enough while a step moves an entity by less than that.
    // With a side of 512, -3 becomes 509 and 512 becomes 0.
    const auto wrap = [](real value, real side) {
      return value < 0 ? value + side : value >= side ? value - side : value;
    };
    entity.m_phys.pos = {wrap(entity.m_phys.pos.x, 512), wrap(entity.m_phys.pos.y, 384)};
  }

  Vec random_pos() { return {m_random() % 512, m_random() % 384}; }

  // The fixed seed gives battles of one size the same start, so the colliders are compared on the
  // same crowd.
  std::mt19937 m_random{1};
};

void entity_step(benchmark::State& state) {
  const Collider_kind& kind = g_colliders.at(state.range(1));
  Battle battle(state.range(0));
  kvt::entity_mgr->set_collider(kind.make());
  battle.step(warm_up_steps);
  const std::size_t allocations_before = allocation_count();
  for ([[maybe_unused]] auto _ : state)
    battle.step();
  // The counter belongs to the calling thread, so allocations that a step makes on other threads
  // are not in this figure.
  const auto allocations = static_cast<double>(allocation_count() - allocations_before);
  state.counters["allocations"] = {allocations, benchmark::Counter::kAvgIterations};
  state.SetLabel(Str(kind.name));
}

void entity_draw(benchmark::State& state) {
  Battle battle(state.range(0));
  // The loop only draws, so each pass draws the state that this step leaves.
  battle.step();
  for ([[maybe_unused]] auto _ : state)
    kvt::entity_mgr->draw(*graphic::canvas, {});
}

/// Every bullet dies and is made anew.
void entity_respawn(benchmark::State& state) {
  Battle battle(state.range(0));
  const Str name = "bullet";
  battle.step();
  for ([[maybe_unused]] auto _ : state) {
    // The enemies and the ship are spared, so their number does not have to be made up below.
    for (Entity* entity : kvt::entity_mgr->entities())
      if (entity->m_status.is_bullet)
        entity->kill();
    battle.step();
    // The new bullets all start at the default position, without the random speed and the wrapping
    // callback that the constructor gives. Only the first pass kills the scattered crowd.
    for (std::int64_t i = 0; i < state.range(0); ++i)
      kvt::entity_mgr->make(nullptr, name, {});
  }
}

} // namespace

BENCHMARK(entity_step)->ArgsProduct({{1000, 4000}, benchmark::CreateDenseRange(0, g_colliders.size() - 1, 1)});
BENCHMARK(entity_draw)->Arg(1000);
BENCHMARK(entity_respawn)->Arg(1000);
