// What must hold for every registered pattern.

#include <map>

#include "core/resources.hpp"
#include "pattern-fixture.hpp"
#include "support/expect.hpp"
#include "support/paths.hpp"
#include "util/random.hpp"

namespace {

using Pattern_sweep_test = Pattern_fixture;

TEST_F(Pattern_sweep_test, every_pattern_copes_quietly_with_any_canvas_at_any_time) {
  // The sizes go up and down, because some patterns keep buffers from one draw to the next.
  constexpr Veci sizes[] = {{1, 1}, {512, 384}, {3, 7}, {701, 433}, {28, 25}, {257, 2}, {2, 257}, {127, 95}, {8, 8}};
  constexpr int one_week = 7 * 24 * 3600 * 60;
  for (const Str& name : bgp::get_list()) {
    for (const Veci size : sizes) {
      Image canvas = test::random_image(size.x, size.y);
      for (const int frame : {1, 200, 12'345, one_week}) {
        SCOPED_TRACE(fmt::format("{} on {} x {} in frame {}", name, size.x, size.y, frame));
        EXPECT_EQ(log_of([&] { canvas = draw(name, frame, canvas); }), "");
        ASSERT_EQ(Veci(canvas.width(), canvas.height()), size);
      }
    }
    log_of([&] { draw(name, 1, Image()); });
  }
}

TEST_F(Pattern_sweep_test, no_two_patterns_look_the_same) {
  std::map<Bytes, Str> name_by_look;
  for (const Str& name : bgp::get_list()) {
    set_rand_seed(1);
    Image canvas = test::random_image(512, 384);
    Bytes look;
    for (const int frame : {0, 333, 1501}) {
      canvas = draw(name, frame, canvas);
      look.insert(look.end(), canvas.pixels().begin(), canvas.pixels().end());
    }
    // Worms are not there to be seen before their first steps, and one update makes hardly any.
    if (!name.starts_with("Asci_worms")) {
      const auto [first, is_new] = name_by_look.emplace(std::move(look), name);
      EXPECT_TRUE(is_new) << name << " looks like " << first->second;
    }
  }
}

TEST_F(Pattern_sweep_test, missing_pictures_are_black_and_reported_once) {
  from_program_start([] {
    const Temp_install without_pictures;
    write_text(without_pictures.path() + "resources/note.txt", "nothing else is here");
    kvt::archive.reset();

    for (const Str& name : bgp::get_list()) {
      log_of([&] { draw(name, 0); });
      EXPECT_EQ(log_of([&] { draw(name, 200); }), "") << name;
    }
    for (const char* name : {"bgp_self_code", "bgp_self_code_2", "bgp_skyline", "bgp_tiles_1", "bgp_tiles_2"})
      EXPECT_TRUE(same(draw(name, 50), Image(512, 384))) << name;
    for (const char* name : {"bgp_tiles_3", "bgp_tiles_4"})
      EXPECT_TRUE(same(draw(name, 50, Image(512, 384, 20)), Image(512, 384))) << name;
  });
}

} // namespace
