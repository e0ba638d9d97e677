// All that the tables hold can be had in the running game, by the way that a player or a modder takes to it.
#include <algorithm>
#include <csignal>
#include <set>
#include <typeindex>

#include "core/game-settings.hpp"
#include "dialogue.hpp"
#include "engine/graphic/epge/epge-chain.hpp"
#include "game/bgp/registry.hpp"
#include "game/entity/collider/collider.hpp"
#include "game/entity/entity-mgr.hpp"
#include "support/expect.hpp"
#include "support/game/menu-walker.hpp"
#include "support/game/running-game.hpp"

namespace {

using kvt::keycode;

// Counts on the cursor standing where the main menu starts: the options are two rows up from
// there.
void open_options(Menu_walker& game) {
  game.press(keycode::up, 2);
  game.press(keycode::enable);
}

TEST(Reach, EveryPatternThroughTheBackgroundChoice) {
  Menu_walker game;
  // The walk starts from the first pattern, and each press of down sets menu_bgp at once, without
  // Enter. The 101 names must match the list one for one and in its order.
  menu_bgp = bgp::get_list().front();
  open_options(game);
  game.choose("Menu background");
  Strs shown;
  const Str log = log_of([&] {
    for (int row = 0; row < 101; ++row) {
      shown.push_back(menu_bgp);
      game.draw();
      game.press(keycode::down);
    }
  });
  EXPECT_EQ(shown, bgp::get_list());
  EXPECT_EQ(log, "");
}

TEST(Reach, EveryEffectThroughTheEditor) {
  Menu_walker game;
  open_options(game);
  game.choose("Graphics");
  game.choose("Post-effects");
  std::set<Str> added;
  // The reset empties the chain, so a size of 1 in each round proves that the row added one
  // effect. The 20 different names at the end show that no two rows give the same one.
  for (int row = 0; row < 20; ++row) {
    game.choose("Add an effect");
    game.press(keycode::down, row);
    game.press(keycode::enable);
    ASSERT_EQ(graphic::epges.size(), 1U) << row;
    added.insert(graphic::epges.front()->name());
    game.draw();
    game.press(keycode::escape);
    game.choose("Reset");
  }
  EXPECT_EQ(added.size(), 20U);
}

TEST(Reach, EveryHudThroughThePauseMenu) {
  Running_game game(Running_game::Start::arena);
  std::vector<Image> frames;
  // A HUD that draws the same frame as an earlier one fails, and the name checked at the end
  // belongs to the last row, 3.
  for (int row = 0; row < 4; ++row) {
    game.press(keycode::escape);
    for (const int rows_down : {1, 2, row}) { // the options, their HUD list, the HUD
      game.press(keycode::down, rows_down);
      game.press(keycode::enable);
    }
    game.press(keycode::escape, 3);
    ASSERT_EQ(game.scene_name(), "game");
    const Image& frame = game.draw();
    EXPECT_EQ(std::ranges::count(frames, frame), 0) << hud_name;
    frames.push_back(frame);
  }
  EXPECT_EQ(hud_name, "roman i");
}

TEST(Reach, EveryLevelAndResolverThroughTheConsole) {
  Running_game game(Running_game::Start::space);
  for (const Str name : {"Tutorial", "Space", "Empty"}) {
    ask("level " + name);
    game.run_for(0.1);
    EXPECT_EQ(kvt::level_mgr->level_name(), name);
  }

  collider_autoopt = false;
  std::set<std::type_index> resolvers;
  for (const Str name : {"empty", "simple", "experimental", "experimental-2", "qtree", "grid", "2d-tree"}) {
    ask("collider " + name);
    // Both stand in one place, so the shot is spent under each resolver but "empty", which leaves
    // it alive. The set of types then shows that each name has a class of its own.
    game.spawn("enemy.tutorial", {200, 100});
    const Collidable& shot = game.spawn("bullet.player.small", {200, 100});
    game.step(2);
    EXPECT_EQ(shot.m_status.live, name == "empty") << name;
    const Collider& resolver = *kvt::entity_mgr->collider();
    resolvers.insert(typeid(resolver));
    ask("clear_entities");
  }
  EXPECT_EQ(resolvers.size(), 7U);
}

TEST(Reach, EveryBlendThroughAnEntityDefinition) {
  Running_game game(Running_game::Start::arena);
  std::set<blend_pf> blends;
  for (const Named_blend& blend : named_blends()) {
    // Doubled braces become single ones in the formatted JSON. One entity is redefined in each
    // round, and 30 different blend values show that no name falls back to another's blend.
    game.redefine(fmt::format(R"({{"bullet.hunter": {{"animation": {{"blend_f": "{}"}}}}}})", blend.name));
    blends.insert(game.spawn("bullet.hunter", {100, 100}).m_anim_ctx.m_blend_f);
    game.step();
    game.draw();
  }
  EXPECT_EQ(blends.size(), 30U);
}

TEST(ReachDeathTest, AbortEndsTheProgramAtOnce) {
  // EXPECT_EXIT runs the line in a child process, so the abort does not end the test run.
  EXPECT_EXIT(g_cmd.exec("abort"), testing::KilledBySignal(SIGABRT), "");
}

} // namespace
