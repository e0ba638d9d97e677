/*
 * Runs the entity manager through the life of its entities: making them, putting them on the list,
 * killing or removing them and handing their slots on. The fixture builds a small world and loads
 * test kinds, some of which burst into others when killed. Tests make entities by name and then
 * call step(), because joining the list, explosions and the freeing of slots wait for an update.
 * The last test mixes all this at random.
 */
#include <nlohmann/json.hpp>

#include <random>

#include "engine/graphic/image/canvas.hpp"
#include "game/entity/camera.hpp"
#include "game/entity/collider/colliders.hpp"
#include "game/entity/entity-ref.hpp"
#include "game/entity/particle.hpp"
#include "game/entity/util/heat-distort.hpp"
#include "support/expect.hpp"
#include "support/game/entity-world.hpp"

namespace {

constexpr Vec middle(256, 192);

struct Entity_mgr_test : testing::Test, test::Entity_world {
  // Bound once, to the manager the base class has set up. After kvt::entity_mgr.reset() it dangles
  // and must not be used.
  Entity_mgr& mgr = *kvt::entity_mgr;

  Entity_mgr_test() {
    add_anim("puff", 4, {0.01f, 0.01f});
    define(R"({
      "bullet": {"type": "bullet", "hp": 1, "dmg": 1, "animation": {"name": "box"}},
      "shell": {"type": "bullet", "hp": 1, "dmg": 1, "explosion": "shrapnel", "animation": {"name": "box"}},
      "shrapnel": {"type": "explosion", "particle_count": 2, "names": ["bullet"], "animation": {}},
      "bomb": {"type": "bullet", "hp": 1, "dmg": 1, "explosion": "blast", "animation": {"name": "box"}},
      "blast": {"type": "explosion", "power": 2, "range": 100, "particles_range": 0.1, "particle_count": 40,
                "names": ["puff", "spark"], "animation": {"blend_f": "blend_max"},
                "heat_distort": {"max_duration": 2, "radius": 9, "block_size": 6, "block_count": 2, "power": 3,
                                 "flags": {"random_block_size": true}}},
      "puff": {"type": "particle", "kill_by_end_anim": true, "animation": {"name": "puff", "layer_up": true}},
      "spark": {"type": "particle", "kill_by_end_frame": true, "force": 2, "animation": {"name": "puff"}}
    })");
  }

  // Call this only while a slot is free: make_required returns null in a full world. An unknown
  // name, or a kind that makes no entity, throws.
  Entity& make(const Str& name, Vec pos = middle) { return *mgr.make_required(nullptr, name, pos); }

  /// The error of loading the definitions or else of making their kind "it".
  Str error_with(const Str& definitions) {
    return error_of([&] {
      define(definitions);
      mgr.make(nullptr, "it", {});
    });
  }
};

} // namespace

TEST_F(Entity_mgr_test, new_entity_joins_at_the_next_update) {
  Entity& parent = make("bullet");
  EXPECT_EQ(mgr.find(parent.m_uid), nullptr);
  Entity* child = nullptr;
  // Makes a single child, in the first step, while the entities are being updated. The child gets
  // its own first update only in the second step.
  parent.m_update_cbs.emplace_back([&](Entity&, Delta_time) { child = child ? child : &make("bullet"); });
  step();
  EXPECT_EQ(mgr.find(parent.m_uid), &parent);
  EXPECT_FALSE(child->m_old_pos_ready);
  step();
  EXPECT_TRUE(child->m_old_pos_ready);
  EXPECT_EQ(child->m_name, "bullet");
}

TEST_F(Entity_mgr_test, strays_are_removed_without_being_killed) {
  // The screen is 512 wide, so -1000 and 1512 both lie 1000 outside it and are already too far,
  // while -999 stays. NAN compares false with any number, so a plain check for being too far out
  // would miss it.
  const struct {
    real x;
    bool ignore_bound, remove_out_of_screen, stays;
  } cases[] = {{-999, false, false, true}, {-1000, false, false, false}, {1512, false, false, false},
               {NAN, false, false, false}, {-5000, true, false, true},   {-60, false, true, false}};
  for (const auto& row : cases) {
    Entity& entity = make("shell", {row.x, 0});
    entity.m_status.ignore_bound = row.ignore_bound;
    entity.m_status.remove_out_of_screen = row.remove_out_of_screen;
    step(2);
    EXPECT_EQ(entity.m_status.removed, !row.stays) << row.x;
    EXPECT_EQ(mgr.live_count(), row.stays ? 1U : 0U) << "and no shrapnel";
    mgr.clear();
  }
}

