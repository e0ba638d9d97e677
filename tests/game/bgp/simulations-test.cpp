// The waves, cells and bodies that live on from one draw to the next.

#include "game/bgp/legacy/cellular-simul.hpp"
#include "game/bgp/legacy/physics-world.hpp"
#include "game/bgp/legacy/wave-field.hpp"
#include "pattern-fixture.hpp"
#include "support/expect.hpp"

namespace {

using namespace bgp;
using Simulation_test = Pattern_fixture;
using Config = Physics_config;

TEST_F(Simulation_test, a_wave_spreads_to_all_neighbours_and_edges_stand_in_for_missing_ones) {
  Wave_field field(2);
  field.resize(6, 3);
  field.strike(0, 0, 1);
  field.strike(4, 1, 1);
  // Columns end at 5 and rows begin at 0, so this strike and the next fall just outside. Neither 9
  // may leave a trace in the heights.
  field.strike(6, 0, 9);
  field.strike(0, -1, 9);
  field.step();

  // A neighbour at the side passes on 1 * 0.125 * 2 = 0.25, and a diagonal one 0.7071 times that.
  // The struck cell falls by 2, from 1 to -1. In the corner the missing cells above, to the left
  // and diagonally between them are the cell itself, hence corner + 2 * side - 1.
  constexpr float side = 0.25f, corner = 0.70710677f / 4;
  // clang-format off
  const float expected[] = {corner + 2 * side - 1, corner + side, 0, corner, side, corner,
                            corner + side,         corner,        0, side,   -1,   side,
                            0,                     0,             0, corner, side, corner};
  // clang-format on
  for (int i = 0; i < 18; ++i)
    EXPECT_NEAR(field.heights()[i], expected[i], 1e-6) << i;
}

TEST_F(Simulation_test, waves_of_any_width_move_as_in_the_plain_loop) {
  constexpr float stiffness = 0.6f;
  // Widths around those of the vectors.
  for (const auto& [width, height] :
       {std::pair{1, 1}, {2, 3}, {7, 2}, {8, 4}, {9, 1}, {16, 3}, {17, 5}, {33, 2}, {70, 4}}) {
    const Image start = test::random_image(width, height);
    Wave_field field(stiffness);
    field.resize(width, height);
    std::vector<float> heights(start.size()), speeds(start.size());
    for (int i = 0; i < start.size(); ++i) {
      // Pixels from 0 to 255 become heights from -2 to just under 2, all exact in float, so both
      // sides start out equal.
      heights[i] = (float(start[i]) - 128) / 64;
      field.strike(i % width, i / width, heights[i]);
    }
    // Neighbours beyond the grid are the nearest cells on it.
    const auto at = [&](int x, int y) {
      return heights[std::clamp(x, 0, width - 1) + std::clamp(y, 0, height - 1) * width];
    };
    for (int step = 0; step < 3; ++step) {
      field.step();
      for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
          const float diagonals = at(x - 1, y - 1) + at(x + 1, y - 1) + at(x - 1, y + 1) + at(x + 1, y + 1);
          // The grouping of the sums is part of the test. The heights are compared for equality,
          // and float addition gives slightly different results in another order.
          const float around = diagonals * 0.70710677f + (at(x, y - 1) + at(x, y + 1)) + (at(x - 1, y) + at(x + 1, y));
          speeds[x + y * width] += (around * 0.125f - at(x, y)) * stiffness;
        }
      // Heights change only after every speed is known. Otherwise cells later in the loop would
      // see neighbours that have already moved.
      for (std::size_t i = 0; i < heights.size(); ++i)
        heights[i] += speeds[i];
      ASSERT_TRUE(std::ranges::equal(field.heights(), heights)) << width << " x " << height << ", step " << step;
    }
  }
}

