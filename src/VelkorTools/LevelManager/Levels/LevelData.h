#pragma once
// The level asset: one per level, made in the editor. Loading and unloading belong to the level's kind
// (a scene level, a template level); the level manager works on run-time copies of these assets.
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/reflect/DataAsset.h"
#include "engine/reflect/TypeBuilder.h"

namespace VelkorTools::LevelManager::Levels {

class Level;

using LoadProgressCallback = std::function<void(float)>;
using LevelCallback = std::function<void()>;

class LevelData : public engine::DataAsset {
 public:
  static void Describe(engine::TypeBuilder<LevelData>& type);

  // Brings this level up, reporting progress through the first callback and calling the second when ready.
  virtual void Load(LoadProgressCallback onProgressLoad, LevelCallback onFinishLoad) = 0;
  // Takes this level down; calls the callback when done.
  virtual void Unload(LevelCallback onFinishUnload) = 0;

  const std::string& Id() const { return m_id; }
  void SetId(const std::string& id) { m_id = id; }
  // The level root of this copy once it exists; none before, and none again once its scene is gone.
  Level* GetLevel() const;
  void SetLevel(Level* level);

  void LoadLevel(LoadProgressCallback onProgress, LevelCallback onFinish) { Load(std::move(onProgress), std::move(onFinish)); }
  void UnloadLevel(LevelCallback onFinish) { Unload(std::move(onFinish)); }

 protected:
  std::string m_id;  // the key of the level's run statistics and its analytics name

 private:
  engine::Ref<Level> m_level;
};

}  // namespace VelkorTools::LevelManager::Levels
