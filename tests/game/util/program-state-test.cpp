#include "support/program-state.hpp"

#include <gtest/gtest.h>

#include "engine/graphic/animation/sprite-ctx.hpp"
#include "engine/graphic/sprite/sprite-store.hpp"
#include "game/bgp/legacy/layers.hpp"
#include "game/bgp/legacy/nano-columns.hpp"
#include "game/cmd/cmd.hpp"
#include "game/entity/collidable.hpp"
#include "support/engine.hpp"
#include "support/game/entity-world.hpp"
#include "support/game/game-state.hpp"

namespace {

/// What the game keeps from one use to the next, and what a first use in a new process gives.
struct Remembered {
  const char* what;
  std::function<void()> first_use;
  std::function<void()> next_use; ///< checks that it meets the program as it started
};

/// The first use in one test, then the next in another, with the keeper between them as in a program run whole.
void use_in_two_tests(const Remembered& state) {
  test::Saved_state between_tests;
  test::save_program_state(between_tests);
  test::save_game_state(between_tests);
  state.first_use();
  between_tests.restore();
  SCOPED_TRACE(state.what);
  state.next_use();
}

} // namespace

TEST(Between_tests, NothingThatTheGameRemembersIsLeft) {
  test::init_engine();
  const auto uid_of_a_new_body = [] {
    test::Entity_world world;
    return world.add_body({}).m_uid;
  };
  const auto nano_columns = [](int frame) {
    Image picture(64, 48);
    bgp_nano_columns(picture, frame);
    return picture;
  };
  Image fresh_columns;
  {
    test::Saved_state own;
    test::save_program_state(own);
    test::save_game_state(own);
    fresh_columns = nano_columns(1);
    own.restore();
  }

  const Remembered cases[]{
      {"a picture that was missing", [] { bgp::find_picture("late.png"); },
       [] {
         sprite_store.push("late.png", std::make_shared<Sprite>(2, 2));
         EXPECT_TRUE(bgp::find_picture("late.png"));
       }},
      {"the field of pillars", [&] { nano_columns(0); }, [&] { EXPECT_EQ(nano_columns(1), fresh_columns); }},
      // An entity made outside a manager, whose end would start the uids again.
      {"the uid of the last entity", [] { const Entity loose; }, [&] { EXPECT_EQ(uid_of_a_new_body(), 1U); }},
      {"the console's last line", [] { g_cmd.exec("# a note"); }, [] { EXPECT_EQ(g_cmd.last_line(), ""); }},
      {"the names of generated sprites", [] { store_generated_sprite("made", Sprite(1, 1)); },
       [] { EXPECT_EQ(store_generated_sprite("made", Sprite(1, 1))->get_path(), "made"); }},
  };
  for (const Remembered& state : cases)
    use_in_two_tests(state);
}