TEST_F(Simulation_test, rain_lands_in_every_draw_but_spreads_only_on_even_frames) {
  const auto disturbed = [](int frame) {
    const Image water = draw("bgp_rain_waves", frame);
    // Water at rest has the colour 111, the grey for a height of 0, so this counts the pixels that
    // a wave has reached.
    return water.size() - std::ranges::count(water.pixels(), 111);
  };
  set_rand_seed(3);
  // One drop spreads to a block of 3 x 3. The two draws of the odd frame 1201 each add a single
  // pixel, and the next even frame spreads all the drops. The order of the draws matters, because
  // each goes on with the water that the last one left. Frame 2400 shows one drop at most, so the
  // old waves are gone by then.
  EXPECT_EQ(disturbed(1200), 9);
  EXPECT_EQ(disturbed(1201), 10);
  EXPECT_EQ(disturbed(1201), 11);
  EXPECT_GT(disturbed(1202), 27);
  EXPECT_LE(disturbed(2400), 9);
}

TEST_F(Simulation_test, five_rods_strike_in_every_thirtieth_frame) {
  Wave_field field(2);
  field.resize(512, 384);
  for (const int frame : {1200, 1201, 1215, 1230}) {
    set_rand_seed(frame);
    for (int rod = 0; rod < (frame % 30 == 0 ? 5 : 0); ++rod) {
      // These five numbers must be drawn in just this order, with y before x, to match the
      // pattern.
      const int upright = int(rand_fast(1)), length = int(rand_fast(300));
      const float y = rand_real_fast(684) - 300, x = rand_real_fast(812) - 300, height = rand_real_fast(3.5f) - 1.75f;
      // Rods can start up to 300 pixels left of or above the canvas. The strikes outside it do
      // nothing, while a place such as -0.5 is cut to 0 and still hits the first cell.
      for (int i = 0; i < length; ++i)
        field.strike(int(x + float(i * (1 - upright))), int(y + float(i * upright)), height);
    }
    // The field advances in every frame listed, including those without new rods.
    field.step();
    set_rand_seed(frame);
    const Image water = draw("bgp_line_waves", frame);
    // Without this check, a pattern and a field that both stayed flat would also agree.
    EXPECT_LT(std::ranges::count(water.pixels(), 111), water.size());
    EXPECT_TRUE(follows(water, [&](int x, int y) { return grey_from_real((field.heights()[x + y * 512] + 1) / 2); }))
        << frame;
  }
}

/// The automaton without any short cuts. It draws the same random numbers in the same order.
class Plain_colony {
public:
  static constexpr int width = 23, height = 17;

  Plain_colony(unsigned min, unsigned span) {
    // Assuming that rand_fast includes its limit, as rand_fast(1) does elsewhere, a min of 100 and
    // a span of 300 give 100 to 399 cells. Fewer may be alive, since a cell put on a taken place
    // overwrites the one there.
    for (unsigned n = min + rand_fast(span - 1); n > 0; --n) {
      const int x = int(rand_fast_step() % width), y = int(rand_fast_step() % height);
      // The grey, from 111 to 222, is drawn even if the cell turns out red. Skipping it would
      // shift all the random numbers that follow.
      const auto grey = Pal8((float(rand_real_fast_step()) * (1.f / 32767) + 1) * 111);
      *at(x, y) = {.alive = true, .color = rand_bool() ? Pal8{254} : grey};
      // The odd order of the bits is the order in which the random numbers are handed out.
      for (const int bit : {0, 1, 2, 3, 7, 6, 4, 5})
        at(x, y)->genes |= (rand_fast_step() & 1) << bit;
    }
  }

  // Turns are taken in place, row by row. A cell that moves right or down is met again and gets
  // another turn in the same step, and a newborn there gets its first one.
  void step() {
    for (int i = 0; i < width * height; ++i)
      if (m_cells[i].alive)
        take_turn(i % width, i / width);
  }

