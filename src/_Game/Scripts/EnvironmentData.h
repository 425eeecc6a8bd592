#pragma once
// A level's look in one asset: the materials of its ground, border, sea and sky, and the templates of its
// props and of the obstacles among the enemies. Levels are dressed in their scene files; nothing in the
// game reads this asset, which is kept for tools that dress levels from it.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/DataAsset.h"
#include "engine/render/MaterialAsset.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace Qel {

class EnvironmentData : public engine::DataAsset {
 public:
  static void Describe(engine::TypeBuilder<EnvironmentData>& type);

  engine::MaterialAsset* GroundMaterial() const { return m_ground.Get(); }
  engine::MaterialAsset* BorderMaterial() const { return m_border.Get(); }
  engine::MaterialAsset* SeaMaterial() const { return m_sea.Get(); }
  engine::MaterialAsset* SkyMaterial() const { return m_sky.Get(); }
  const std::vector<engine::Ref<engine::SceneObject>>& Props() const { return m_props; }
  const std::vector<engine::Ref<engine::SceneObject>>& EnemyObstacles() const { return m_enemyObstacles; }

 private:
  engine::Ref<engine::MaterialAsset> m_ground;
  engine::Ref<engine::MaterialAsset> m_border;
  engine::Ref<engine::MaterialAsset> m_sea;
  engine::Ref<engine::MaterialAsset> m_sky;
  std::vector<engine::Ref<engine::SceneObject>> m_props;           // templates
  std::vector<engine::Ref<engine::SceneObject>> m_enemyObstacles;  // templates
};

}  // namespace Qel
