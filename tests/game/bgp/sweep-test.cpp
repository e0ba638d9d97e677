// What must hold for every registered pattern.

#include <map>

#include "core/resources.hpp"
#include "pattern-fixture.hpp"
#include "support/expect.hpp"
#include "support/paths.hpp"
#include "util/random.hpp"

namespace {

using Pattern_sweep_test = Pattern_fixture;

// Players' settings hold these names, so none may change or go.
TEST_F(Pattern_sweep_test, the_registry_holds_exactly_the_known_names) {
  // The names stand in byte order, capitals first, each followed by a space. A new pattern has to
  // be added at its sorted place, and the count below has to grow with it.
  const Str known =
      "Asci_worms Asci_worms_2 Asci_worms_3 Empty Repeated_circles_0 Repeated_circles_1 Simple_color "
      "bgp_3d_atomar_cube bgp_3d_flat_stars bgp_3d_rain_waves bgp_3d_sky bgp_3d_terrain bgp_3d_terrain_ps1 "
      "bgp_3d_waves bgp_bit_1 bgp_bit_2 bgp_bounding_circles bgp_bounding_lines bgp_bounding_repeated_circles "
      "bgp_circle_with_text bgp_circles bgp_circles_2 bgp_circles_moire bgp_circles_moire_2 bgp_clock bgp_clock_24 "
      "bgp_copy_1 bgp_copy_2 bgp_copy_3 bgp_copy_4 bgp_deep_circles bgp_deep_circles_red bgp_deep_lines "
      "bgp_deep_lines_2 bgp_deep_lines_3 bgp_deep_lines_red bgp_deep_lines_red_2 bgp_deep_lines_red_3 "
      "bgp_dither_wave bgp_dither_wave_2 bgp_epilepsy bgp_fading_grid bgp_fading_grid_dithered bgp_fading_grid_red "
      "bgp_fading_grid_red_small bgp_fast_lines bgp_fast_lines_red bgp_glsl_spheres bgp_graph bgp_ipv4 bgp_ipv4_2 "
      "bgp_kvt_text_lines bgp_labyrinth_1 bgp_labyrinth_2 bgp_line_waves bgp_liquid bgp_liquid_gray bgp_moire_lines "
      "bgp_nano_columns bgp_noise bgp_numbers bgp_numbers_alpha bgp_perlin_noise bgp_physics_1 bgp_physics_2 "
      "bgp_pinterest_1 bgp_pixel_font bgp_rain_waves bgp_rand_cellular_simul bgp_rand_cellular_simul_x2 "
      "bgp_rand_cellular_simul_x4 bgp_random_lines_1 bgp_random_lines_2 bgp_red_circle_black bgp_red_circle_white "
      "bgp_red_circles_1 bgp_red_circles_2 bgp_red_gradient bgp_red_gradient_2 bgp_repeated_rectangles "
      "bgp_rotated_lines bgp_rotating_moire bgp_rotating_moire_more_lines bgp_rotating_moire_rotated "
      "bgp_rotating_moire_triple bgp_self_code bgp_self_code_2 bgp_skyline bgp_spline bgp_spline_zoom "
      "bgp_striped_spheres bgp_tile_corruption bgp_tiles_1 bgp_tiles_2 bgp_tiles_3 bgp_tiles_4 bgp_trajectory "
      "bgp_unicode bgp_unicode_red bgp_wall_of_text bgp_zoom_dst ";
  // Names that other tests register, such as "Clock", must not be in the list that is compared
  // here.
  from_program_start([&] {
    Str listed;
    for (const Str& name : bgp::get_list())
      listed += name + " ";
    EXPECT_EQ(listed, known);
    EXPECT_EQ(bgp::get_list().size(), 101U);
  });
}

TEST_F(Pattern_sweep_test, every_pattern_copes_quietly_with_any_canvas_at_any_time) {
  // The sizes go up and down, because some patterns keep buffers from one draw to the next.
  constexpr Veci sizes[] = {{1, 1}, {512, 384}, {3, 7}, {701, 433}, {28, 25}, {257, 2}, {2, 257}, {127, 95}, {8, 8}};
  // A week at 60 frames a second is 36,288,000 frames, which still fits an int but gives large
  // products in patterns that multiply by the frame.
  constexpr int one_week = 7 * 24 * 3600 * 60;
  for (const Str& name : bgp::get_list()) {
    for (const Veci size : sizes) {
      Image canvas = test::random_image(size.x, size.y);
      for (const int frame : {1, 200, 12'345, one_week}) {
        SCOPED_TRACE(fmt::format("{} on {} x {} in frame {}", name, size.x, size.y, frame));
        // Each frame is painted over the one before, as the result goes back into canvas. An empty
        // log means that the pattern had nothing to complain about.
        EXPECT_EQ(log_of([&] { canvas = draw(name, frame, canvas); }), "");
        ASSERT_EQ(Veci(canvas.width(), canvas.height()), size);
      }
    }
    // A canvas without pixels has only to be survived; what gets logged is dropped.
    log_of([&] { draw(name, 1, Image()); });
  }
}

TEST_F(Pattern_sweep_test, no_two_patterns_look_the_same) {
  std::map<Bytes, Str> name_by_look;
  for (const Str& name : bgp::get_list()) {
    // Seeding for each pattern gives all of them the same noise to paint on. Two patterns that
    // both leave the canvas untouched would therefore look the same and be caught.
    set_rand_seed(1);
    Image canvas = test::random_image(512, 384);
    Bytes look;
    for (const int frame : {0, 333, 1501}) {
      // The three frames build on each other, so patterns that paint only parts of the canvas are
      // compared with their own traces included.
      canvas = draw(name, frame, canvas);
      look.insert(look.end(), canvas.pixels().begin(), canvas.pixels().end());
    }
    // Worms are not there to be seen before their first steps, and one update makes hardly any.
    if (!name.starts_with("Asci_worms")) {
      // emplace does not replace an entry that is already there but returns it, so the message can
      // name the earlier pattern of the pair.
      const auto [first, is_new] = name_by_look.emplace(std::move(look), name);
      EXPECT_TRUE(is_new) << name << " looks like " << first->second;
    }
  }
}

TEST_F(Pattern_sweep_test, missing_pictures_are_black_and_reported_once) {
  from_program_start([] {
    // This has to live until the end of the block, since the patterns look for their pictures
    // while they are drawn.
    const Temp_install without_pictures;
    write_text(without_pictures.path() + "resources/note.txt", "nothing else is here");
    kvt::archive.reset();

    for (const Str& name : bgp::get_list()) {
      // The first draw may report what it misses. The second one must be silent, or a missing
      // picture would fill the log frame by frame.
      log_of([&] { draw(name, 200); });
      EXPECT_EQ(log_of([&] { draw(name, 200); }), "") << name;
    }
    for (const char* name :
         {"bgp_self_code", "bgp_self_code_2", "bgp_skyline", "bgp_tiles_1", "bgp_tiles_2", "bgp_nano_columns"})
      EXPECT_TRUE(same_pixels(draw(name, 50), Image(512, 384))) << name;
    // These two start on a canvas of colour 20, so black can only come from the pattern itself and
    // not from a canvas left as it was.
    for (const char* name : {"bgp_tiles_3", "bgp_tiles_4"})
      EXPECT_TRUE(same_pixels(draw(name, 50, Image(512, 384, 20)), Image(512, 384))) << name;
  });
}

} // namespace
