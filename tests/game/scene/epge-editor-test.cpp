// The three scenes of the post-effect editor, over effects that do nothing.

#include <gtest/gtest.h>

#include "core/graphic-settings.hpp"
#include "engine/graphic/epge/epge-chain.hpp"
#include "engine/graphic/epge/epge-registry.hpp"
#include "game/scene/scene-epge.hpp"
#include "settings/settings.hpp"
#include "support/game/menu-walker.hpp"

namespace {

using kvt::keycode;

// The text of a separator row. Rows are compared and chosen by their text, so it must match
// exactly.
const Str dashes = "- - - - - - - - - - - - - - - - - -";

// Stands in the chain without touching the picture. Its name is the key it was made under, which
// lets a test read the order of the chain, and its two parameters give the editor one number and
// one switch to show.
class Idle_effect final : public epge::Base {
public:
  explicit Idle_effect(Str key) : m_key(std::move(key)) {}

  Str name() const override { return m_key; }
  utf32 title() const override { return utf8_to_32(m_key); }
  utf32 desc() const override { return {}; }
  void draw(Image&) override {}
  epge::Params params() override {
    // The two step sizes differ so that a test can tell a single press, 1, from a held key's
    // repeat, 10.
    const epge::Param_int::Range range{.min = 0, .max = 99, .step = 1, .fast_step = 10};
    return {std::make_shared<epge::Param_int>("size", U"size", U"", m_size, range),
            std::make_shared<epge::Param_bool>("soft", U"soft", U"", m_soft)};
  }

private:
  Str m_key;
  int m_size = 5;
  bool m_soft = false;
};

class Epge_editor_test : public testing::Test {
protected:
  Epge_editor_test() {
    // Replaces the whole registry. The entry with no maker must be left out of the list, as there
    // is nothing to call for it.
    get_epge_makers() = {{"broken", nullptr}};
    for (const char* key : {"b", "a", "c"})
      get_epge_makers()[key] = [key] { return std::make_unique<Idle_effect>(key); };
    game.open<Scene_epge>();
  }

  /// Ends in the new effect's parameters.
  void add(Str_view kind) {
    game.choose("Add an effect");
    game.choose(kind);
  }

  // One escape after each add is enough to get from the parameters back to the editor, because the
  // list of kinds does not stay open below them.
  void build_chain(std::initializer_list<Str_view> kinds) {
    for (const Str_view kind : kinds) {
      add(kind);
      game.press(keycode::escape);
    }
  }

  // Joins the names in the order of the chain, so "aab" means two effects of kind a and then one
  // of kind b.
  static Str chain() {
    Str keys;
    for (const auto& effect : graphic::epges)
      keys += effect->name();
    return keys;
  }

