/*
 * Tells a `Saved_state` which globals of the game layer to keep and how. Plain variables go in by
 * `KVT_KEEP`, state behind functions by a pair that saves and restores it, and the holders of the
 * running game's objects by `keep_holder`. Nothing is restored here; the order of the calls is
 * what this code decides.
 */
#include "support/game/game-state.hpp"

#include "game/bgp/legacy/layers.hpp"
#include "game/bgp/legacy/nano-columns.hpp"
#include "game/cmd/cmd.hpp"
#include "game/cmd/families.hpp"
#include "game/cmd/world-access.hpp"
#include "game/entity/camera.hpp"
#include "game/entity/collider/contact-search.hpp"
#include "game/entity/entity-debug.hpp"
#include "game/entity/entity-mgr.hpp"
#include "game/entity/entity.hpp"
#include "game/hud/hud.hpp"
#include "game/level/level-mgr.hpp"
#include "game/scene/scene-mgr.hpp"
#include "game/util/effect-mgr.hpp"
#include "game/util/fast-forward.hpp"
#include "game/util/message-mgr.hpp"
#include "game/util/replay.hpp"
#include "support/game/headless-game.hpp"

namespace test {

void save_game_state(Saved_state& state) {
  KVT_KEEP(state, Headless_game::sound_drivers, g_cmd.m_log_screen, g_cmd.m_log_console);
  // The console's commands and last line travel together in one snapshot; its two log switches are
  // kept as plain variables above.
  state.keep_by(
      "g_cmd.commands(), g_cmd.last_line()", [] { return g_cmd.save_state(); },
      [](const Snapshot& saved) { g_cmd.restore_state(saved); });
  KVT_KEEP(state, g_last_spawn_uid);
  state.keep_by("g_restart_level", &save_restart_level, &restore_restart_level);
  state.keep_by("last_uid", &Entity::save_uid_counter, &Entity::restore_uid_counter);
  // The kinds that completion found may be those of another test's install.
  state.then(&forget_entity_kinds);
  state.keep_by("g_stats_task", &save_stats_task, &restore_stats_task);
  KVT_KEEP(state, Contact_search::min_parallel_pairs);
  state.keep_by("fast_forward_record", &save_fast_forward_record, &restore_fast_forward_record);
  state.keep_by("bgp::missing_pictures", &bgp::save_missing_pictures, &bgp::restore_missing_pictures);
  state.keep_by("nano_columns_picture, nano_columns_frame", &save_nano_columns, &restore_nano_columns);
  state.keep_holder(kvt::message_mgr, "kvt::message_mgr");
  state.keep_holder(kvt::hud, "kvt::hud");
  state.keep_holder(kvt::replay, "kvt::replay");
  state.keep_holder(kvt::entity_mgr, "kvt::entity_mgr");
  state.keep_holder(kvt::level_mgr, "kvt::level_mgr");
  KVT_KEEP(state, kvt::camera, kvt::effect_mgr, kvt::debug_layer);
  // Registered last because the scenes must go first, while the managers above still exist. Only
  // the number of scenes is saved, not the scenes: if there were none, the stack is emptied; if
  // there were two, it is left as it stands, with whatever was added since.
  state.keep_by(
      "kvt::scene_mgr", [] { return kvt::scene_mgr.scenes().size(); },
      [](std::size_t scenes_before) {
        if (scenes_before == 0)
          kvt::scene_mgr.clear();
      });
}

} // namespace test
