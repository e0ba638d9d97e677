#pragma once
#include "engine/graphic/image/image.hpp"
#include "util/types.hpp"

/// One screen of the program: a menu, the game, a message box. Only the scene on top of `kvt::scene_mgr` is updated and
/// drawn.
class Scene {
public:
  Scene() = default;
  // The actions in a scene's menu point back at the scene.
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  virtual ~Scene() = default;

  /// One fixed update step.
  virtual void update(Delta_time dt) = 0;
  /// Draws the whole picture.
  virtual void draw(Image& dst) = 0;
  /// Another scene is being pushed over this one.
  virtual void on_covered() {}
  /// The name by which the console knows the scene.
  virtual Str name() const = 0;
};
