#pragma once
// The level root: a scene component that sits on a level's content and knows the asset copy that loaded it.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeBuilder.h"

namespace VelkorTools::LevelManager::Levels {

class LevelData;

class Level : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<Level>& type);

  LevelData* GetLevelData() const;
  void SetLevelData(LevelData* data);
  const std::vector<engine::Ref<engine::SceneObject>>& RootHaldens() const { return m_rootHaldens; }
  void SetRootHaldens(std::vector<engine::Ref<engine::SceneObject>> roots) { m_rootHaldens = std::move(roots); }
  bool IsActivated() const { return m_isActivated; }

  // Sets every root object active or inactive, in order, then remembers the value.
  void SetActive(bool value);

 private:
  engine::Ref<LevelData> m_levelData;
  std::vector<engine::Ref<engine::SceneObject>> m_rootHaldens;
  bool m_isActivated = false;
};

}  // namespace VelkorTools::LevelManager::Levels