  Menu_walker game;
};

TEST_F(Epge_editor_test, lists_the_kinds_that_can_be_made_and_a_new_effect_replaces_the_list) {
  EXPECT_EQ(game.rows(), (Strs{"Add an effect", dashes, "Test image : cube", "Palette : default", "Reset", "Exit"}));
  game.choose("Add an effect");
  EXPECT_EQ(game.rows(), (Strs{"a", "b", "c", dashes, "Test image : cube", "Palette : default", "Exit"}));
  game.choose("b");
  // The only effect in the chain has nowhere to move, so there are no rows to apply it earlier or
  // later.
  EXPECT_EQ(game.rows(),
            (Strs{"size : 5", "soft : disabled", dashes, "Remove", "Test image : cube", "Palette : default", "Exit"}));
  // The cursor does not rest on a separator but ends up on the row below it.
  game.choose(dashes);
  EXPECT_EQ(game.cur_row(), "Remove");
  game.choose("Exit");
  EXPECT_EQ(game.rows(),
            (Strs{"Add an effect", dashes, "b", dashes, "Test image : cube", "Palette : default", "Reset", "Exit"}));
}

TEST_F(Epge_editor_test, a_held_key_takes_fast_steps_and_only_leaving_the_editor_saves) {
  add("a");
  // From 5 the first step adds 1, the repeat on step 54 adds the fast 10, and two single presses
  // to the left take 2 away: 14.
  game.hold(keycode::right);
  game.step(54); // the first repeat
  game.release(keycode::right);
  game.press(keycode::left, 2);
  EXPECT_EQ(game.cur_row(), "size : 14");
  game.choose("soft");

  game.press(keycode::escape);
  // The first escape only closes the parameters, so nothing has been saved yet. The second leaves
  // the editor and writes the values, as text.
  EXPECT_EQ(game.saved("/graphic/epge"), json());
  game.press(keycode::escape);
  EXPECT_EQ(game.saved("/graphic/epge/EPGE_0/PARAM_0/value"), "14");
  EXPECT_EQ(game.saved("/graphic/epge/EPGE_0/PARAM_1/value"), "enabled");
}

TEST_F(Epge_editor_test, moves_stop_at_the_ends_and_removal_takes_only_the_edited_twin) {
  build_chain({"a", "b"});
  add("a");
  // The new effect is already last, so this changes nothing. One move earlier then turns "aba"
  // into "aab".
  game.choose("Apply later");
  EXPECT_EQ(chain(), "aba");
  game.choose("Apply earlier");
  EXPECT_EQ(chain(), "aab");
  const auto twin = graphic::epges[0];
  // The first of three presses swaps the twins, and the other two find the edited effect already
  // at the front.
  game.choose("Apply earlier", keycode::enable, 3);
  EXPECT_EQ(graphic::epges[1], twin);

  // A weak pointer does not keep the effect alive, so the test can see that the removal really
  // frees it.
  const std::weak_ptr edited = graphic::epges[0];
  // A count of 0 puts the cursor on the row without pressing. Enter and right then go down
  // together, and both would trigger it in the same step.
  game.choose("Remove", keycode::enable, 0);
  game.hold(keycode::enable);
  game.hold(keycode::right);
  game.step();
  EXPECT_TRUE(edited.expired());
  EXPECT_EQ(game.rows()[0], "size") << "the scene is drawn once more, without its effect";
  game.step();
  EXPECT_EQ(game.scene_name(), "EPGE") << "two keys at once leave only once";
  EXPECT_EQ(chain(), "ab");
}

TEST_F(Epge_editor_test, both_resets_empty_the_chain_and_restore_the_test_image) {
  for (const bool through_graphics : {false, true}) {
    build_chain({"a"});
    // Moves the test image off the cube, so that the reset has something to restore.
    game.choose("Test image");
    if (through_graphics)
      game.open<Scene_graphic>();
    // In the second round this row belongs to the graphics scene opened above the editor. The rows
    // read next are the editor's, and they must be up to date too.
    game.choose("Reset");
    EXPECT_EQ(game.rows(), (Strs{"Add an effect", dashes, "Test image : cube", "Palette : default", "Reset", "Exit"}));
  }
}

TEST_F(Epge_editor_test, a_settings_reload_leaves_no_line_on_a_dead_effect) {
  build_chain({"a"});
  save_config();
  add("b");
  // Holding the row keeps it alive after the reload has replaced the effect it belongs to, so
  // pressing it tests a row whose effect is gone.
  const auto stale_parameter = game.menu().get_items()[0];
  load_config();
  stale_parameter->plus();
  game.draw();
  game.step(2);
  ASSERT_EQ(game.scene_name(), "EPGE");
  // The saved chain held only a, so the second separator is back in the fourth row and b is gone.
  EXPECT_EQ(game.rows()[3], dashes);

  // The row of effect a. After another reload it refers to the old effect, and pressing it must
  // not open any parameters.
  const auto stale_effect = game.menu().get_items()[2];
  load_config();
  stale_effect->enable();
  game.step();
  ASSERT_EQ(game.scene_name(), "EPGE");
  game.choose("a");
  EXPECT_EQ(game.scene_name(), "EPGE config") << "the new line opens the new effect";
}

} // namespace
