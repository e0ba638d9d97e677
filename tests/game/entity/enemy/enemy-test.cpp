/*
 * Tests the enemies in a running arena: how they spawn, move, aim, fire and die, and how faulty
 * definitions are turned down. Most tests override some keys of a kind, spawn it, let the game run
 * for a set time and compare places, angles or counts with values worked out by hand. A speed of 1
 * is 60 pixels a second throughout. Several tests deal with slots that are used again after a
 * death, where a pointer stays valid but leads to another entity. The last one fills the world up
 * to its limit and plays on.
 */
#include <algorithm>

#include "core/resources.hpp"
#include "engine/graphic/animation/anim.hpp"
#include "engine/graphic/util/blend.hpp"
#include "game/entity/enemy/aim.hpp"
#include "game/entity/entity-mgr.hpp"
#include "game/entity/entity-ref.hpp"
#include "support/expect.hpp"
#include "support/game/running-game.hpp"
#include "util/json-util.hpp"

namespace {

// The y axis points down, so {1, 1} is at 45 degrees and {0, -1}, straight up, at 270. A target on
// the spot itself gives 0.
TEST(Aim, goes_clockwise_from_the_right) {
  const std::pair<Vec, real> cases[] = {{{0, 0}, 0}, {{1, 1}, 45}, {{-1, 0}, 180}, {{0, -1}, 270}, {{1, -1}, 315}};
  for (const auto& [way, deg] : cases)
    EXPECT_NEAR(aim_deg({5, 7}, Vec(5, 7) + way), deg, 0.001);
}

class Enemies : public testing::Test {
protected:
  /// The ship is only there to be aimed at.
  Enemies() { game.ship().m_status.collidable = false; }

  // `keys` is the bare text of JSON members: kind "a" with "b": 1 becomes {"a": {"b": 1}}. The
  // definition has to change before the spawn that is to use it.
  Collidable& spawn_with(const Str& kind, const Str& keys, Vec pos = {100, 100}) {
    game.redefine("{\"" + kind + "\": {" + keys + "}}");
    return game.spawn(kind, pos);
  }

