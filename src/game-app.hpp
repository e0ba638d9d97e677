#pragma once
#include "host/glfw3/host-glfw.hpp"

/// Joins the game to the host; the two know nothing of each other.
class Game_app final : public Host_glfw {
public:
  Game_app(int argc, char** argv);
  ~Game_app() override;

private:
  void update(Delta_time dt) override;
  void draw() override;
};
