/*
 * Checks the HUDs from the outside in: their lookup by name, their number texts, their pictures
 * and their push on the ship. The fixture's ship carries values both ways, since tests set its
 * health, energy or position and then read the drawn canvas or where an update left the ship.
 * Difficulty and frame count are globals that change the result, so the cases on easy come last in
 * their tests.
 */
#include <algorithm>

#include "core/game-settings.hpp"
#include "core/timing.hpp"
#include "engine/graphic/sprite/sprite-store.hpp"
#include "game/entity/camera.hpp"
#include "game/hud/hud-asci.hpp"
#include "game/hud/hud-hex.hpp"
#include "game/hud/hud-roman.hpp"
#include "game/hud/hud-table.hpp"
#include "support/expect.hpp"
#include "support/game/running-game.hpp"
#include "util/str-util.hpp"

namespace {

TEST(Hud_table, takes_any_letter_case_and_falls_back_to_asci) {
  EXPECT_TRUE(dynamic_cast<Hud_roman*>(make_hud("roman i").get()));
  EXPECT_TRUE(dynamic_cast<Hud_hex*>(make_hud("Hex").get()));
  const Str log = log_of([] { EXPECT_TRUE(dynamic_cast<Hud_asci*>(make_hud("Fancy").get())); });
  EXPECT_TRUE(has_text(log, "с именем \"Fancy\". Будет создан Hud_asci"));
}

TEST(Hud_numbers, roman) {
  // Zero has its own sign, N, and 3999 is the largest number written out. INT64_MIN has no
  // positive counterpart in 64 bits, so it checks that the minus sign does not rest on a plain
  // negation.
  const std::pair<std::int64_t, utf32> cases[] = {
      {0, U"N"},         {4, U"IV"},           {1994, U"MCMXCIV"},        {3999, U"MMMCMXCIX"},
      {-48, U"-XLVIII"}, {4000, U"need impl"}, {INT64_MIN, U"-need impl"}};
  for (const auto& [number, text] : cases)
    EXPECT_EQ(roman_text(number), text) << number;
}

// The gauge stretches value/max over the whole unsigned 64-bit range, so 10 of 20 gives half of
// it, rounded down to 0x7FFF.... Values past either end are clamped, and a maximum of zero gives 0
// instead of a division by zero.
TEST(Hud_numbers, hex_saturates) {
  EXPECT_EQ(hex_text(hex_gauge(20, 20)), "0xFFFFFFFFFFFFFFFF");
  EXPECT_EQ(hex_text(hex_gauge(10, 20)), "0x7FFFFFFFFFFFFFFF");
  EXPECT_EQ(hex_text(hex_gauge(99, 20)), "0xFFFFFFFFFFFFFFFF");
  EXPECT_EQ(hex_text(hex_gauge(-5, 20)), "0x0000000000000000");
  EXPECT_EQ(hex_gauge(5, 0), 0U);
}

class Huds : public testing::Test {
protected:
  Image picture(const Hud& hud, unsigned frame = 0) {
    // Blinking and the half-drawn text depend on this global, so it is set before each drawing.
    graphic::frame_count = frame;
    Image canvas(512, 384);
    hud.draw(canvas);
    return canvas;
  }

  /// Where the ship is after one update that finds it at `pos`.
  Vec pushed(Hud& hud, Vec pos) {
    ship.m_phys.pos = pos;
    hud.update(0);
    return ship.m_phys.pos;
  }

  void set_energy(double part) {
    ship.m_energy = static_cast<std::int64_t>(part * static_cast<double>(ship.m_energy_max));
  }

