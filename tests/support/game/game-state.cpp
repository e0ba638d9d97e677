#include "support/game/game-state.hpp"

#include "game/cmd/cmd.hpp"
#include "game/cmd/stats-task.hpp"
#include "game/cmd/world-access.hpp"
#include "game/entity/camera.hpp"
#include "game/entity/collider/contact-search.hpp"
#include "game/entity/entity-debug.hpp"
#include "game/entity/entity-mgr.hpp"
#include "game/hud/hud.hpp"
#include "game/level/level-mgr.hpp"
#include "game/scene/scene-mgr.hpp"
#include "game/util/effect-mgr.hpp"
#include "game/util/message-mgr.hpp"
#include "game/util/replay.hpp"
#include "support/game/headless-game.hpp"

namespace test {

void save_game_state(Saved_state& state) {
  state.keep(Headless_game::sound_drivers);
  state.keep(g_cmd.m_log_screen);
  state.keep(g_cmd.m_log_console);
  state.then([count = g_cmd.commands().size()] { g_cmd.keep_first(count); });
  state.keep(g_last_spawn_uid);
  // The kinds that completion found may be those of another test's install.
  state.then(&forget_entity_kinds);
  state.keep(g_stats_task);
  state.keep(Contact_search::min_parallel_pairs);
  state.keep_holder(kvt::message_mgr);
  state.keep_holder(kvt::hud);
  state.keep_holder(kvt::replay);
  state.keep_holder(kvt::entity_mgr);
  state.keep_holder(kvt::level_mgr);
  state.keep(kvt::camera);
  state.keep(kvt::effect_mgr);
  state.keep(kvt::debug_layer);
  state.then([had_scenes = !kvt::scene_mgr.scenes().empty()] {
    if (!had_scenes)
      kvt::scene_mgr.clear();
  });
}

} // namespace test
