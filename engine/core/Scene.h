#pragma once
// A loaded (or once loaded) scene: its name, build index, path and root objects in order. Scenes are owned
// by the engine and live as long as it does, so a pointer to an unloaded scene stays valid (IsLoaded false).
#include <string>
#include <vector>

namespace engine {

class SceneObject;

class Scene {
 public:
  int Handle() const { return m_handle; }
  const std::string& Name() const { return m_name; }
  const std::string& Path() const { return m_path; }
  int BuildIndex() const { return m_buildIndex; }
  bool IsLoaded() const { return m_loaded; }
  // True for the scene that holds objects marked to survive scene loads.
  bool IsKeptScene() const { return m_kept; }
  const std::vector<SceneObject*>& RootObjects() const { return m_roots; }
  int RootCount() const { return static_cast<int>(m_roots.size()); }

 private:
  friend class Engine;
  friend class SceneObject;
  friend class Transform;
  int m_handle = 0;
  std::string m_name;
  std::string m_path;
  int m_buildIndex = -1;
  bool m_loaded = true;
  bool m_kept = false;
  std::vector<SceneObject*> m_roots;
};

}  // namespace engine