  Running_game game{Running_game::Start::arena};
  Player& ship = game.ship();
};

TEST_F(Huds, show_overkill_as_nothing_left_and_survive_any_value) {
  // Zero health gives the reference picture that overkill must match. Enormous health must change
  // the picture of each HUD except "NONE".
  for (const auto& [name, make] : g_huds) {
    const auto hud = make();
    ship.m_hp = 0;
    const Image empty = picture(*hud);
    ship.m_hp = -4000;
    EXPECT_EQ(picture(*hud), empty) << name;
    ship.m_hp = INT64_MAX;
    hud->update(0);
    EXPECT_EQ(picture(*hud) == empty, name == "NONE") << name;
  }
}

TEST_F(Huds, each_has_a_preview_of_the_canvas_size) {
  for (const auto& [name, make] : g_huds) {
    const auto preview = sprite_store.find("graphic/images/HUD/" + str_tolower(name) + ".png");
    ASSERT_TRUE(preview) << name;
    EXPECT_EQ(Vec(preview->width(), preview->height()), Vec(512, 384));
  }
}

TEST_F(Huds, text_is_half_there_on_easy_and_the_low_energy_line_blinks) {
  const Hud_asci hud;
  const auto lit = [&](unsigned frame) {
    const Image canvas = picture(hud, frame);
    return static_cast<double>(canvas.size() - std::ranges::count(canvas.pixels(), pal8::black));
  };
  // At 5 the energy line is steady and at 4 it blinks: frame 8 shows it and frame 9 does not.
  ship.m_energy = 5;
  const double solid = lit(0);
  EXPECT_EQ(lit(1), solid);
  ship.m_energy = 4;
  EXPECT_EQ(lit(8), solid);
  EXPECT_LT(lit(9), solid);

  ship.m_energy = 5;
  kvt::difficulty = Difficulty::easy;
  // Each frame on easy draws a part of the pixels and the next one the rest, so two neighbours add
  // up to the solid text. The wide tolerance below only rules out a lopsided split.
  EXPECT_EQ(lit(0) + lit(1), solid);
  EXPECT_NEAR(lit(0) / solid, 0.5, 0.25);
}

TEST_F(Huds, solid_ones_push_the_ship_up_except_on_easy) {
  Hud_asci asci;
  Hud_hex hex;
  pushed(asci, {100, 100});
  EXPECT_EQ(pushed(asci, {100, 351}), Vec(100, 351));
  EXPECT_EQ(pushed(asci, {100, 355}), Vec(100, 352));
  EXPECT_EQ(pushed(asci, {300, 360}), Vec(300, 360)) << "the energy bar is still short";
  EXPECT_EQ(pushed(hex, {300, 360}), Vec(300, 350));
  EXPECT_EQ(pushed(hex, {345, 360}), Vec(345, 360)) << "between two numbers";

  kvt::difficulty = Difficulty::easy;
  EXPECT_EQ(pushed(asci, {100, 360}), Vec(100, 360));
  EXPECT_EQ(pushed(hex, {100, 360}), Vec(100, 360));
}

TEST_F(Huds, a_growing_bar_shoves_the_ship_and_crushes_it_against_the_score) {
  Hud_asci hud;
  set_energy(0.5);
  pushed(hud, {290, 365});
  set_energy(0.75);
  // The sum is 322, so the grown bar moves the ship 32 pixels sideways and leaves its height
  // alone.
  EXPECT_EQ(pushed(hud, {290, 365}), Vec(186 + 16 + 15 * 7 + 15, 365));
  EXPECT_EQ(ship.m_hp, ship.m_hp_max);

  set_energy(1);
  kvt::camera->add_shake(0.1);
  pushed(hud, {350, 365});
  EXPECT_EQ(ship.m_hp, ship.m_hp_max) << "spared while the camera shakes";
  // One second outlasts the shake of 0.1, so the ship can be crushed again. The deadly push comes
  // last because it leaves no health for further checks.
  kvt::camera->update(1);
  pushed(hud, {350, 354});
  EXPECT_EQ(ship.m_hp, ship.m_hp_max) << "only two pixels deep";
  pushed(hud, {350, 365});
  EXPECT_EQ(ship.m_hp, 0);
}

} // namespace
