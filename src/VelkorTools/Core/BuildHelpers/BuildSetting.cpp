/*
 * Describes the build settings for reflection and checks the two enum values after each read,
 * logging unknown ones without changing them.
 */
#include "VelkorTools/Core/BuildHelpers/BuildSetting.h"

#include "engine/core/Log.h"

namespace VelkorTools::Core::BuildHelpers {

void BuildSetting::Describe(engine::TypeBuilder<BuildSetting>& type) {
  type.Name("VelkorTools.Core.BuildHelpers.BuildSetting").AfterRead(&BuildSetting::WarnAboutUnknownValues);
  type.Field("platform", &BuildSetting::platform).Private().Serialized();
  type.Field("buildType", &BuildSetting::buildType).Private().Serialized();
  // Registered without Serialized, unlike the two fields above.
  type.Field("versionNumber", &BuildSetting::versionNumber).Private();
  type.Field("buildNumber", &BuildSetting::buildNumber).Private();
}

// The enums have a fixed int32_t base, so they can hold any number read. The upper bounds are the
// last enumerators: platform 2 warns and stays 2, and an enumerator added after Android or Launch
// must replace the bound here.
void BuildSetting::WarnAboutUnknownValues() {
  const int32_t platformValue = static_cast<int32_t>(platform);
  const int32_t buildTypeValue = static_cast<int32_t>(buildType);
  if (platformValue < 0 || platformValue > static_cast<int32_t>(Platforms::Android)) {
    engine::Log::Warning("BuildSetting: platform " + std::to_string(platformValue) + " is no known platform", this);
  }
  if (buildTypeValue < 0 || buildTypeValue > static_cast<int32_t>(BuildTypes::Launch)) {
    engine::Log::Warning("BuildSetting: build type " + std::to_string(buildTypeValue) + " is no known build type",
                         this);
  }
}

}  // namespace VelkorTools::Core::BuildHelpers
