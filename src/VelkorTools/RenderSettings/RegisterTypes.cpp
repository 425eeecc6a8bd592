/*
 * Registers the lighting preset classes, the base group ahead of the environment derived from it.
 */
#include "VelkorTools/RenderSettings/RegisterTypes.h"

#include "VelkorTools/RenderSettings/RenderSetting.h"
#include "VelkorTools/RenderSettings/RenderSettingData.h"
#include "engine/reflect/TypeRegistry.h"

namespace VelkorTools::RenderSettings {

void RegisterTypes() {
  engine::TypeRegistry& registry = engine::TypeRegistry::Global();
  // RenderSettingData::Apply looks this group up in the registry and applies nothing when it is
  // missing.
  registry.Register<RenderSettingData::RenderSettingDataGroup>();
  registry.Register<RenderSettingData::Environment>();
  registry.Register<RenderSettingData>();
  registry.Register<RenderSetting>();
}

}  // namespace VelkorTools::RenderSettings
