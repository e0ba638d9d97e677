// The ship's shots must be easy to follow over any sky, and a hit must show.

#include <algorithm>

#include "engine/graphic/animation/anim-mgr.hpp"
#include "engine/graphic/animation/anim.hpp"
#include "support/expect.hpp"
#include "support/game/running-game.hpp"

namespace {

/// From this lightness a pixel stands out over the space level's sky, which keeps mostly below a third.
constexpr float bright = 0.6f;
/// Below this one, the outline parts a bright core from a bright sky.
constexpr float dark = 0.5f;

struct Look {
  std::vector<Vec> bright_pixels;
  float lightest = 0;
  bool has_red = false;
  bool ringed = true; ///< every pixel beside a clear one, or at the border, is dark
};

Look look_of(const Sprite& sprite) {
  Look look;
  const auto opaque_at = [&](int x, int y) { return sprite.mask.contains(x, y) && is_opaque(sprite.mask(x, y)); };
  for (int y = 0; y < sprite.height(); ++y)
    for (int x = 0; x < sprite.width(); ++x) {
      if (!opaque_at(x, y))
        continue;
      const Pal8 pixel = sprite.image(x, y);
      const float lightness = pal8_lightness[pixel];
      look.has_red |= is_red(pixel);
      look.lightest = std::max(look.lightest, lightness);
      if (lightness >= bright)
        look.bright_pixels.emplace_back(x, y);
      const bool at_edge = !opaque_at(x - 1, y) || !opaque_at(x + 1, y) || !opaque_at(x, y - 1) || !opaque_at(x, y + 1);
      if (at_edge && lightness >= dark)
        look.ringed = false;
    }
  return look;
}

/// From one end of the bright pixels to the other, counting both.
real bright_length(const Look& look) {
  real longest = 0;
  for (const Vec a : look.bright_pixels)
    for (const Vec b : look.bright_pixels)
      longest = std::max(longest, length(b - a) + 1);
  return longest;
}

/// Every sprite of every frame and direction of the animation.
std::vector<Shared<Sprite>> sprites_of(const Str& anim_name) {
  const Shared<Anim>& anim = anim_mgr->find_anim(anim_name);
  EXPECT_TRUE(anim) << anim_name;
  std::vector<Shared<Sprite>> sprites;
  for (const Frame& frame : anim ? anim->frames() : std::span<const Frame>())
    for (const Sprite_ctx& direction : frame.directs())
      if (Shared<Sprite> sprite = direction.sprite.lock())
        sprites.push_back(sprite);
  EXPECT_FALSE(sprites.empty()) << anim_name;
  return sprites;
}

float lightest_of(const Str& anim_name) {
  float lightest = 0;
  for (const Shared<Sprite>& sprite : sprites_of(anim_name))
    lightest = std::max(lightest, look_of(*sprite).lightest);
  return lightest;
}

class Shots : public testing::Test {
protected:
  /// A shot of the ship flying straight up from `pos` at the speed of the shipped ones.
  Collidable& shoot(Vec pos) {
    Collidable& shot = game.spawn("bullet.player.small", pos);
    shot.m_phys.deg = 270;
    shot.m_phys.speed = 540;
    return shot;
  }

  Running_game game{Running_game::Start::arena};
};

} // namespace

TEST_F(Shots, are_a_light_grey_core_in_a_dark_rim_in_every_direction_and_dimmer_than_the_ship) {
  const float ship = lightest_of("player.boo.dark");
  const std::vector<Shared<Sprite>> shots = sprites_of("bullet.player.small");
  EXPECT_EQ(shots.size(), 72);
  for (std::size_t direction = 0; direction < shots.size(); ++direction) {
    const Look look = look_of(*shots[direction]);
    EXPECT_FALSE(look.has_red) << direction;
    EXPECT_LT(look.lightest, ship) << direction;
    EXPECT_GE(bright_length(look), 8) << "a bright core over most of the 10 px of the hitbox, " << direction;
    EXPECT_TRUE(look.ringed) << direction;
  }
}

TEST_F(Shots, flash_where_they_hit_and_not_where_they_leave_the_screen) {
  // The flash is drawn like a shot: bright, and ringed in dark over a grey hull.
  const std::vector<Shared<Sprite>> flash = sprites_of("particle.hit");
  ASSERT_GE(flash.size(), 2);
  for (std::size_t frame = 0; frame < flash.size(); ++frame) {
    const Look look = look_of(*flash[frame]);
    EXPECT_FALSE(look.has_red) << frame;
    EXPECT_TRUE(look.ringed) << frame;
    EXPECT_GE(look.bright_pixels.size(), frame < 2 ? 4 : 0) << frame;
  }

  const Collidable& target = game.spawn("enemy.tutorial", {256, 80});
  const Collidable& hit = shoot({256, 180});
  const Collidable& miss = shoot({40, 180});
  ASSERT_GT(game.run_until([&] { return !hit.m_status.live; }, 1), 0);
  game.step(2); // one to make the flash, one to let it in
  const std::vector<Entity*> flashes = game.live("particle.hit");
  ASSERT_EQ(flashes.size(), 1);
  EXPECT_LT(length(flashes[0]->m_phys.pos - target.m_phys.pos), 20) << "it shows on the target";

  ASSERT_GT(game.run_until([&] { return !miss.m_status.live; }, 5), 0);
  game.step(2);
  EXPECT_TRUE(game.live("particle.hit").empty());
}