  // Places beyond the edge give null, so each caller has to check before it looks at the cell.
  Cellular_cell* at(int x, int y) {
    return x < 0 || y < 0 || x >= width || y >= height ? nullptr : &m_cells[x + y * width];
  }

private:
  // Searches row by row from the upper left and takes the first living cell; i == 4 is the centre.
  // For i = 5 the offset is (1, 0), the cell to the right.
  Cellular_cell* first_neighbour(int x, int y) {
    for (int i = 0; i < 9; ++i)
      if (auto* other = at(x + i % 3 - 1, y + i / 3 - 1); i != 4 && other && other->alive)
        return other;
    return nullptr;
  }

  // Eats, then tries to move straight, then diagonally, and breeds only if it has not moved. The
  // copy taken at the start keeps the genes at hand and becomes the child.
  void take_turn(int x, int y) {
    const Cellular_cell cell = *at(x, y);
    const auto has = [&](int bit) { return (cell.genes >> bit & 1) != 0; };
    const auto chance = [](float p) { return float(rand_real_fast_step()) * (1.f / 32767) <= p; };
    // Swaps places with a dead cell and answers true. Beyond the edge or at a living cell nothing
    // changes, and the turn goes on.
    const auto moves_to = [&](Cellular_cell* to) { return to && !to->alive && (std::swap(*to, *at(x, y)), true); };

    if (auto* prey = first_neighbour(x, y); has(0) && prey && !(prey->genes & 1))
      prey->alive = false;
    // The search runs anew, because the neighbour found above may have just been killed. Gene 0
    // spares prey that has gene 0 too, while this one spares nobody.
    if (auto* prey = first_neighbour(x, y); has(1) && prey)
      prey->alive = false;
    if (has(6)) {
      // Two generators are used, and each must be stepped as often as the real automaton does it,
      // even when the move then fails.
      const bool a = rand_fast_step() & 1, b = rand_fast2_step() & 1;
      if (moves_to(a ? at(b ? x - 1 : x + 1, y) : at(x, b ? y - 1 : y + 1)))
        return;
    }
    if (has(7)) {
      const bool left = rand_fast2_step() & 1, up = rand_fast2_step() & 1;
      if (moves_to(at(left ? x - 1 : x + 1, up ? y - 1 : y + 1)))
        return;
    }
    // A number is drawn only for a gene that is present, and gene 3 is not asked once gene 2 has
    // succeeded. Both short cuts affect which random numbers come next.
    if (!(has(2) && chance(0.02f)) && !(has(3) && chance(0.05f)))
      return;
    // Offsets of 1 and 1 lead back to the parent, which is alive, so no child is born then.
    const int dx = int(rand_fast2_step() % 3), dy = int(rand_fast2_step() % 3);
    Cellular_cell* const child = at(x + dx - 1, y + dy - 1);
    if (!child || child->alive)
      return;
    *child = cell;
    if ((has(4) && chance(0.2f)) || (has(5) && rand_real_fast_step() <= 16383)) {
      child->genes ^= 1 << (rand_fast_step() & 7);
      // Adds between -0.1 and 0.1, since 32767 * 0.0000061037 is 0.2. A red parent still has a red
      // child.
      const float lightness = pal8_lightness[cell.color] - 0.1f + float(rand_real_fast_step()) * 0.000006103702f;
      child->color = color_from_real(lightness, is_red(cell.color));
    }
  }

  std::array<Cellular_cell, width * height> m_cells{};
};

TEST_F(Simulation_test, cells_live_as_in_the_plain_automaton) {
  for (const int steps : {0, 1, 400})
    for (const unsigned seed : {1, 22, 333}) {
      set_rand_seed(seed);
      Plain_colony plain(100, 300);
      for (int i = 0; i < steps; ++i)
        plain.step();
      set_rand_seed(seed);
      Cellular_simul colony(Plain_colony::width, Plain_colony::height, {.min = 100, .span = 300});
      for (int i = 0; i < steps; ++i)
        colony.step();

      // Three columns narrower and two rows taller than the colony: the right side is cut off, and
      // rows 17 and 18 must be painted black.
      Image narrow_and_tall(20, 19, unpainted);
      colony.draw(narrow_and_tall);
      EXPECT_TRUE(follows(narrow_and_tall,
                          [&](int x, int y) {
                            const auto* cell = plain.at(x, y);
                            return cell && cell->alive ? cell->color : 0;
                          }))
          << steps << " steps from seed " << seed;
    }
}

