/*
 * Checks the motion of Phys against values worked out by hand: how speed and angle follow from a
 * velocity, how one update splits into two halves, and where a bullet should aim. Many updates
 * last one second, so each term can be read off the result.
 */
#include "game/entity/util/phys.hpp"

#include <gtest/gtest.h>

#include "util/math.hpp"

TEST(Phys, velocity_sets_speed_and_direction) {
  const struct {
    Vec vel;
    real speed, deg;
  } cases[] = {{{0, 0}, 0, 33},       {{2, 0}, 2, 0},         {{0, 2}, 2, 90},
               {{-2, 0}, 2, 180},     {{0, -3}, 3, 270},      {{4, 3}, 5, 36.87f},
               {{-4, 3}, 5, 143.13f}, {{-4, -3}, 5, 216.87f}, {{4, -3}, 5, 323.13f}};
  for (const auto& row : cases) {
    Phys phys;
    // Given a start angle because a zero velocity must leave it as it was.
    phys.deg = 33;
    phys.set_vel(row.vel);
    EXPECT_FLOAT_EQ(phys.speed, row.speed);
    EXPECT_NEAR(phys.deg, row.deg, 0.01);
    EXPECT_LT(length(phys.get_vel() - row.vel), 1e-4);
  }

  Phys phys;
  phys.deg = 350;
  // A negative speed turns it round instead: 350 + 180 - 360 = 170.
  phys.set_speed(-5);
  EXPECT_EQ(phys.speed, 5);
  EXPECT_EQ(phys.deg, 170);
}

TEST(Phys, moves_by_the_middle_velocity_and_brakes_by_half) {
  Phys phys;
  phys.speed = 10;
  phys.accel = 8;
  phys.decel = 2;
  // Half of the acceleration comes first, 10 + 4 = 14, and that is the speed of the move.
  phys.update(1);
  EXPECT_EQ(phys.pos, Vec(14, 0));
  EXPECT_EQ(phys.speed, 10 + 4 - 1 + 4);
}

TEST(Phys, turns_once_before_the_move_and_once_after) {
  Phys phys;
  phys.speed = 1;
  phys.rot_speed = 80;
  phys.rot_accel = 30;
  phys.rot_decel = 10;
  phys.invert_rot = true;
  // 80 + 15 - 5 = 90 turns it to -90 before the move, then 90 + 15 - 5 = 100 turns it further
  // after.
  phys.update(1);
  EXPECT_LT(length(phys.pos - Vec(0, -1)), 1e-5);
  EXPECT_EQ(phys.rot_speed, 100);
  EXPECT_NEAR(phys.deg, 360 - 90 - 100, 1e-3);
}

TEST(Phys, turning_speed_is_not_rounded_between_the_halves_of_a_step) {
  for (const real rot_accel : {0.1f, 1.7f, 13.1f}) {
    Phys phys;
    phys.rot_speed = 90;
    phys.rot_accel = rot_accel;
    const double dt = 1.0 / 240;
    // Kept in double, as update() must do too: the results are compared exactly.
    const double first = 90 + rot_accel * (dt / 2);
    const double second = rot_accel * (dt / 2) + first;
    const real deg = wrap_deg(static_cast<real>(wrap_deg(static_cast<real>(first * dt)) + second * dt));
    phys.update(dt);
    EXPECT_EQ(phys.deg, deg) << rot_accel;
    EXPECT_EQ(phys.rot_speed, static_cast<real>(second)) << rot_accel;
  }
}

TEST(Phys, acceleration_acts_only_along_the_motion) {
  Phys phys;
  phys.accel = 100;
  phys.update(1);
  EXPECT_EQ(phys.speed, 0);

  phys.speed = 1;
  phys.accel = -4;
  phys.update(1);
  EXPECT_EQ(phys.pos, Vec(-1, 0)) << "through zero and back";
}

TEST(Phys, predicts_where_bullet_and_target_meet) {
  Phys bullet;
  Phys target;
  target.pos = {400, 0};
  target.set_vel({0, 300});
  EXPECT_EQ(predict_target_pos(bullet, target), target.pos) << "a bullet at rest";

  bullet.speed = 500;
  // They meet after 1 s: the target has gone 300 and the bullet 500, the long side of a 300, 400,
  // 500 triangle.
  EXPECT_LT(length(predict_target_pos(bullet, target) - Vec(400, 300)), 2);

  bullet.speed = 100;
  // The aim is 400 / 100 = 4 s ahead of the target: 4 * 300 = 1200.
  EXPECT_LT(length(predict_target_pos(bullet, target) - Vec(400, 1200)), 0.1) << "it never catches up";
}
