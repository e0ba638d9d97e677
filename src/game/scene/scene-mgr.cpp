#include "game/scene/scene-mgr.hpp"

#include <utility>

Scene_mgr kvt::scene_mgr;

void Scene_mgr::add(Shared<Scene> scene) {
  m_tasks.emplace_back([this, scene = std::move(scene)] { push(scene); });
}

void Scene_mgr::back(unsigned count) {
  m_tasks.emplace_back([this, count] { pop(count, 0); });
}

void Scene_mgr::unwind(unsigned count) {
  m_tasks.emplace_back([this, count] { pop(count, 1); });
}

bool Scene_mgr::update(Delta_time dt) {
  if (m_scenes.empty() && m_tasks.empty())
    return false;

  m_status = 0;
  // A scene that ends here may queue more changes; they run in this same pass.
  while (!m_tasks.empty()) {
    const auto task = std::move(m_tasks.front());
    m_tasks.pop_front();
    task();
  }
  if (m_scenes.empty())
    m_status |= empty;

  const Shared<Scene> top = get_current();
  if (top)
    top->update(dt);
  return top != nullptr;
}

void Scene_mgr::clear() {
  m_status = empty;
  // Taken out first, as the destructor of a scene may call back.
  std::exchange(m_tasks, {}).clear();
  for (Shared<Scene>& scene : std::exchange(m_scenes, {}))
    scene.reset();
}

Shared<Scene> Scene_mgr::get_current() const {
  return m_scenes.empty() ? nullptr : m_scenes.back();
}

void Scene_mgr::push(Shared<Scene> scene) {
  if (!m_scenes.empty())
    m_scenes.back()->on_covered();
  m_scenes.push_back(std::move(scene));
  m_status |= went_forward;
}

void Scene_mgr::pop(unsigned count, std::size_t kept) {
  for (; count > 0 && m_scenes.size() > kept; --count) {
    // Ends after the stack is whole again.
    const Shared<Scene> top = std::move(m_scenes.back());
    m_scenes.pop_back();
    m_status |= went_back;
  }
}
