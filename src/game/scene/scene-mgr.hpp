#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "game/scene/scene.hpp"

/// The stack of scenes. Changes are queued and applied at the start of the next update, so a scene may remove itself or
/// push its successor from inside its own update.
class Scene_mgr {
public:
  /// The bits of `status()`.
  enum Status : std::uint8_t {
    went_back = 1,    ///< a scene was popped in this update: the top scene has just come back
    went_forward = 2, ///< a scene was pushed in this update
    empty = 4,        ///< there is no scene
  };

  ~Scene_mgr() { clear(); }

  /// Queues a push.
  void add(Shared<Scene> scene);
  /// Queues `count` pops. Those that find the stack empty do nothing.
  void back(unsigned count = 1);
  /// As `back`, but the bottom scene stays. For the ways out of a game, which count the scenes that the menus put under
  /// it: one that the console has opened stands on fewer.
  void unwind(unsigned count);

  /// Applies the queued changes, then updates the top scene. False when there is none.
  bool update(Delta_time dt);
  /// Drops the queued changes and all scenes at once.
  void clear();

  /// The top scene, or null.
  Shared<Scene> get_current() const;
  /// The stack, bottom first.
  const std::vector<Shared<Scene>>& scenes() const { return m_scenes; }
  std::uint8_t status() const { return m_status; }
  /// The `went_back` bit of the status.
  bool came_back() const { return m_status & went_back; }

private:
  void push(Shared<Scene> scene);
  void pop(unsigned count, std::size_t kept);

  std::uint8_t m_status = empty;
  std::vector<Shared<Scene>> m_scenes; ///< bottom first
  std::deque<std::function<void()>> m_tasks;
};

namespace kvt {
extern Scene_mgr scene_mgr;
}

/// Builds a scene and queues its push. Fits as the action of a menu item: `open_scene<Scene_options>`.
template <class Scene_type>
void open_scene() {
  kvt::scene_mgr.add(std::make_shared<Scene_type>());
}

/// Queues one pop. Fits as the action of a menu item.
inline void close_scene() {
  kvt::scene_mgr.back();
}
