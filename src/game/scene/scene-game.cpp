/*
 * Runs one step of the game and draws it through the program-wide objects that the scene's world
 * sets up. A step updates the level, the HUD, the entities, the camera and the effects, in that
 * order. Both update and draw first ask whether the world is still the current one, because a
 * newer scene may have taken those objects over.
 */
#include "game/scene/scene-game.hpp"

#include "core/debug-switches.hpp"
#include "core/game-settings.hpp"
#include "core/keys.hpp"
#include "core/task.hpp"
#include "engine/graphic/font/fonts.hpp"
#include "game/entity/camera.hpp"
#include "game/entity/entity-mgr.hpp"
#include "game/hud/hud.hpp"
#include "game/level/level-mgr.hpp"
#include "game/level/level-space.hpp"
#include "game/level/level-tutorial.hpp"
#include "game/scene/game-debug-overlays.hpp"
#include "game/scene/game-world.hpp"
#include "game/scene/scene-game-pause.hpp"
#include "game/scene/scene-mgr.hpp"
#include "game/util/effect-mgr.hpp"
#include "util/log.hpp"

namespace {

/// The game, the loading screen and the difficulty menu.
constexpr unsigned scenes_above_main_menu = 3;

Vec player_velocity() {
  const Entity* player = kvt::entity_mgr->player();
  return player ? player->m_phys.get_vel() : Vec{};
}

void update_level(Level_mgr& levels, Delta_time dt) {
  const Vec velocity = player_velocity();
  // With no level in play, the manager is asked for the next one, and the pointer is read again
  // below so that a new level gets its first update in this same step.
  if (!levels.level())
    levels.level_order_update();
  // The shared pointer keeps the level alive to the end of the block, even after drop_level() has
  // let go of it.
  if (const Shared<Level> level = levels.level()) {
    level->update(velocity, dt);
    if (level->m_done)
      levels.drop_level();
  }
  if (levels.levels_over()) {
    kvt::scene_mgr.unwind(scenes_above_main_menu);
    log_debug("уровни кончились, выход из сцены игры");
  }
}

// The level paints its background only while debug_level is on; otherwise the screen is black,
// with a text in the middle when there is no level.
void draw_background(Image& dst, const Level* level) {
  if (level && kvt::debug_level) {
    level->draw_bg(dst);
    return;
  }
  dst.fill(pal8::black);
  if (!level)
    graphic::font->draw(dst, {dst.width() / 2, dst.height() / 2}, U"冥\n土");
}

} // namespace

Scene_game::Scene_game(bool start_tutorial)
    : m_world(std::make_unique<Game_world>(start_tutorial ? make_level<Level_tutorial> : make_level<Level_space>)) {}

// Defined here because the header only declares Game_world, and destroying the Unique needs the
// complete type.
Scene_game::~Scene_game() = default;

void Scene_game::update(Delta_time dt) {
  if (!m_world->is_current()) {
    close_scene();
    return;
  }
  // There is no return here: the step in which escape is pressed still runs to its end.
  if (is_just_pressed(kvt::keycode::escape))
    open_scene<Scene_game_pause>();
  update_level(*kvt::level_mgr, dt);
  if (kvt::hud)
    kvt::hud->update(dt);
  kvt::entity_mgr->update(dt);
  kvt::camera->update(dt);
  kvt::effect_mgr->update(dt);
}

void Scene_game::draw(Image& dst) {
  if (!m_world->is_current()) {
    dst.fill(pal8::black);
    return;
  }
  const Level* level = kvt::level_mgr->level().get();
  if (kvt::level_mgr->m_draw_level)
    draw_background(dst, level);
  kvt::task_mgr.draw_in_game(dst);
  kvt::entity_mgr->draw(dst, kvt::camera->offset());
  if (level && kvt::debug_level)
    level->draw_upper(dst);
  kvt::effect_mgr->draw(dst);
  if (kvt::hud)
    kvt::hud->draw(dst);
  draw_game_debug_overlays(dst);
}

void push_new_game_scene() {
  kvt::replay_read_mode = false;
  kvt::scene_mgr.add(std::make_shared<Scene_game>(false));
}