TEST_F(Entity_mgr_test, particles_end_with_their_frame_or_their_animation) {
  // The spark goes with its first frame, the puff with the whole two-frame animation. Both are
  // read after their removal, so nothing may be made in between that could take their slots.
  const Entity& puff = make("puff");
  const Entity& spark = make("spark");
  step(3);
  EXPECT_TRUE(spark.m_status.live);
  step();
  EXPECT_TRUE(spark.m_status.removed && puff.m_status.live);
  step(2);
  EXPECT_TRUE(puff.m_status.removed);
}

TEST_F(Entity_mgr_test, slot_is_reused_only_after_its_callbacks_have_run) {
  Entity& shell = make("shell");
  Str calls;
  shell.m_kill_cbs.emplace_back([&](Entity&) { calls += "kill "; });
  // The new bullet is of the shell's class. Taking the shell's slot here would overwrite the
  // entity whose callback is still running, and the text would say "lost".
  shell.m_remove_cbs.emplace_back([&](Entity& self) { calls += &make("bullet") == &self ? "lost" : "remove"; });
  step();
  shell.kill();
  EXPECT_NE(&make("bullet"), &shell);

  step(2);
  EXPECT_EQ(calls, "kill remove");
  EXPECT_EQ(mgr.live_count(), 4U) << "two by hand and two of shrapnel";
  EXPECT_EQ(&make("bullet"), &shell);
  EXPECT_TRUE(shell.m_kill_cbs.empty());
}

TEST_F(Entity_mgr_test, first_free_slot_of_the_class_is_taken) {
  std::vector<Entity*> slots;
  for (const char* name : {"spark", "bullet", "bullet", "bullet"})
    slots.push_back(&make(name));
  // Slot 3 is freed before slot 1, yet the bomb gets slot 1: the order of the slots counts, not
  // that of the deaths. With slot 3 taken too, the last bullet must go elsewhere, as slot 0
  // belongs to the spark's class.
  for (const int index : {3, 0, 1}) {
    slots[index]->kill();
    step();
  }
  const std::uint64_t bytes = mgr.allocated_bytes();
  EXPECT_EQ(&make("bomb"), slots[1]);
  EXPECT_EQ(&make("bullet"), slots[3]);
  EXPECT_EQ(mgr.allocated_bytes(), bytes);
  EXPECT_NE(&make("bullet"), slots[0]);
}

TEST_F(Entity_mgr_test, reference_never_comes_to_mean_another_entity) {
  Entity& first = make("bullet");
  // live() is null once the entity is dead, while get() still reaches it until the slot is taken
  // again.
  const Entity_ref reused = &first;
  EXPECT_EQ(reused.live(), &first) << "before it has joined the list";
  first.kill();
  step();
  EXPECT_EQ(reused.live(), nullptr);
  EXPECT_EQ(reused.get(), &first);

  // Moves into the slot of first, so a plain pointer would now show the wrong entity.
  const Entity_ref cleared = &make("bullet");
  EXPECT_EQ(reused.get(), nullptr);
  const Entity_ref unborn = &make("bullet");
  mgr.clear();
  EXPECT_TRUE(!cleared.get() && !unborn.get());

  const Entity_ref destroyed = &make("bullet");
  kvt::entity_mgr.reset();
  EXPECT_EQ(destroyed.get(), nullptr);
}

TEST_F(Entity_mgr_test, a_shot_spares_its_shooter_but_not_whoever_takes_the_shooters_slot) {
  define(R"({
    "bullet": {"type": "bullet", "hp": 1, "dmg": 1, "animation": {"name": "box"}},
    "shot": {"type": "bullet", "hp": 1, "dmg": 1, "ignore_master": true, "animation": {"name": "box"}}
  })");
  set_default_collider();
  Entity& shooter = make("bullet");
  const Entity& shot = *mgr.make_required(&shooter, "shot", middle);
  step(2);
  EXPECT_TRUE(shooter.m_status.live && shot.m_status.live);

  // The shot keeps its master while a newcomer moves into the shooter's slot. Comparing addresses
  // alone would spare the newcomer too.
  shooter.kill();
  step();
  ASSERT_EQ(&make("bullet"), &shooter) << "the slot is taken at once";
  step(2);
  EXPECT_FALSE(shot.m_status.live);
  EXPECT_FALSE(shooter.m_status.live) << "the newcomer is hit";
}

