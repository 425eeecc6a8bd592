/*
 * Bakes the build list's scenes one after another, collecting the file names they produce, then
 * deletes the baked files outside that set. A failing scene ends the run before the deletion, so
 * older files stay in place. Names come from a fingerprint of the geometry and build settings,
 * which ties a file to its input and not to a scene's name.
 */
#include "app/NavMeshBaker.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "_Game/Scripts/Boot/GameBoot.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/BuildList.h"
#include "engine/data/FileSystem.h"
#include "engine/data/Path.h"
#include "engine/data/SceneLoader.h"
#include "engine/nav/NavMeshBakeFile.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavigationService.h"

namespace qel_app {

int NavMeshBaker::Run() {
  Qel::Boot::RegisterAllTypes();
  const engine::BuildList builds = engine::BuildList::Load();
  const std::string folder = engine::NavMeshBakeFile::Folder();
  // Must stop here: with no scenes the set of written names would stay empty, and RemoveOthers
  // would delete every baked file in the folder.
  if (builds.Count() == 0) {
    std::fprintf(stderr, "qel: the build list is empty; nothing to bake\n");
    return 1;
  }
  if (!engine::FileSystem::CreateFolders(folder)) {
    std::fprintf(stderr, "qel: can't create %s\n", folder.c_str());
    return 1;
  }
  // A set, because scenes with the same fingerprint share one file and need one entry.
  std::set<std::string> written;
  for (int index = 0; index < builds.Count(); ++index) {
    SceneBake bake;
    std::string error;
    if (!BakeScene(builds.PathAt(index), index, folder, bake, error)) {
      std::fprintf(stderr, "qel: %s: %s\n", builds.NameAt(index).c_str(), error.c_str());
      return 1;
    }
    // Adds no name, so a file baked when this scene still had sources is removed below unless
    // another scene produces it.
    if (!bake.hasSources) continue;
    const std::string fileName = engine::NavMeshBakeFile::FileName(bake.fingerprint);
    written.insert(fileName);
    std::printf("%s: %s/%s, %d polygons\n", builds.NameAt(index).c_str(), engine::NavMeshBakeFile::c_folder,
                fileName.c_str(), bake.polygons);
  }
  std::string error;
  if (!RemoveOthers(folder, written, error)) {
    std::fprintf(stderr, "qel: %s\n", error.c_str());
    return 1;
  }
  return 0;
}

bool NavMeshBaker::BakeScene(const std::string& scenePath, int buildIndex, const std::string& folder,
                             SceneBake& bake, std::string& error) {
  // A fresh engine per scene: nothing of another scene's sources can leak into this one's mesh.
  engine::Engine engine;
  {
    // A level alone misses what the first scene gives it (the camera manager, the touch settings) and
    // says so; that is expected here, and a load that fails still reports why through error.
    const engine::LogCapture quiet;
    if (!engine::SceneLoader::Get().LoadNow(scenePath, buildIndex, error)) return false;
  }
  // The load woke the scene, so its enabled sources have registered.
  engine::NavigationService& navigation = engine.GetService<engine::NavigationService>();
  const engine::NavMeshGeometry geometry = navigation.SourceGeometry();
  // Success with hasSources still false: a scene without sources is skipped, not reported as an
  // error.
  if (geometry.Empty()) return true;
  bake.hasSources = true;
  // The fingerprint and the mesh must come from the same geometry and settings, or the file would
  // be stored under a name that doesn't match its content.
  bake.fingerprint = engine::NavMeshBuilder::Fingerprint(geometry, navigation.BuildSettings());
  const std::unique_ptr<engine::NavMeshData> mesh = engine::NavMeshBuilder::Build(geometry, navigation.BuildSettings());
  if (!mesh) {
    error = "its navigation sources give no mesh";
    return false;
  }
  bake.polygons = mesh->PolygonCount();
  if (!engine::NavMeshBakeFile::Write(folder, bake.fingerprint, *mesh)) {
    error = "can't write " + engine::Path::Combine(folder, engine::NavMeshBakeFile::FileName(bake.fingerprint));
    return false;
  }
  return true;
}

bool NavMeshBaker::RemoveOthers(const std::string& folder, const std::set<std::string>& kept, std::string& error) {
  std::vector<std::filesystem::path> stale;
  std::error_code listError;
  // Paths are gathered first and deleted afterwards, so the folder doesn't change while it is
  // being iterated. If it can't be opened, the error code is set and the loop body never runs; the
  // check below tells that apart from an empty folder.
  for (const auto& entry : std::filesystem::directory_iterator(folder, listError)) {
    const bool baked = entry.path().extension() == engine::NavMeshBakeFile::c_extension;
    if (baked && kept.count(entry.path().filename().string()) == 0) stale.push_back(entry.path());
  }
  if (listError) {
    error = "can't list " + folder + ": " + listError.message();
    return false;
  }
  // Stops at the first file that can't be deleted; those already removed stay removed.
  for (const std::filesystem::path& path : stale) {
    if (!engine::FileSystem::Delete(path.string())) {
      error = "can't remove the stale " + path.string();
      return false;
    }
    std::printf("removed %s/%s\n", engine::NavMeshBakeFile::c_folder, path.filename().string().c_str());
  }
  return true;
}

}  // namespace qel_app
