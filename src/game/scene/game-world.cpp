/*
 * Sets up the program-wide objects of a game in a fixed order and takes them down again. If
 * building throws, the constructor releases what there is and passes the exception on.
 * `g_current_world` names the owner: a world built while an older one lives replaces both the
 * objects and the pointer, so the older destructor finds itself no longer current and releases
 * nothing.
 */
#include "game/scene/game-world.hpp"

#include <ctime>

#include "core/game-settings.hpp"
#include "core/graphic-settings.hpp"
#include "core/paths.hpp"
#include "core/timing.hpp"
#include "engine/graphic/animation/anim-io.hpp"
#include "engine/graphic/image/image.hpp"
#include "engine/graphic/util/light.hpp"
#include "engine/sound/sound-mgr.hpp"
#include "game/entity/camera.hpp"
#include "game/entity/entity-debug.hpp"
#include "game/entity/entity-mgr.hpp"
#include "game/hud/hud-table.hpp"
#include "game/level/level-mgr.hpp"
#include "game/util/effect-mgr.hpp"
#include "game/util/fast-forward.hpp"
#include "game/util/replay.hpp"
#include "util/error.hpp"
#include "util/log.hpp"
#include "util/random.hpp"
#include "util/unicode.hpp"

namespace {

// Null while no world owns the objects. It is compared by address and never dereferenced.
const Game_world* g_current_world = nullptr;

/// Puts everything that a replay depends on into a known state, and opens the replay.
void replay_init() {
  release_all_keys();
  kvt::any_key_pressed = false;
  Entity::reset_uid_counter();
  kvt::cur_ups = 0;
  kvt::points = 0;
  set_rand_seed(static_cast<std::uint32_t>(std::time(nullptr)));
  log_debug("назначен новый сид рандома: {}", kvt::rand_seed.load());

  // Playback wins over recording: in read mode nothing is recorded, even with `enable_replay` set.
  // Recordings share one file name.
  if (kvt::replay_read_mode)
    kvt::replay = std::make_unique<Replay>(kvt::replay_read_path, Replay::Mode::playback);
  else if (enable_replay)
    kvt::replay =
        std::make_unique<Replay>(kvt::cur_dir + kvt::replays_dir + "last_replay.kvt_replay", Replay::Mode::record);
  if (kvt::replay)
    kvt::replay->warnings();
}

/// A failure is kept for the player to see, as this runs in a destructor.
void save_replay() {
  // Moved out first, so `kvt::replay` is empty on every way out and the replay is destroyed when
  // this function ends. With `enable_replay` off it is dropped without `close`.
  const Unique<Replay> replay = std::move(kvt::replay);
  if (!replay || !enable_replay)
    return;
  try {
    replay->close();
  } catch (const kvt::Error& error) {
    kvt::pending_warning = U"ошибка при сохранении реплея: " + utf8_to_32(error.what()) + U"\n";
  } catch (...) {
    kvt::pending_warning = U"неизвестная ошибка при сохранении реплея\n";
  }
}

void remove_sounds() {
  if (kvt::sound_mgr)
    kvt::sound_mgr->remove_all();
}

// The replay goes first, so that what is built after it starts from the reset uid counter and the
// new seed.
void build_world(const Level_maker& level) {
  replay_init();
  kvt::effect_mgr = std::make_shared<Effect_mgr>();
  kvt::debug_layer = std::make_shared<Image>(graphic::canvas_w, graphic::canvas_h);
  // The old entities point into the old animations, so they go first.
  kvt::entity_mgr = std::make_unique<Entity_mgr>();
  load_anims();
  kvt::entity_mgr->register_types();
  kvt::level_mgr = std::make_unique<Level_mgr>(std::deque{level});
  kvt::camera = std::make_shared<Camera>();
  graphic::render_lag = false;
  if (graphic::light_quality == Light_quality::medium)
    build_light_spot_cache();
  kvt::hud = make_hud(hud_name);
  remove_sounds();
}

// Also serves a world that was only half built: resetting a pointer that is already empty does
// nothing.
void release_world() {
  g_current_world = nullptr;
  remove_sounds();
  set_fast_forward(false);
  kvt::effect_mgr.reset();
  kvt::entity_mgr.reset();
  kvt::camera.reset();
  kvt::debug_layer.reset();
  kvt::level_mgr.reset();
  save_replay();
}

} // namespace

Game_world::Game_world(const Level_maker& level) {
  try {
    build_world(level);
  } catch (...) {
    // This clears the owner as well, so an older world that is still alive will not release the
    // objects a second time.
    release_world();
    throw;
  }
  g_current_world = this;
}

Game_world::~Game_world() {
  if (is_current())
    release_world();
}

bool Game_world::is_current() const {
  return g_current_world == this;
}