TEST_F(Entity_mgr_test, clear_leaves_nothing_of_the_old_world) {
  const std::uint32_t pooled_before = Mem_pool::used_bytes;
  set_default_collider();
  mgr.set_player(&make("bullet"));
  // Left waiting on purpose. The middle is 320 from its centre, well inside the range, so the new
  // ship would be pushed if clear() kept it.
  mgr.add_scatter({.pos = {}, .range = 1000, .power = 100});
  mgr.erase_entities();
  EXPECT_TRUE(mgr.collider() && !mgr.player());
  mgr.clear();
  EXPECT_FALSE(mgr.collider());

  Entity& ship = make("bullet");
  mgr.set_player(&ship);
  step();
  EXPECT_EQ(mgr.entities(), std::vector{&ship});
  EXPECT_EQ(ship.m_uid, 1);
  EXPECT_EQ(ship.m_phys.speed, 0);
  EXPECT_EQ(Mem_pool::used_bytes - pooled_before, sizeof(Collidable));
}

TEST_F(Entity_mgr_test, a_full_world_makes_nothing_until_a_death_frees_a_slot) {
  // Those that have not joined the list yet count as well.
  Entity& shell = make("shell");
  for (std::size_t i = 1; i < Entity_mgr::max_live; ++i)
    make("bullet");
  EXPECT_TRUE(mgr.is_full());
  EXPECT_EQ(mgr.make(nullptr, "bullet", middle), nullptr);
  // A full world is no error, so even make_required returns null.
  EXPECT_EQ(mgr.make_required(nullptr, "bullet", middle), nullptr);
  EXPECT_THROW(mgr.make_required(nullptr, "shrapnel", middle), kvt::Error) << "a kind without an entity is still one";
  step();
  EXPECT_EQ(mgr.live_count(), Entity_mgr::max_live);

  // The shell's slot is free only after its explosion, which finds no room for its two pieces.
  shell.kill();
  EXPECT_TRUE(mgr.is_full()) << "until the next step";
  step();
  EXPECT_EQ(mgr.live_count(), Entity_mgr::max_live - 1);
  EXPECT_FALSE(mgr.is_full());
  EXPECT_EQ(&make("bullet"), &shell) << "its slot is taken again";
  EXPECT_TRUE(mgr.is_full());
  EXPECT_EQ(mgr.entities().size(), Entity_mgr::max_live);
}

TEST_F(Entity_mgr_test, scatter_acts_once_and_only_with_a_player) {
  Entity& ship = make("bullet", {150, 100});
  Entity& heavy = make("bullet", {150, 100});
  heavy.m_status.ignore_scatter = true;
  // The ship is 50 from the centre, half the range, and gets half the power: 200 / 2 = 100.
  const Scatter blast{.pos = {100, 100}, .range = 100, .power = 200};
  mgr.add_scatter(blast);
  step();
  EXPECT_EQ(ship.m_phys.speed, 0);

  mgr.set_player(&ship);
  mgr.add_scatter(blast);
  step(2);
  EXPECT_EQ(ship.m_phys.get_vel(), Vec(100, 0));
  EXPECT_EQ(heavy.m_phys.speed, 0);
  EXPECT_NEAR(kvt::camera->shake(), 1.0 / 6, 1e-6);

  // The push has moved the ship, so it goes back to 50 from the centre. Half of 60 pulls it back
  // by 30: 100 - 30 = 70.
  ship.m_phys.pos = {150, 100};
  mgr.add_scatter({.pos = {100, 100}, .range = 100, .power = 60, .kind = Scatter::Kind::pull, .no_shake = true});
  step();
  EXPECT_EQ(ship.m_phys.get_vel(), Vec(70, 0));
  EXPECT_NEAR(kvt::camera->shake(), 1.0 / 6, 1e-6);
}

TEST_F(Entity_mgr_test, debris_flies_on_with_its_master_and_wears_the_explosions_look) {
  Entity& bomb = make("bomb");
  bomb.m_phys.set_vel({0, 500});
  bomb.m_phys.pos = {10, 20};
  bomb.kill();
  step();
  // Of another class, so that the bomb keeps its slot.
  const Uid last = make("puff").m_uid;
  // An update of no time puts the pieces on the list without moving them, so their positions
  // compare exactly.
  mgr.update(0);

  int puffs = 0;
  // The 40 pieces were made just before the last puff and so have the 40 uids below its own.
  for (int uid = last - 40; uid < last; ++uid) {
    const Entity* debris = mgr.find(static_cast<Uid>(uid));
    ASSERT_TRUE(debris);
    puffs += debris->m_name == "puff" ? 1 : 0;
    EXPECT_EQ(debris->m_master.get(), &bomb);
    EXPECT_EQ(debris->m_phys.pos, Vec(10, 20));
    EXPECT_EQ(debris->m_phys.decel, debris->m_name == "puff" ? 0 : 120);
    EXPECT_LT(length(debris->m_phys.get_vel() - Vec(0, 500)), 39.01);
    EXPECT_EQ(debris->m_anim_ctx.m_blend_f, &blend_max);
    EXPECT_FALSE(debris->m_status.layer_up);
    // A use count of 1 means that no piece shares its timer, which would otherwise run down once
    // for each holder.
    EXPECT_TRUE(debris->m_heat_distort->timer == 2 && debris->m_heat_distort.use_count() == 1);
  }
  EXPECT_TRUE(puffs > 0 && puffs < 40);
}

