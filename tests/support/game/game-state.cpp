#include "support/game/game-state.hpp"

#include <optional>

#include "game/bgp/legacy/layers.hpp"
#include "game/bgp/legacy/nano-columns.hpp"
#include "game/cmd/cmd.hpp"
#include "game/cmd/stats-task.hpp"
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
  state.keep_by(
      "g_cmd.commands()", [] { return g_cmd.commands().size(); }, [](std::size_t count) { g_cmd.keep_first(count); });
  state.keep_by(
      "g_cmd.last_line()", [] { return g_cmd.last_line(); }, [](const Str& line) { g_cmd.set_last_line(line); });
  KVT_KEEP(state, g_last_spawn_uid, g_restart_level, Entity::last_uid);
  // The kinds that completion found may be those of another test's install.
  state.then(&forget_entity_kinds);
  KVT_KEEP(state, g_stats_task, Contact_search::min_parallel_pairs, fast_forward_record);
  KVT_KEEP(state, bgp::missing_pictures, nano_columns_frame);
  // Copied only when it holds a picture, as the copy of an empty one warns.
  state.keep_by(
      "nano_columns_picture",
      [] { return nano_columns_picture.empty() ? std::nullopt : std::optional(nano_columns_picture); },
      [](const std::optional<Image>& saved) {
        if (saved)
          nano_columns_picture = *saved;
        else
          nano_columns_picture = Image();
      });
  state.keep_holder(kvt::message_mgr, "kvt::message_mgr");
  state.keep_holder(kvt::hud, "kvt::hud");
  state.keep_holder(kvt::replay, "kvt::replay");
  state.keep_holder(kvt::entity_mgr, "kvt::entity_mgr");
  state.keep_holder(kvt::level_mgr, "kvt::level_mgr");
  KVT_KEEP(state, kvt::camera, kvt::effect_mgr, kvt::debug_layer);
  state.keep_by(
      "kvt::scene_mgr", [] { return kvt::scene_mgr.scenes().size(); },
      [](std::size_t scenes_before) {
        if (scenes_before == 0)
          kvt::scene_mgr.clear();
      });
}

} // namespace test
