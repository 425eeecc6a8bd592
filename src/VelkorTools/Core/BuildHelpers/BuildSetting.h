#pragma once
// The build's settings asset, loaded before the first scene from "BuildHelpersSetting": for which platform
// and which kind of build the application was made. Only the platform and the build type come from the
// file; the version and build-number texts always hold their defaults at run time.
#include <string>

#include "VelkorTools/Core/BuildHelpers/BuildTypes.h"
#include "VelkorTools/Core/BuildHelpers/Platforms.h"
#include "VelkorTools/Core/DesignPatterns/SingletonQuillon.h"
#include "engine/reflect/TypeBuilder.h"

namespace VelkorTools::Core::BuildHelpers {

class BuildSetting : public DesignPatterns::SingletonQuillon<BuildSetting> {
 public:
  static constexpr const char* c_quillonFilename = "BuildHelpersSetting";
  // Prefix of the build-type scripting symbols; build tooling's, nothing at run time reads it.
  static constexpr const char* SymbolPrefix = "VELKORBUILD_";

  static void Describe(engine::TypeBuilder<BuildSetting>& type);

  Platforms Platform() const { return platform; }
  BuildTypes BuildType() const { return buildType; }
  const std::string& VersionNumber() const { return versionNumber; }
  const std::string& BuildNumber() const { return buildNumber; }

 private:
  // A value no build type or platform has is kept (its readers decide), but said once.
  void WarnAboutUnknownValues();

  Platforms platform = Platforms::iOs;
  BuildTypes buildType = BuildTypes::Development;
  std::string versionNumber = "0.0.0";  // not serialized
  std::string buildNumber = "0";        // not serialized
};

}  // namespace VelkorTools::Core::BuildHelpers