TEST_F(Simulation_test, a_colony_keeps_its_first_size_and_is_reseeded_after_drawing) {
  struct Case {
    const char* name;
    int scale;
    Cellular_simul::Seeds seeds;
  };
  from_program_start([] {
    for (const Case c : {Case{"bgp_rand_cellular_simul", 1, {25'000, 150'000}},
                         {"bgp_rand_cellular_simul_x2", 2, {10'000, 50'000}},
                         {"bgp_rand_cellular_simul_x4", 4, {1000, 5000}}}) {
      set_rand_seed(7);
      Cellular_simul colony(256 / c.scale, 192 / c.scale, c.seeds);
      std::vector<Image> expected;
      for (int i = 0; i < 3; ++i) {
        colony.step();
        colony.draw(expected.emplace_back(256 / c.scale, 192 / c.scale));
        // The pattern draws frame 2000 here, the second of three, and its new colony first shows
        // in the next one. The reset has to come after the draw, because it takes random numbers
        // as well.
        if (i == 1)
          colony.reset();
      }
      set_rand_seed(7);
      for (int i = 0; i < 3; ++i) {
        // The canvas changes its size with each draw, while the colony to compare with stays at
        // the size of the first.
        const Image shown = draw(c.name, 1999 + i, Image(256 + 40 * i, 192 - 40 * i));
        EXPECT_TRUE(follows(shown, [&](int x, int y) { return expected[i].get(x / c.scale, y / c.scale); }))
            << c.name << ", draw " << i;
      }
    }
  });
}

// clang-format off
constexpr Config rings{.color_type = Config::Color::red, .impact_type = Config::Impact::elastic,
                       .mass_min = 10, .mass_max = 40, .size_min = 3, .size_max = 11,
                       .speed_min = 12, .speed_max = 360, .count_min = 70, .count_max = 120};
constexpr Config discs{.color_type = Config::Color::white, .impact_type = Config::Impact::inelastic, .filled = true,
                       .mass_min = 1, .mass_max = 4, .size_min = 1, .size_max = 7,
                       .speed_min = 60, .speed_max = 600, .count_min = 200, .count_max = 400};
// clang-format on

TEST_F(Simulation_test, a_seed_fixes_the_bodies_of_a_world) {
  Physics_world world(rings);
  ASSERT_EQ(world.objects().size(), 110U);
  const Object_base& first = *world.objects()[0];
  EXPECT_EQ(first.mass, 37);
  // The size follows from the mass: the span of 8 times 37 / 40, on top of the smallest size,
  // makes 10.4. A body of the greatest mass would have the full 11.
  EXPECT_DOUBLE_EQ(first.size, 3 + 8 * 37 / 40.0);
  EXPECT_NEAR(std::hypot(first.vx, first.vy), 341, 1e-9);
  EXPECT_NEAR(std::atan2(first.vy, first.vx) * 180 / M_PI, -107, 1e-9);
  EXPECT_EQ(Vec(first.x, first.y), Vec(320, 70));
}

