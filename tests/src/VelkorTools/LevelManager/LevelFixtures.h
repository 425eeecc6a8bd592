/*
 * Provides a level that counts its load and unload requests and keeps their finish callbacks
 * instead of running them, with helpers to create such levels and to turn a list of levels into
 * ids. A test runs a kept callback itself, which lets it look at the state between a request and
 * its completion.
 */
#pragma once
// Small level assets for the level manager's tests.
#include <string>
#include <vector>

#include "VelkorTools/LevelManager/Levels/LevelData.h"
#include "engine/reflect/DataAsset.h"

namespace LevelTests {

// A level that records its loads and unloads and finishes them when told to.
class FakeLevel : public VelkorTools::LevelManager::Levels::LevelData {
 public:
  static void Describe(engine::TypeBuilder<FakeLevel>& type) {
    type.Name("LevelTests.FakeLevel").Base<VelkorTools::LevelManager::Levels::LevelData>();
  }
  void Load(VelkorTools::LevelManager::Levels::LoadProgressCallback, VelkorTools::LevelManager::Levels::LevelCallback onFinish) override {
    ++loads;
    // Only the latest callback is kept, so a second Load before the first is finished replaces it.
    pendingLoad = std::move(onFinish);
  }
  void Unload(VelkorTools::LevelManager::Levels::LevelCallback onFinish) override {
    ++unloads;
    pendingUnload = std::move(onFinish);
  }
  int loads = 0;
  int unloads = 0;
  VelkorTools::LevelManager::Levels::LevelCallback pendingLoad;
  VelkorTools::LevelManager::Levels::LevelCallback pendingUnload;
};

inline FakeLevel* MakeLevel(const std::string& id) {
  FakeLevel* level = engine::DataAsset::Create<FakeLevel>();
  level->SetId(id);
  level->SetName(id);
  return level;
}

inline std::vector<std::string> Ids(const std::vector<VelkorTools::LevelManager::Levels::LevelData*>& levels) {
  std::vector<std::string> out;
  // A null entry becomes "none", so missing levels can be compared like the others.
  for (auto* l : levels) out.push_back(l ? l->Id() : "none");
  return out;
}

}  // namespace LevelTests
