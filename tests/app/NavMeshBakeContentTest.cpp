// The baked navigation meshes in content/NavMeshes/ are current: every scene of the build list with
// navigation sources has the bake of exactly the mesh that loading it alone builds now, and nothing else
// lies there. A change to a level's ground, the build settings or the builder without a new bake fails
// here rather than costing every level load a build.
#include <gtest/gtest.h>

#include "support/GameProcessReset.h"

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "_Game/Scripts/Boot/GameBoot.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/BuildList.h"
#include "engine/data/FileSystem.h"
#include "engine/data/SceneLoader.h"
#include "engine/nav/NavMeshBakeFile.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavigationService.h"

namespace {

constexpr const char* c_fix = "; run `qel --bake-navmeshes` and commit content/NavMeshes/";

class NavMeshBakeContentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::FileSystem::SetContentFolder(std::string(QEL_SOURCE_DIR) + "/content");
    Qel::Boot::RegisterAllTypes();
  }
  void TearDown() override {
    engine::FileSystem::SetContentFolder("");
    qel_test_support::ResetGameProcessState();
  }
};

TEST_F(NavMeshBakeContentTest, EverySceneWithNavigationSourcesHasACurrentBake) {
  const engine::BuildList builds = engine::BuildList::Load();
  ASSERT_GT(builds.Count(), 0);
  std::set<std::string> used;
  for (int index = 0; index < builds.Count(); ++index) {
    const std::string scene = builds.NameAt(index);
    qel_test_support::ResetGameProcessState();
    engine::Engine engine;
    std::string error;
    {
      const engine::LogCapture quiet;  // a level alone misses the first scene, and says so
      ASSERT_TRUE(engine::SceneLoader::Get().LoadNow(builds.PathAt(index), index, error)) << scene << ": " << error;
    }
    engine::NavigationService& nav = engine.GetService<engine::NavigationService>();
    const engine::NavMeshGeometry geometry = nav.SourceGeometry();
    if (geometry.Empty()) continue;
    const uint64_t fingerprint = nav.SourceFingerprint();
    used.insert(engine::NavMeshBakeFile::FileName(fingerprint));
    const std::unique_ptr<engine::NavMeshData> baked = engine::NavMeshBakeFile::Load(fingerprint);
    if (!baked) {
      ADD_FAILURE() << scene << " has no usable baked mesh " << engine::NavMeshBakeFile::PathFor(fingerprint) << c_fix;
      continue;
    }
    const std::unique_ptr<engine::NavMeshData> built = engine::NavMeshBuilder::Build(geometry, nav.BuildSettings());
    ASSERT_TRUE(built) << scene;
    EXPECT_TRUE(baked->Bytes() == built->Bytes())
        << scene << ": the bake differs from what the builder makes of the same input now (when the builder "
        << "changed, bump its format version)" << c_fix;
  }
  for (const auto& entry : std::filesystem::directory_iterator(engine::NavMeshBakeFile::Folder())) {
    const std::string name = entry.path().filename().string();
    if (entry.path().extension() != engine::NavMeshBakeFile::c_extension) continue;
    EXPECT_TRUE(used.count(name) > 0) << "no scene uses the baked mesh " << name << c_fix;
  }
}

}  // namespace
