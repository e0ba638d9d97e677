/*
 * Queues scene changes and checks when the manager applies them, which scene then runs and in what
 * order scenes end. The probe scene counts its updates and calls a hook from its destructor, so it
 * ends when the last reference to it goes. Tests that watch an ending therefore move their own
 * pointer into the manager.
 */
#include "game/scene/scene-mgr.hpp"

#include <gtest/gtest.h>

namespace {

struct Probe_scene final : Scene {
  ~Probe_scene() override {
    if (on_end)
      on_end();
  }
  void update(Delta_time) override { ++updates; }
  void draw(Image&) override {}
  Str name() const override { return "probe"; }

  int updates = 0;
  std::function<void()> on_end;
};

TEST(Scene_mgr_test, changes_wait_for_the_update_and_only_the_top_scene_runs) {
  Scene_mgr scenes;
  const auto bottom = std::make_shared<Probe_scene>();
  const auto top = std::make_shared<Probe_scene>();
  scenes.add(bottom);
  scenes.add(top);
  EXPECT_EQ(scenes.get_current(), nullptr);

  EXPECT_TRUE(scenes.update(0));
  EXPECT_EQ(scenes.status(), Scene_mgr::went_forward);
  scenes.back(0);
  scenes.update(0);
  EXPECT_EQ(scenes.status(), 0);

  scenes.add(std::make_shared<Probe_scene>());
  // The new scene and top both go, so bottom runs for the first time and top stays at its two
  // updates.
  scenes.back(2);
  scenes.update(0);
  EXPECT_EQ(scenes.status(), Scene_mgr::went_back | Scene_mgr::went_forward);
  EXPECT_EQ(top->updates, 2);
  EXPECT_EQ(bottom->updates, 1);

  // Asking for more steps back than there are scenes empties the manager.
  scenes.back(3);
  EXPECT_FALSE(scenes.update(0));
  EXPECT_EQ(scenes.status(), Scene_mgr::went_back | Scene_mgr::empty);
}

TEST(Scene_mgr_test, a_change_queued_by_an_ending_scene_runs_in_the_same_update) {
  Scene_mgr scenes;
  const auto heir = std::make_shared<Probe_scene>();
  auto scene = std::make_shared<Probe_scene>();
  scene->on_end = [&] { scenes.add(heir); };
  scenes.add(std::move(scene));
  scenes.back();
  scenes.update(0);
  EXPECT_EQ(heir->updates, 1);
}

TEST(Scene_mgr_test, clear_ends_the_scenes_from_the_bottom_and_drops_the_queue) {
  Scene_mgr scenes;
  Str ended;
  const auto add = [&](char id) {
    auto scene = std::make_shared<Probe_scene>();
    scene->on_end = [&ended, id] { ended += id; };
    scenes.add(std::move(scene));
  };
  add('a');
  add('b');
  scenes.update(0);
  add('q');
  scenes.clear();
  // The queued q goes first, then a and b from the bottom up.
  EXPECT_EQ(ended, "qab");
  EXPECT_FALSE(scenes.update(0));
}

} // namespace
