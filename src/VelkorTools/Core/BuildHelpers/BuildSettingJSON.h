#pragma once
// The build settings as text, for exchange with build tooling. Nothing at run time uses it.
#include <string>

#include "engine/reflect/TypeBuilder.h"

namespace VelkorTools::Core::BuildHelpers {

class BuildSettingJSON {
 public:
  static void Describe(engine::TypeBuilder<BuildSettingJSON>& type);

  std::string Platform = "iOs";
  std::string BuildType = "Development";
  std::string VersionNumber = "0.0.0";
  std::string BuildNumber = "0";
};

}  // namespace VelkorTools::Core::BuildHelpers
