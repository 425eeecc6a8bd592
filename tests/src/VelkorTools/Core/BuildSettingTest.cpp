// The build settings asset: read from "BuildHelpersSetting" before the first scene; only the platform and
// the build type come from the file, a missing file leaves no instance, silently.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "VelkorTools/Core/BuildHelpers/BuildSetting.h"
#include "VelkorTools/Core/BuildHelpers/RegisterTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/FileSystem.h"

namespace {

using VelkorTools::Core::BuildHelpers::BuildSetting;
using VelkorTools::Core::DesignPatterns::SingletonQuillonBase;

// Writes one settings file per table row, runs the load that precedes the first scene, and
// compares the instance and the number of logged warnings and errors. Each row starts from an
// emptied content folder, reset static state and a new engine, so rows don't depend on their
// order. Rows that expect no instance stop after the log counts, so their platform and build type
// are never compared.
struct SettingsCase {
  std::string name;
  std::optional<std::string> file;  // none: no file at all
  bool loaded;
  Platforms platform;
  BuildTypes buildType;
  int warnings, errors;
};

TEST(BuildSettingTest, ReadsPlatformAndBuildTypeOnlyAndAMissingFileLeavesNoInstance) {
  // The prefix stops right after the "fields" key: each row adds the fields object and the brace
  // that closes the asset, which is why the empty one is "{}}".
  const std::string asset = R"({"kind":"asset","type":"VelkorTools.Core.BuildHelpers.BuildSetting","fields":)";
  const std::vector<SettingsCase> cases = {
      {"android UA", asset + R"({"platform":1,"buildType":1}})", true, Platforms::Android, BuildTypes::UA, 0, 0},
      // The version texts are not read from the file: they keep their defaults.
      {"version texts ignored", asset + R"({"buildType":3,"versionNumber":"2.5.0","buildNumber":"77"}})", true,
       Platforms::iOs, BuildTypes::Launch, 0, 0},
      {"empty fields", asset + "{}}", true, Platforms::iOs, BuildTypes::Development, 0, 0},
      {"unknown build type", asset + R"({"buildType":9}})", true, Platforms::iOs, static_cast<BuildTypes>(9), 1, 0},
      {"missing", std::nullopt, false, Platforms::iOs, BuildTypes::Development, 0, 0},
      {"malformed", asset + R"({"buildType":"UA"}})", false, Platforms::iOs, BuildTypes::Development, 0, 1},
  };
  VelkorTools::Core::BuildHelpers::RegisterTypes();
  const std::filesystem::path content = std::filesystem::path(engine::FileSystem::DataFolder()) / "build-content";
  for (const SettingsCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(content);
    std::filesystem::create_directories(content);
    if (c.file) std::ofstream(content / "BuildHelpersSetting.json") << *c.file;
    engine::FileSystem::SetContentFolder(content.string());
    // The instance is static and would outlive the previous row's engine; left in place, it could
    // make the "missing" row find settings where it expects null.
    BuildSetting::ResetStaticStateForTests();
    {
      engine::Engine engine;
      engine::LogCapture log;
      SingletonQuillonBase::OnBeforeSceneLoad({SingletonQuillonBase::Entry::Of<BuildSetting>()});
      const BuildSetting* settings = BuildSetting::Instance();
      ASSERT_EQ(settings != nullptr, c.loaded);
      EXPECT_EQ(log.Count(engine::LogType::Warning), c.warnings);
      EXPECT_EQ(log.Count(engine::LogType::Error), c.errors);
      // Leaving the row here still destroys the log capture and the engine before the next row
      // replaces the files.
      if (!settings) continue;
      EXPECT_EQ(settings->Platform(), c.platform);
      // A number outside the enum is kept as it is: 9 in the file comes back as 9 with one
      // warning, while text in its place is an error and leaves no instance.
      EXPECT_EQ(settings->BuildType(), c.buildType);
      EXPECT_EQ(settings->VersionNumber(), "0.0.0");
      EXPECT_EQ(settings->BuildNumber(), "0");
    }
  }
  engine::FileSystem::SetContentFolder("");
  BuildSetting::ResetStaticStateForTests();
}

}  // namespace
