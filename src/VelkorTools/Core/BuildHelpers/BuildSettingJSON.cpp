/*
 * Describes the text record's four string fields, with platform and build type held as names, not
 * enum values, and each key spelled like its member.
 */
#include "VelkorTools/Core/BuildHelpers/BuildSettingJSON.h"

namespace VelkorTools::Core::BuildHelpers {

void BuildSettingJSON::Describe(engine::TypeBuilder<BuildSettingJSON>& type) {
  type.Name("VelkorTools.Core.BuildHelpers.BuildSettingJSON");
  type.Field("Platform", &BuildSettingJSON::Platform);
  type.Field("BuildType", &BuildSettingJSON::BuildType);
  type.Field("VersionNumber", &BuildSettingJSON::VersionNumber);
  type.Field("BuildNumber", &BuildSettingJSON::BuildNumber);
}

}  // namespace VelkorTools::Core::BuildHelpers