  // As a member it is built before the constructor's body runs, which already takes the ship from
  // it.
  Running_game game{Running_game::Start::arena};
};

TEST_F(Enemies, every_shipped_kind_spawns_is_seen_and_dies_cleanly) {
  // Counts the pixels that differ from the ground. The ground is not black, so that black parts of
  // a sprite count as well.
  const auto drawn_pixels = [] {
    constexpr Pal8 ground = 60;
    Image canvas(512, 384, ground);
    kvt::entity_mgr->draw(canvas, {});
    return canvas.size() - std::ranges::count(canvas.pixels(), ground);
  };
  for (const Str& kind : json_get_keys(load_json_res(entity_definitions_path))) {
    SCOPED_TRACE(kind);
    // The ship and the leftovers of the last kind must go, or live_count() could not come down to
    // zero below.
    kvt::entity_mgr->erase_entities();
    const Entity_ref entity = kvt::entity_mgr->make(nullptr, kind, {256, 192});
    EXPECT_GE(game.run_until([&] { return drawn_pixels() > 0; }, 1), 0);

    // A short-lived kind may be gone by now, and some are no collidables. Those are only left to
    // run out.
    if (Collidable* body = entity.live() ? entity.live()->as_collidable() : nullptr) {
      EXPECT_GE(game.run_until([&] { return body->get_hitbox() != nullptr; }, 5), 0) << "it can never be hit";
      body->kill();
    }
    // Bullets that were fired need a while to leave.
    EXPECT_GE(game.run_until([] { return kvt::entity_mgr->live_count() == 0; }, 20), 0);
  }
}

TEST_F(Enemies, pass_through_each_other_whatever_the_file_says) {
  Collidable& a = spawn_with("enemy.illaen", R"("ignore_enemy": false, "ignore_self_type": false)");
  Collidable& b = game.spawn("enemy.illaen", a.m_phys.pos);
  // Both stand on one spot with their filters turned off in the file, so a single hit on either
  // would lower the sum of their hit points.
  const auto hp = a.m_hp;
  game.step(5);
  EXPECT_EQ(a.m_hp + b.m_hp, 2 * hp);
}

TEST_F(Enemies, faulty_definitions_are_errors) {
  // The fault may show in the definition, at the spawn or in the first step, so all three run
  // inside the same catch.
  const auto error = [&](const Str& kind, const Str& keys) {
    return error_of([&] {
      spawn_with(kind, keys);
      game.step();
    });
  };
  EXPECT_TRUE(has_text(error("enemy.cosmic.waiter", R"("accel": null)"), "accel"));
  EXPECT_TRUE(has_text(error("enemy.cosmic", R"("animations": ["enemy.illaen"])"), "animations"));
  EXPECT_TRUE(has_text(error("enemy.cosmic", R"("animations": ["enemy.illaen", "nothing"])"), "nothing"));
  EXPECT_TRUE(
      has_text(error("enemy.cosmic.hunter", R"("animation": {"foreground_name": "particle.spark"})"), "hitbox"));
  EXPECT_TRUE(has_text(error("enemy.cosmic.hunter", R"("animation": {"name": "nothing"})"), "enemy.cosmic.hunter"));
  EXPECT_TRUE(has_text(error("enemy.snake.head", R"("tail": {"name": "enemy.snake.head"})"), "enemy.snake.head"));
  // A timer of 0 makes it shoot in the very first step, which is when the wrong bullet kind is
  // noticed.
  EXPECT_TRUE(
      has_text(error("enemy.cosmic.hunter", R"("shoot_timer": 0, "bullet_name": "explosion.hit")"), "explosion.hit"));
}

TEST_F(Enemies, a_waiter_dives_with_its_acceleration) {
  const Phys& phys = spawn_with("enemy.cosmic.waiter", R"("start_speed": 1, "accel": 2)").m_phys;
  game.run_for(1, 0);
  // A start speed of 1 gives 60 pixels in the second, and an acceleration of 2 adds 120 / 2 = 60
  // more, so it ends at y = 220.
  EXPECT_LT(length(phys.pos - Vec(100, 100 + 60 + 120 / 2)), 0.1);
}

TEST_F(Enemies, a_hunter_turns_to_the_player_by_the_shorter_way) {
  // In half a second it turns by 30 degrees, from 40 to 10 and from 320 up to 350, not back
  // through 180. The tiny speed keeps it in place, so the way to the ship does not change.
  for (const real start_deg : {40.f, 320.f}) {
    Phys& phys = spawn_with("enemy.cosmic.hunter", R"("speed": 0.001, "rotate_speed": 0.5)", {100, 192}).m_phys;
    phys.deg = start_deg;
    game.run_for(0.5, 0);
    // 30 degrees a second, which the motion step applies twice.
    EXPECT_NEAR(phys.deg, start_deg < 180 ? 10 : 350, 1);
  }
}

TEST_F(Enemies, a_hunter_leads_half_of_its_shots) {
  Collidable& hunter = spawn_with("enemy.cosmic.hunter",
                                  R"("shoot_timer": 0, "speed": 0, "bullet_speed": 2, "shoot_deg": 0)", {56, 192});
  Phys& ship = game.ship().m_phys;
  ship.set_vel({0, 60});
  ship.decel = 0;
  // Only the hunter is updated. The ship keeps its place while its velocity stays set, so every
  // shot is aimed under the same conditions, one for each update.
  for (int i = 0; i < 400; ++i)
    hunter.update(1.0 / 240);
  // Marked dead before the step, so that the step adds no shot to the 400.
  hunter.m_status.live = false;
  game.step();

  const auto bullets = game.live("bullet.hunter");
  ASSERT_EQ(bullets.size(), 400U);
  // A bullet twice as fast as the ship meets it at 30 degrees.
  const auto at = [&](real deg) {
    return std::ranges::count_if(bullets,
                                 [deg](const Entity* bullet) { return std::abs(bullet->m_phys.deg - deg) < 1; });
  };
  EXPECT_EQ(at(0) + at(30), 400);
  // With even odds the count has a standard deviation of 10, so 40 leaves room for four of them.
  EXPECT_NEAR(at(30), 200, 40);
}

TEST_F(Enemies, a_hunter_is_hit_through_both_shapes_and_spins_slower_when_hurt) {
  Collidable& hunter = spawn_with("enemy.cosmic.hunter", R"("animation": {"initial_rot_spd": 1})");
  const std::size_t body_polygons = hunter.m_anim_ctx.m_anim->base_hitbox()->polygons.size();
  // More polygons than the body alone has, so the foreground's shape must have been joined to it.
  EXPECT_GT(hunter.get_hitbox()->polygons.size(), body_polygons);

  // Follows one corner of the first polygon. The remainder folds the difference into -180 to 180,
  // so a way from 350 to 10 counts as 20.
  const auto turn_in_a_second = [&] {
    const auto tip_deg = [&] {
      const Polygon& blade = hunter.get_hitbox()->polygons.front();
      return vec_to_deg(blade.offset + blade.points.front());
    };
    const real before = tip_deg();
    game.run_for(1, 0);
    return std::abs(std::remainder(tip_deg() - before, 360));
  };
  EXPECT_NEAR(turn_in_a_second(), 60, 6);
  // Half of the hit points leave half of the spin, 30 degrees a second in place of 60.
  hunter.m_hp /= 2;
  EXPECT_NEAR(turn_in_a_second(), 30, 6);
}

TEST_F(Enemies, a_cosmic_fades_in_wakes_and_only_then_fires) {
  Collidable& cosmic = spawn_with("enemy.cosmic", R"("fade_in_time": 1, "eyes_open_timeout": 1, "shoot_timer": 0.5,
    "bullet_count": 4, "bullet_spawn_range": 40, "bullet_speed": 0, "particle_timer": 1000)");
  // The phases add up: at 0.9 it still fades in, at 1.9 it is visible with its eyes shut, and at 2
  // they open.
  game.run_for(0.9, 0);
  EXPECT_EQ(cosmic.m_anim_ctx.m_blend_f, &blend_none);
  game.run_for(1, 0);
  EXPECT_EQ(cosmic.m_anim_ctx.m_blend_f, &blend_diff);
  EXPECT_TRUE(game.live("bullet").empty());
  EXPECT_TRUE(cosmic.m_status.disable_heat_distort);

  // Counted from 1.9, the first volley may come no sooner than 1.99 and no later than 2.55, which
  // covers the waking at 2 and a shoot timer of 0.5.
  ASSERT_GE(game.run_until([&] { return !game.live("bullet").empty(); }, 0.65), 0.09);
  EXPECT_EQ(cosmic.m_anim_ctx.m_anim->name(), "enemy.cosmic.awake");
  EXPECT_FALSE(cosmic.m_status.disable_heat_distort);
  EXPECT_EQ(game.live("bullet").size(), 4U);
  // The bullets have no speed, so they still lie where they were made, on a circle of 40 around
  // it.
  for (const Entity* bullet : game.live("bullet"))
    EXPECT_NEAR(length(bullet->m_phys.pos - cosmic.m_phys.pos), 40, 0.01);
}

TEST_F(Enemies, a_cosmics_pull_swells_twice_and_then_holds) {
  spawn_with("enemy.cosmic",
             R"("fade_in_time": 1, "eyes_open_timeout": 1, "magnet_range": 200, "magnet_power": 1, "bullet_count": 0)");
  Collidable& probe = game.spawn("bullet.player.small", {200, 100});
  // Held 100 away, half of the range of 200, whatever pull acts on it.
  probe.m_status.disable_motion = true;
  Seconds now = 0;
  // At half the range the full pull is 30.
  for (const auto& [time, part] : {std::pair{0.5, 0.25}, {1.02, 0.0}, {1.5, 0.25}, {2.1, 1.0}}) {
    game.run_for(time - now, 0);
    now = time;
    // Cleared so that the next step leaves the pull of that step alone. It is negative, as the
    // cosmic is to the left.
    probe.m_phys.speed = 0;
    game.step();
    EXPECT_NEAR(probe.m_phys.get_vel().x, -30 * part, 0.6) << time;
  }
}

TEST_F(Enemies, a_cosmic_without_delays_strews_staggered_stars) {
  spawn_with("enemy.cosmic", R"("fade_in_time": 0, "eyes_open_timeout": 0, "particle_timer": 0, "magnet_range": 0)");
  game.step(2);
  const auto stars = game.live("particle.blink.star");
  // Twelve rows of 15, both 42 apart, with every second row shifted by 21. The last star is thus
  // at x = -21 + 14 * 42 = 567 and y = -42 + 11 * 42 = 420.
  ASSERT_EQ(stars.size(), 180U);
  EXPECT_EQ(stars[0]->m_phys.pos, Vec(-42, -42));
  EXPECT_EQ(stars[15]->m_phys.pos, Vec(-21, 0));
  EXPECT_EQ(stars[179]->m_phys.pos, Vec(567, 420));
}

TEST_F(Enemies, a_snake_unfolds_and_dies_from_the_cut_backwards) {
  Collidable& head = spawn_with("enemy.snake.head", R"("speed": 1, "tail": {"count": 4, "kill_delay": 0})", {56, 192});
  game.run_for(2, 0);
  const auto tail = game.live("enemy.snake.tail");
  ASSERT_EQ(tail.size(), 4U);
  EXPECT_NEAR(head.m_phys.pos.x, 56 + 120, 1);
  // Each segment has the one before it as master, so the distance is checked link by link.
  for (const Entity* segment : tail)
    EXPECT_NEAR(segment->m_master.get()->m_phys.pos.x - segment->m_phys.pos.x, 10, 1);

  tail[2]->kill();
  game.step();
  // The third segment takes the fourth with it at once, as the delay is 0. The head and two
  // segments remain.
  EXPECT_EQ(game.live("enemy.snake").size(), 3U);
}

TEST_F(Enemies, a_tail_outlives_its_head_by_the_delay_though_the_slot_is_reused) {
  Collidable& head = spawn_with("enemy.snake.head",
                                R"("tail": {"count": 2, "kill_delay": 0.5, "enable_scatter_if_head_death": true})");
  game.step();
  const auto tail = game.live("enemy.snake.tail");
  head.kill();
  game.step();
  // Makes sure of what the test is about: the new head lies at the address of the dead one, and
  // the old tail must not take it for its master.
  ASSERT_EQ(&spawn_with("enemy.snake.head", R"("tail": {"count": 0})"), &head);
  EXPECT_FALSE(tail[1]->m_status.ignore_scatter);
  // The delays run one after the other: the first segment goes half a second after the head, the
  // second half a second after the first.
  EXPECT_NEAR(game.run_until([&] { return !tail[0]->m_status.live; }, 2), 0.5, 0.01);
  EXPECT_NEAR(game.run_until([&] { return !tail[1]->m_status.live; }, 2), 0.5, 0.01);
}

TEST_F(Enemies, a_cut_tail_waits_out_its_delay_though_new_segments_take_the_freed_slots_at_once) {
  Collidable& head =
      spawn_with("enemy.snake.head", R"("speed": 1, "tail": {"count": 3, "kill_delay": 0.5})", {56, 192});
  game.run_for(1, 0);
  const auto tail = game.live("enemy.snake.tail");
  ASSERT_EQ(tail.size(), 3U);
  // A copy, as the segment itself moves on. Had it followed the stranger in its master's slot, its
  // angle or speed would differ at the end.
  const Phys course = tail[1]->m_phys;

  // The ship comes first in the list, so the new snake is made after the dead slots are freed and before the rest of
  // the old tail is updated.
  head.kill();
  tail[0]->kill();
  const Entity* newcomer = nullptr;
  // Runs on every update of the ship, so the check of `newcomer` limits it to one new snake.
  game.ship().m_update_cbs.emplace_back([&](Entity&, Delta_time) {
    if (!newcomer)
      newcomer = kvt::entity_mgr->make_required(nullptr, "enemy.snake.head", {56, 20});
  });
  game.step();
  ASSERT_EQ(newcomer, &head);
  // The old segment was killed above, so a live entity at its address can only be a new one.
  ASSERT_TRUE(tail[0]->m_status.live) << "the first segment's slot has been taken";

  EXPECT_NEAR(game.run_until([&] { return !tail[1]->m_status.live; }, 2), 0.5, 0.01);
  EXPECT_EQ(std::pair(tail[1]->m_phys.deg, tail[1]->m_phys.speed), std::pair(course.deg, course.speed))
      << "it kept its course";
  EXPECT_NEAR(game.run_until([&] { return !tail[2]->m_status.live; }, 2), 0.5, 0.01);
}

TEST_F(Enemies, counts_and_periods_that_would_freeze_the_game_are_refused_by_name) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"enemy.cosmic": {"bullet_count": 1e9}})", R"("enemy.cosmic": "bullet_count")"},
      {R"({"enemy.cosmic": {"particle_timer": -1}})", R"("enemy.cosmic": "particle_timer")"},
      {R"({"enemy.cosmic": {"heat_distort": {"block_count": 1e9}}})", R"("enemy.cosmic": "block_count")"},
      {R"({"enemy.cosmic.hunter": {"shoot_timer": 1e-30}})", R"("enemy.cosmic.hunter": "shoot_timer")"},
      {R"({"enemy.snake.head": {"tail": {"count": 1e9}}})", R"("enemy.snake.head": "count")"},
      {R"({"explosion.small": {"particle_count": 1e9}})", R"("explosion.small": "particle_count")"},
  };
  // Nothing is spawned, so the refusal has to come from reading the definition, with both the kind
  // and the key in its text.
  for (const auto& row : cases)
    EXPECT_TRUE(has_text(error_of([&] { game.redefine(row.first); }), row.second));
}

