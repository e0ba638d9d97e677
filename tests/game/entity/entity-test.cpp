/*
 * Checks single entities and their parts: animation frames, effect timers, damage, the rules on
 * who may collide, hitbox turning, status flags and the camera. Several tests build an object by
 * hand and call its update() with whole seconds, so the expected values are easy to work out. The
 * fixture supplies the world that animations, bodies and the player are added to.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <set>

#include "core/game-settings.hpp"
#include "engine/graphic/util/light.hpp"
#include "game/entity/camera.hpp"
#include "game/entity/entity-flags.hpp"
#include "game/entity/particle.hpp"
#include "game/entity/util/heat-distort.hpp"
#include "support/game/entity-world.hpp"

class Player;

namespace {

struct Entity_test : testing::Test, test::Entity_world {};

/// The frame after each one-second update, with a '!' once the animation has ended.
Str play(const Anim& anim, Entity_status status, int updates) {
  Anim_ctx ctx;
  ctx.set_anim(&anim);
  Str frames;
  for (int i = 0; i < updates; ++i) {
    // status is this function's own copy. Nothing here clears end_anim once update() has set it,
    // so the '!' stays on later frames.
    ctx.update(1, status);
    frames += std::to_string(ctx.m_frame_idx) + (status.end_anim ? "!" : "");
  }
  return frames;
}

} // namespace

TEST_F(Entity_test, frames_follow_the_flags) {
  const Anim& anim = add_anim("three", 2, {1, 1, 1});
  EXPECT_EQ(play(anim, {}, 4), "120!1!");
  EXPECT_EQ(play(anim, {.stop_anim = true}, 2), "00");
  EXPECT_EQ(play(anim, {.no_restart_anim = true}, 4), "122!2!");
  // At the turn the last frame shows twice, then the frames run back to 0 and stay there with no
  // end reported. With no_restart_anim the same way back does report its end.
  EXPECT_EQ(play(anim, {.return_back = true}, 7), "1221000");
  EXPECT_EQ(play(anim, {.return_back = true, .no_restart_anim = true}, 6), "12210!1!");

  const Str random = play(anim, {.rnd_frame = true}, 100);
  EXPECT_EQ(std::set(random.begin(), random.end()), (std::set{'0', '1', '2'}));
}

TEST_F(Entity_test, short_frames_are_skipped_and_timeless_ones_last_an_update) {
  // The first second uses up 0.25 + 0.25 and half a second of frame 2. The next one fills that
  // frame's 1.5 exactly, which is already enough to move on to frame 3.
  EXPECT_EQ(play(add_anim("short", 2, {0.25, 0.25, 1.5, 1}), {}, 2), "23");
  for (const real duration : {0.f, -1.f, 1e-20f})
    EXPECT_EQ(play(add_anim("timeless", 2, {duration, duration, duration}), {}, 3), "120!") << duration;
}

TEST_F(Entity_test, effect_timers_run_down_and_repeat) {
  Entity entity;
  entity.m_heat_distort = std::make_shared<Heat_distort>();
  entity.m_heat_distort->max_duration = 3;
  entity.m_heat_distort->flags.repeat = true;
  entity.m_light = std::make_shared<Light>(Light{.timer = 2, .duration = 5, .flags = {.constant = true}});
  entity.update(1);
  EXPECT_EQ(entity.m_heat_distort->timer, 2);
  EXPECT_EQ(entity.m_light->timer, 1);
  entity.update(1);
  // Refilled to its duration instead of resting at 0.
  EXPECT_EQ(entity.m_light->timer, 5);
}

TEST_F(Entity_test, is_out_of_screen_from_fifty_pixels_on) {
  for (const auto& [x, out] : {std::pair{-50.f, true}, {-49.9f, false}, {561.9f, false}, {562.f, true}}) {
    Entity entity;
    entity.m_phys.pos.x = x;
    entity.update(1);
    EXPECT_EQ(entity.m_status.out_of_screen, out) << x;
  }
}

TEST_F(Entity_test, particle_dies_in_the_update_after_its_time_ran_out) {
  Particle particle;
  particle.m_lifetime = 1;
  particle.m_status.kill_by_timeout = true;
  particle.update(1);
  EXPECT_TRUE(particle.m_status.live);
  particle.update(1);
  EXPECT_TRUE(!particle.m_status.live && particle.m_status.killme && particle.m_status.removeme);
}

TEST_F(Entity_test, damage_of_all_contacts_is_summed_once) {
  Collidable victim;
  Collidable first;
  Collidable second;
  first.m_dmg = second.m_dmg = 3;
  int callbacks = 0;
  victim.m_collision_cbs.emplace_back([&](Collidable&, Collidable&) { ++callbacks; });
  const auto hit = [&] {
    // first is added twice but counts once: 11 - 3 - 3 = 5, with two callbacks.
    for (Collidable* other : {&first, &second, &first})
      victim.add_contact(*other);
    victim.update(1);
  };

  victim.m_hp = 11;
  hit();
  EXPECT_EQ(victim.m_hp, 5);
  EXPECT_EQ(callbacks, 2);
  EXPECT_TRUE(victim.contacts().empty() && !victim.m_status.collided);

  victim.m_status.no_damage = true;
  hit();
  EXPECT_EQ(victim.m_hp, 5);

  victim.m_status.no_damage = false;
  hit();
  EXPECT_EQ(victim.m_hp, -1);
  // collided is cleared by an update the victim survives but stays set after the deadly one.
  EXPECT_TRUE(!victim.m_status.live && victim.m_status.killme && victim.m_status.collided);

  // Two such values wrap to -2 when added, and -1 - -2 would put the hit points back at 1.
  first.m_dmg = second.m_dmg = std::numeric_limits<std::int64_t>::max();
  hit();
  EXPECT_LT(victim.m_hp, 0) << "no wrapping back to life";
}

TEST_F(Entity_test, one_side_ignoring_is_enough) {
  // The master of a is b in each row, so ignore_master counts in a but not in b. ignore_player and
  // ignore_self_type go by the class, which is why is_player alone changes nothing, while
  // ignore_enemy and ignore_bullet go by the flags.
  const struct {
    Entity_status a, b;
    Type_id class_of_b;
    bool collide;
  } cases[] = {
      {{}, {.is_bullet = true, .is_enemy = true}, type_id_of<Collidable>(), true},
      {{.ignore_master = true}, {}, type_id_of<Collidable>(), false},
      {{}, {.ignore_master = true}, type_id_of<Collidable>(), true},
      {{.ignore_self_type = true}, {}, type_id_of<Collidable>(), false},
      {{.ignore_self_type = true}, {}, type_id_of<Player>(), true},
      {{.ignore_player = true}, {}, type_id_of<Player>(), false},
      {{.ignore_player = true}, {.is_player = true}, type_id_of<Collidable>(), true},
      {{.ignore_enemy = true}, {.is_enemy = true}, type_id_of<Collidable>(), false},
      {{.ignore_bullet = true}, {.is_bullet = true}, type_id_of<Collidable>(), false},
  };
  for (const auto& row : cases) {
    Collidable a;
    Collidable b(row.class_of_b);
    a.m_status = row.a;
    b.m_status = row.b;
    a.m_master = &b;
    EXPECT_EQ(may_collide(a, b), row.collide) << &row - cases;
    EXPECT_EQ(may_collide(b, a), row.collide) << &row - cases;
  }
}

TEST_F(Entity_test, hitbox_turns_with_the_motion_but_not_with_the_sprite_alone) {
  Hitbox nose = test::square_hitbox(2);
  nose.polygons.front().offset = {10, 0};
  add_anim("nose", 2).set_hitbox(nose);
  Collidable& body = add_body({}, "nose");
  const auto is_at = [&](Vec center) { return length(body.get_hitbox()->center - center) < 0.01; };

  EXPECT_TRUE(is_at({10, 0}));
  // With no motion angle the sprite's 90 leaves the hitbox alone. Then 90 + 90 = 180 takes (10, 0)
  // to (-10, 0), and with fixed_deg the motion's 200 is dropped, so the sprite's 90 alone gives
  // (0, 10).
  body.m_anim_ctx.m_deg = 90;
  EXPECT_TRUE(is_at({10, 0}));
  body.m_phys.deg = 90;
  EXPECT_TRUE(is_at({-10, 0}));
  body.m_status.fixed_deg = true;
  body.m_phys.deg = 200;
  EXPECT_TRUE(is_at({0, 10}));
}

TEST_F(Entity_test, each_named_flag_has_a_bit_of_its_own) {
  static_assert(sizeof(Entity_status) == 5);
  std::uint64_t all = 0;
  for (const Entity_flag& flag : g_entity_flags) {
    Entity_status status;
    flag.set(status, true);
    EXPECT_TRUE(flag.get(status)) << flag.name;
    // Must start at zero, as the copy fills only five of its eight bytes.
    std::uint64_t bits = 0;
    std::memcpy(&bits, &status, sizeof(status));
    all |= bits;
    flag.set(status, false);
    EXPECT_EQ(status, Entity_status{}) << flag.name;
  }
  // Two flags sharing a bit would leave fewer than 37. A new flag needs this number raised, and
  // the five bytes hold 40 bits at most.
  EXPECT_EQ(std::popcount(all), 37);
}

TEST_F(Entity_test, camera_shakes_by_up_to_nine_pixels_and_can_follow_the_player) {
  Camera camera;
  camera.add_shake(333);
  EXPECT_EQ(camera.offset(), Vec()) << "no player";

  kvt::entity_mgr->set_player(&add_body({56, 92}));
  EXPECT_NEAR(length(camera.offset()), 9, 1e-3);
  camera.update(0.185);
  EXPECT_NEAR(length(camera.offset()), 4.5, 1e-3);
  camera.update(1);
  kvt::static_camera = false;
  // The middle of the screen less the player's position: (256, 192) - (56, 92).
  EXPECT_EQ(camera.offset(), Vec(200, 100));
  // A global setting, put back for the tests that follow.
  kvt::static_camera = true;
}
