#pragma once
// An asynchronous scene load or unload: done, progress 0..1, and whether it failed. A failed operation is
// done too, so a caller waiting for done never hangs. Callbacks given to WhenDone run once it is done
// (at once when it already is).
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Scene;

class SceneOperation {
 public:
  enum class Kind { Load, Unload };

  SceneOperation(Kind kind, int buildIndex) : m_kind(kind), m_buildIndex(buildIndex) {}

  Kind GetKind() const { return m_kind; }
  int BuildIndex() const { return m_buildIndex; }
  bool IsDone() const { return m_done; }
  float Progress() const { return m_progress; }
  bool HasError() const { return !m_error.empty(); }
  const std::string& Error() const { return m_error; }
  // The scene loaded (null when the load failed) or the scene unloaded.
  Scene* GetScene() const { return m_scene; }

  void WhenDone(std::function<void(SceneOperation&)> callback);

 private:
  friend class SceneLoader;
  void SetProgress(float progress) { m_progress = progress; }
  void Finish(Scene* scene, const std::string& error);

  Kind m_kind;
  int m_buildIndex;
  bool m_done = false;
  float m_progress = 0.0f;
  std::string m_error;
  Scene* m_scene = nullptr;
  std::vector<std::function<void(SceneOperation&)>> m_callbacks;
};

}  // namespace engine