TEST(Full_world, what_the_game_makes_in_it_is_left_out_and_play_goes_on) {
  Running_game game(Running_game::Start::arena);
  game.ship().m_status.no_damage = true;
  game.hold(kvt::keycode::shoot);
  std::vector<Entity*> shooters{&game.spawn("enemy.cosmic", {256, 60})};
  for (int i = 0; i < 20; ++i)
    shooters.push_back(&game.spawn("enemy.cosmic.hunter", {30.f + 20 * i, 340}));
  // Bullets at rest fill it but for a snake's head and four segments of its fourteen.
  for (int i = 0; kvt::entity_mgr->carried_count() + 5 < Entity_mgr::max_live; ++i)
    game.spawn("bullet.hunter", {static_cast<real>(i % 100 * 5), static_cast<real>(150 + i / 100)});
  // Of the five places left the head takes one, and the step below gives the other four to its
  // tail.
  const Entity* head = kvt::entity_mgr->make(nullptr, "enemy.snake.head", {400, 200});
  ASSERT_TRUE(head);
  game.step();
  EXPECT_EQ(game.live("enemy.snake.tail").size(), 4U);
  EXPECT_TRUE(kvt::entity_mgr->is_full());

  // Shots, volleys, stars, and the debris of those that die.
  for (int step = 0; step < 240 * 2; ++step) {
    if (step % 40 == 0)
      shooters[step / 40]->kill();
    game.step();
    if (step % 8 == 0)
      game.draw();
    ASSERT_LE(kvt::entity_mgr->live_count(), Entity_mgr::max_live) << step;
  }
  EXPECT_TRUE(game.ship().m_status.live);
  EXPECT_TRUE(kvt::entity_mgr->is_full()) << "what is freed is taken again";
}

} // namespace
