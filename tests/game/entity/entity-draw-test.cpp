/*
 * Tests what entities put on a picture: their sprite, trail, contour, heat and debug marks. Most
 * tests draw one body on a black image and compare the box around all painted pixels with one
 * worked out by hand. The body is 8 pixels wide and centred on its position, so at 100 it covers
 * 96 to 103. Drawing has a memory, as an entity keeps the place where it was last drawn, so the
 * number and order of the draws matter. The switches are program-wide, and the fixture resets
 * them.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/debug-switches.hpp"
#include "core/graphic-settings.hpp"
#include "core/timing.hpp"
#include "engine/graphic/animation/anim.hpp"
#include "engine/graphic/font/fonts.hpp"
#include "engine/graphic/sprite/sprite-store.hpp"
#include "engine/graphic/util/light.hpp"
#include "engine/graphic/util/rect.hpp"
#include "game/entity/collider/collider.hpp"
#include "game/entity/collider/colliders.hpp"
#include "game/entity/entity-debug.hpp"
#include "game/entity/particle.hpp"
#include "game/entity/util/anim-info.hpp"
#include "game/entity/util/heat-distort.hpp"
#include "support/engine.hpp"
#include "support/game/entity-world.hpp"

namespace {

struct Entity_draw_test : testing::Test, test::Entity_world {
  Collidable& body = add_body({100, 100});

  // The switches outlive a test, so without this the next one would start with lag, interpolation
  // or debug marks turned on.
  ~Entity_draw_test() override {
    graphic::lerp_alpha = 0;
    graphic::render_lag = false;
    graphic::frame_count = 0;
    kvt::debug_hitboxes = kvt::debug_coords = kvt::debug_lives = false;
    kvt::debug_layer.reset();
  }
};

// Besides giving the picture, a call moves the entity's last drawn place, which is why some tests
// call it and drop the result.
Image picture_of(Entity& entity, Vec offset = {}) {
  Image image(512, 384);
  entity.draw(image, offset);
  return image;
}

/// The box around all that is not black.
Recti painted_area(const Image& image) {
  // Starts with a box turned inside out that any painted pixel corrects. The right and bottom
  // edges lie one past the last pixel, so a `right` of 0 can only mean that nothing was painted.
  int left = image.width(), top = image.height(), right = 0, bottom = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image(x, y) != pal8::black) {
        left = std::min(left, x);
        top = std::min(top, y);
        right = std::max(right, x + 1);
        bottom = std::max(bottom, y + 1);
      }
  return right == 0 ? Recti() : Recti(left, top, right - left, bottom - top);
}

/// Replaces in the store the sprites that the first frame of `anim` shows, as a new load of the animations would.
void replace_in_store(const Anim& anim) {
  for (const Sprite_ctx& direction : anim.frame(0)->directs()) {
    // Keeps the old sprite alive while its copy is stored under the same path. Once this pointer
    // goes, the weak ones held by animations have expired.
    const Shared<Sprite> old = direction.sprite.lock();
    sprite_store.push(old->get_path(), std::make_shared<Sprite>(*old));
  }
}

} // namespace

TEST_F(Entity_draw_test, first_draw_is_plain_and_later_ones_lie_between_two_steps) {
  graphic::lerp_alpha = 0.25;
  body.m_phys.speed = 8;
  body.update(1);
  // After one step the body is at 108, and without an earlier draw it is shown right there: 108 -
  // 4 = 104.
  EXPECT_EQ(painted_area(picture_of(body, {0, 10})), Recti(104, 106, 8, 8));
  body.update(1);
  // Now at 116, it is shown a quarter of the way from 108, at 110, so the left edge is 106.
  // Without interpolation it would be 112, as the last check shows.
  EXPECT_EQ(painted_area(picture_of(body, {0, 10})), Recti(106, 106, 8, 8));
  body.m_status.no_motion_interp = true;
  EXPECT_EQ(painted_area(picture_of(body, {0, 10})), Recti(112, 106, 8, 8));
}

TEST_F(Entity_draw_test, jump_leaves_a_trail_but_the_contour_does_not) {
  body.m_anim_ctx.set_contour(light_mask_of("box"));
  body.m_anim_ctx.m_contour_bf = blend_past;
  EXPECT_EQ(painted_area(picture_of(body)), Recti(95, 95, 10, 10));

  body.m_phys.pos.x = 130;
  const Image image = picture_of(body);
  // The trail begins at the old left edge, 96, and the contour around the new place ends at 135,
  // which makes 39.
  EXPECT_EQ(painted_area(image), Recti(96, 95, 39, 10));
  EXPECT_EQ(image(110, 100), box_color);
  // This point lies in the contour's row between the two places, so it would be painted if the
  // contour were smeared as well.
  EXPECT_EQ(image(110, 95), pal8::black);
  EXPECT_EQ(image(130, 95), pal8::white);
}

TEST_F(Entity_draw_test, sprites_that_have_left_the_store_are_not_drawn) {
  body.m_anim_ctx.set_contour(light_mask_of("box"));
  body.m_anim_ctx.m_contour_bf = blend_past;
  // The contour goes first, so that the body can still be seen to be drawn without it.
  replace_in_store(*body.m_anim_ctx.m_contour);
  EXPECT_EQ(painted_area(picture_of(body)), Recti(96, 96, 8, 8)) << "without its contour";
  replace_in_store(*body.m_anim_ctx.m_anim);
  EXPECT_EQ(painted_area(picture_of(body)), Recti());
}

TEST_F(Entity_draw_test, under_lag_trails_and_particles_take_turns_by_uid) {
  Particle particle;
  particle.m_anim_ctx = body.m_anim_ctx;
  particle.m_uid = body.m_uid = 7;
  for (const unsigned frame : {0U, 1U}) {
    graphic::frame_count = frame;
    graphic::render_lag = false;
    // Drawn without lag first, so that the last place is up to date and the jump of 32 is all that
    // the trail can show: 32 + 8 = 40.
    picture_of(body);
    graphic::render_lag = true;
    body.m_phys.pos.x += 32;
    EXPECT_EQ(painted_area(picture_of(body)).w, frame == 1 ? 40 : 8);
    EXPECT_EQ(painted_area(picture_of(particle)).w, frame == 1 ? 4 : 0);
  }
}

TEST_F(Entity_draw_test, upper_layer_is_drawn_last) {
  Str order;
  body.m_status.layer_up = true;
  body.m_draw_cbs.emplace_back([&](auto&&...) { order += "under "; });
  body.m_draw_after_cbs.emplace_back([&](auto&&...) { order += "over"; });
  // Added later than `body` yet drawn before it, so the layer decides and not the age.
  add_body({}).m_draw_cbs.emplace_back([&](auto&&...) { order += "lower "; });
  step();
  kvt::entity_mgr->draw(*graphic::canvas, {});
  EXPECT_EQ(order, "lower under over");
}

TEST_F(Entity_draw_test, heat_shifts_blocks_nearby_while_it_lasts) {
  const Image before = test::random_image(128, 128);
  Heat_distort heat{
      .max_duration = 1, .timer = 1, .flags = {}, .radius = 20, .block_size = 8, .power = 4, .block_count = 50};
  const auto changed_area = [&] {
    // Starts from the untouched picture each time, so the shifts of one draw do not add to the
    // next.
    Image image = before;
    heat.draw(image, {64, 64});
    for (int i = 0; i < image.size(); ++i)
      image[i] = image[i] == before[i] ? pal8::black : pal8::white;
    return painted_area(image);
  };
  // The ring is 40 across; a block adds half its side and its shift all round.
  EXPECT_NEAR(changed_area().w, 50, 8);
  // With a quarter of the time left the radius shrinks from 20 to 5, a ring 10 across, and the
  // blocks add about as much again.
  heat.flags.decrease_radius = true;
  heat.timer = 0.25;
  EXPECT_NEAR(changed_area().w, 20, 8);

  graphic::render_lag = true;
  EXPECT_EQ(changed_area(), Recti());
  graphic::render_lag = false;
  heat.timer = 0;
  EXPECT_EQ(changed_area(), Recti());
}

TEST_F(Entity_draw_test, worn_down_heat_block_is_placed_by_its_exact_side) {
  // Half of 5 is 2.5, so the block of 2 starts 1.25 before the centre, in the column and row of the one spark.
  const Heat_distort heat{.max_duration = 1,
                          .timer = 0.5,
                          .flags = {.decrease_block_size = true},
                          .radius = 0,
                          .block_size = 5,
                          .power = 20,
                          .block_count = 1};
  // The block starts at 50 - 1.25 = 48.75, in pixel 48. Placed by its rounded side of 2 it would
  // start at 49 and miss the spark.
  Image image(100, 100);
  image.set(48, 48, pal8::white);
  heat.draw(image, {50, 50});
  EXPECT_EQ(std::ranges::count(image.pixels(), pal8::white), 2) << "the spark is copied away";
}

TEST_F(Entity_draw_test, hitbox_goes_to_the_debug_layer_in_red_while_touched) {
  kvt::debug_layer = std::make_shared<Image>(512, 384);
  kvt::debug_hitboxes = true;
  picture_of(body);
  // The outline includes both edges, 96 and 104, so it is one pixel wider than the sprite.
  EXPECT_EQ(painted_area(*kvt::debug_layer), Recti(96, 96, 9, 9));
  EXPECT_EQ(kvt::debug_layer->get(96, 98), pal8::white);
  body.m_status.collided = true;
  picture_of(body);
  EXPECT_EQ(kvt::debug_layer->get(96, 98), pal8::red_end);
}

TEST_F(Entity_draw_test, hit_points_show_only_for_a_real_collidable) {
  load_fonts();
  kvt::debug_lives = true;
  // With the sprite switched off, all that is painted is the text, which must begin to the right
  // of the body.
  body.m_status.disable_render = true;
  EXPECT_GE(painted_area(picture_of(body)).x, 115);
  Particle forged;
  forged.m_status.collidable = true;
  EXPECT_EQ(painted_area(picture_of(forged)), Recti());
}

// Mostly for the sanitizers; a fault may also hang it.
TEST_F(Entity_draw_test, absurd_positions_harm_neither_drawing_nor_resolvers) {
  load_fonts();
  kvt::debug_layer = std::make_shared<Image>(512, 384);
  kvt::debug_hitboxes = kvt::debug_coords = kvt::debug_lives = true;
  // Light and heat are drawn at the body's position too, so they meet the same values.
  body.m_light = std::make_shared<Light>(Light{.radius = 9, .flags = {.constant = true, .cross_rays = true}});
  body.m_heat_distort = std::make_shared<Heat_distort>();
  *body.m_heat_distort = {.timer = 1, .flags = {}, .block_size = 8, .block_count = 4};
  Collidable& bystander = add_body({300, 300});
  Entity* const entities[] = {&bystander, &body};

  // Finite values far beyond the range of int, both infinities and NaN.
  for (const real far : {1e9f, -3e38f, 3e38f, INFINITY, -INFINITY, NAN}) {
    // The body comes back to (100, 100) in between, so its trail has an absurd start as well as an
    // absurd end.
    for (const Vec pos : {Vec(far, far), Vec(100, 100), Vec(100, far)}) {
      body.m_phys.pos = pos;
      body.m_phys.deg = std::isnan(far) ? far : 0;
      picture_of(body);
      for (const Collider_kind& kind : g_colliders) {
        const Shared<Collider> collider = kind.make();
        collider->resolve(entities);
        collider->draw_debug(*graphic::canvas, {});
      }
    }
  }
  // None of the positions is near (300, 300), so a contact could only come from a false conversion
  // or comparison.
  EXPECT_TRUE(bystander.contacts().empty());
}