TEST_F(Entity_mgr_test, animation_settings_are_brought_into_range) {
  // A reversed pair gives its first bound. Both bounds of [50, 60] are cut to 30, those of [-1,
  // -0.5] to 0, and a single number falls back to 1. Chance has no say in any row, so the scales
  // compare exactly.
  const std::pair<Str, real> scales[] = {{"[3, 1]", 3}, {"[50, 60]", 30}, {"[-1, -0.5]", 0}, {"[2]", 1}};
  for (const auto& [bounds, scale] : scales) {
    define(R"({"it": {"type": "particle", "animation": {"default_deg": -90, "anim_speed_scale": )" + bounds + "}}}");
    const Anim_ctx& ctx = make("it").m_anim_ctx;
    EXPECT_EQ(ctx.m_speed_scale, scale) << bounds;
    EXPECT_EQ(ctx.m_deg, 270);
  }
}

TEST_F(Entity_mgr_test, faulty_definitions_name_their_entry) {
  const Str explosion = R"("type": "explosion", "animation": {}, "particle_count": 1)";
  // An entry without a type is looked up as "error type", and the end of that message is the
  // standard library's own wording. An explosion may not name a kind that makes no entity, be it
  // itself or another.
  const std::pair<Str, Str> cases[] = {
      {R"({"it": {}})", "тип загрузчика объекта \"error type\" не зарегистрирован\nunordered_map::at"},
      {R"({"it": {"type": "explosion"}})", "\"animation\""},
      {R"({"it": {"type": "bullet", "animation": {"name": "nope", "contour_bf": "blend_add"}}})", "nope"},
      {R"({"it": {"type": "bullet", "animation": {"blend_f": "blend_nope"}}})", "blend_nope"},
      {R"({"it": {"type": "bullet", "hp": "many"}})", "type must be number, but is string"},
      {R"({"it": null})", "cannot use value() with null"},
      {R"({"it": {"heat_distort": {}, )" + explosion + "}}", "\"flags\""},
      {R"({"it": {"names": ["it"], )" + explosion + "}}", "makes no entity"},
      {R"({"it": {"names": ["other"], )" + explosion + R"(}, "other": {)" + explosion + "}}", "\"other\""},
      {R"({"it": {"type": "snake.head", "speed": 1, "tail": {"name": "it", "count": 1}}})", "makes itself"},
  };
  for (const auto& [definitions, part] : cases) {
    const Str error = error_with(definitions);
    EXPECT_TRUE(has_text(error, "\"it\""));
    EXPECT_TRUE(has_text(error, part));
  }
  EXPECT_EQ(error_with(R"({"it": {"type": "bonus"}})"), "нужна реализация");
  EXPECT_EQ(error_with("{}"), "вызови register_types для заполнения m_entity_loaders");
}

TEST_F(Entity_mgr_test, unknown_name_is_looked_for_in_the_file) {
  EXPECT_EQ(make("bullet.player.small").m_name, "bullet.player.small");
  EXPECT_THROW(make("no such kind"), json::type_error);
}

// Mostly for the sanitizers.
TEST_F(Entity_mgr_test, survives_a_long_run_of_spawns_kills_and_clears) {
  std::mt19937 random(1);
  // Takes any arguments, so it fits update callbacks with two and kill or remove callbacks with
  // one.
  const auto clear = [this](auto&&...) { mgr.clear(); };
  for (int i = 0; i < 3000; ++i) {
    if (!mgr.player()) {
      mgr.set_player(&mgr.add<Entity>());
      mgr.set_collider(g_colliders[random() % g_colliders.size()].make());
    }
    Entity& entity = make(random() % 2 == 0 ? "bomb" : "shell", {random() % 200, random() % 200});
    entity.m_phys.set_vel({random() % 300, random() % 300});
    // One turn in a hundred on average clears the world or has a callback do it while the manager
    // is still busy with the entity. Do not use entity after this switch. The kill callback goes
    // to the front, ahead of those already there.
    switch (random() % 400) {
      case 0: mgr.clear(); break;
      case 1: entity.m_update_cbs.emplace_back(clear); break;
      case 2: entity.m_kill_cbs.emplace_front(clear); break;
      case 3: entity.m_remove_cbs.emplace_back(clear); break;
      default: break;
    }
    step();
    if (i % 4 == 0)
      mgr.draw(*graphic::canvas, {});
    ASSERT_LT(mgr.entities().size(), 3000U) << "slots are reused";
  }
}
