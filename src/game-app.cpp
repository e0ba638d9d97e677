/*
 * Forwards the host's start, update, draw and end to the game, which fills the canvas before the
 * host draws.
 */
#include "game-app.hpp"

#include "core/validation.hpp"
#include "game/app/frame.hpp"
#include "game/app/lifecycle.hpp"
#include "game/app/update.hpp"

Game_app::Game_app(int argc, char** argv) : Host_glfw(argc, argv) {
  init_validation_info();
  start_game();
}

Game_app::~Game_app() {
  stop_game();
}

void Game_app::update(Delta_time dt) {
  update_game(dt);
}

void Game_app::draw() {
  draw_game();
  Host_ogl::draw();
}