TEST_F(Simulation_test, bodies_bounce_off_walls_and_each_other) {
  using enum Config::Figure;
  using enum Config::Impact;
  struct Case {
    const char* what;
    Config::Figure figure;
    Config::Impact impact;
    double x_light, x_heavy, speed_light, speed_heavy; ///< the places before the step, the speeds after it
  };
  // A body of mass 1 moves left by a pixel and one of mass 3 right by two. Both have size 5.
  const Case cases[] = {
      {"walls", circle, elastic, 0.5, 510, 60, -120},
      {"elastic", circle, elastic, 112, 100, 210, 30},
      {"inelastic", circle, inelastic, 112, 100, 75, 75},
      {"ghosts", circle, none, 112, 100, -60, 120},
      {"touching circles", circle, elastic, 113, 100, -60, 120},
      {"touching squares", square, inelastic, 108, 100, 75, 75},
      {"squares apart", square, inelastic, 109, 100, -60, 120},
  };
  // After the move, the bodies that start at 112 and 100 are 9 apart, less than two radii. The
  // elastic impact gives (-2 * -60 + 6 * 120) / 4 = 210 and (2 * 120 - 2 * 60) / 4 = 30; the
  // inelastic one shares (3 * 120 - 60) / 4 = 75. Starting at 113 they end exactly 10 apart, which
  // is no impact for circles. At the walls the places would be -0.5 and 512.
  for (const Case& c : cases) {
    Physics_world world(
        {.figure = c.figure, .impact_type = c.impact, .size_min = 5, .size_max = 5, .count_min = 2, .count_max = 2});
    Object_base &light = *world.objects()[0], &heavy = *world.objects()[1];
    std::tie(light.x, light.y, light.vx) = std::tuple(c.x_light, 50, -60);
    std::tie(heavy.x, heavy.y, heavy.vx, heavy.mass) = std::tuple(c.x_heavy, 50, 120, 3);
    world.step();
    EXPECT_EQ(std::pair(light.vx, heavy.vx), std::pair(c.speed_light, c.speed_heavy)) << c.what;
    EXPECT_GE(light.x, 0) << c.what;
    EXPECT_LE(heavy.x, 511) << c.what;
  }
}

TEST_F(Simulation_test, a_step_moves_a_body_by_a_sixtieth_of_its_speed) {
  Physics_world world({.count_min = 1, .count_max = 1});
  Object_base& body = *world.objects()[0];
  // Multiplying by a rounded 1 / 60 would land one step of the last digit further.
  std::tie(body.x, body.y, body.vx, body.vy) = std::tuple(100, 50, 248, 0);
  world.step();
  EXPECT_EQ(body.x, 100 + 248 / 60.0);
}

TEST_F(Simulation_test, a_world_refuses_settings_that_it_cannot_serve) {
  const std::pair<Config, const char*> cases[] = {
      {{.figure = Config::Figure{2}}, "unknown figure"},
      {{.color_type = Config::Color{0}}, "unknown color type"},
      {{.bound_type = Config::Bound::none}, "need impl"},
      {{.bound_type = Config::Bound{2}}, "unknown bound type"},
      {{.impact_type = Config::Impact{3}}, "unknown impact type"},
      {{.reserved_real = 1}, "need impl"},
      {{.resize = 2}, "need impl for resizes"},
  };
  for (auto c : cases) {
    c.first.count_min = c.first.count_max = 2;
    c.first.size_max = 1000;
    // Building, stepping and drawing run as one, so the test does not fix which of them has to
    // refuse a setting.
    const Str error = error_of([&] {
      Physics_world world(c.first);
      world.step();
      world.draw(*graphic::canvas);
    });
    EXPECT_EQ(error, c.second);
  }
}

TEST_F(Simulation_test, a_world_is_renewed_after_the_first_draw_and_then_once_a_period) {
  from_program_start([] {
    for (auto [name, config, period] : {std::tuple{"bgp_physics_1", rings, 433U}, {"bgp_physics_2", discs, 300U}})
      for (const auto& [seed, draws] : {std::pair{97997U, 1U}, {97998U, period}, {97999U + period, 2U}}) {
        config.seed = seed;
        Physics_world world(config);
        for (unsigned i = 0; i < draws; ++i) {
          Image expected(128, 96);
          world.step();
          world.draw(expected);
          // The frame stays at 0 throughout, so it must be the number of draws that renews the
          // world.
          ASSERT_TRUE(same_pixels(draw(name, 0, Image(128, 96)), expected))
              << name << ", draw " << i << " of seed " << seed;
        }
      }
  });
}

} // namespace
