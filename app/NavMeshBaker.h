#pragma once
// qel --bake-navmeshes: bakes the navigation mesh of every scene in the build list into the content
// folder's NavMeshes/, so that loading a level loads its mesh instead of building it with Recast.
// Each scene is loaded alone in an engine of its own, as the game would load it; its mesh is built from
// its navigation sources with the navigation service's settings and written under the fingerprint of
// that input. Scenes without sources are skipped; baked files that no scene produced are removed.
#include <cstdint>
#include <set>
#include <string>

namespace qel_app {

class NavMeshBaker {
 public:
  // Bakes every scene, printing one line for each baked one. The process exit code: 0, or 1 with the
  // reason on stderr when a scene can't be loaded or built or a file can't be written or removed.
  static int Run();

 private:
  struct SceneBake {
    bool hasSources = false;
    uint64_t fingerprint = 0;
    int polygons = 0;
  };

  // Loads the scene alone and writes its baked mesh into folder; false, with the reason, on failure.
  static bool BakeScene(const std::string& scenePath, int buildIndex, const std::string& folder, SceneBake& bake,
                        std::string& error);
  // Deletes the folder's baked files whose names are not in kept.
  static bool RemoveOthers(const std::string& folder, const std::set<std::string>& kept, std::string& error);
};

}  // namespace qel_app
