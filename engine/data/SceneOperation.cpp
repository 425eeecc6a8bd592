/*
 * Holds an operation's result and tells those waiting for it once it is finished.
 */
#include "engine/data/SceneOperation.h"

#include "engine/core/Engine.h"

namespace engine {

void SceneOperation::WhenDone(std::function<void(SceneOperation&)> callback) {
  if (!callback) return;
  if (m_done) {
    callback(*this);
    return;
  }
  m_callbacks.push_back(std::move(callback));
}

void SceneOperation::Finish(Scene* scene, const std::string& error) {
  m_scene = scene;
  m_error = error;
  m_progress = 1.0f;
  m_done = true;
  std::vector<std::function<void(SceneOperation&)>> callbacks;
  // Swapped out first, so a callback that calls WhenDone can't disturb the loop; m_done is already
  // set, so the new one runs at once.
  callbacks.swap(m_callbacks);
  for (auto& callback : callbacks) Engine::Guard(nullptr, [&] { callback(*this); });
}

}  // namespace engine
