/*
 * Describes the asset's four materials and two template lists to the type system as private,
 * serialized fields.
 */
#include "_Game/Scripts/EnvironmentData.h"

#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/MaterialAsset.h"

namespace Qel {

// The strings are the names the type system knows; renaming a C++ member alone leaves them as they
// are.
void EnvironmentData::Describe(engine::TypeBuilder<EnvironmentData>& type) {
  type.Name("Qel.EnvironmentData");
  type.Field("m_ground", &EnvironmentData::m_ground).Private().Serialized();
  type.Field("m_border", &EnvironmentData::m_border).Private().Serialized();
  type.Field("m_sea", &EnvironmentData::m_sea).Private().Serialized();
  type.Field("m_sky", &EnvironmentData::m_sky).Private().Serialized();
  type.Field("m_props", &EnvironmentData::m_props).Private().Serialized();
  type.Field("m_enemyObstacles", &EnvironmentData::m_enemyObstacles).Private().Serialized();
}

}  // namespace Qel
