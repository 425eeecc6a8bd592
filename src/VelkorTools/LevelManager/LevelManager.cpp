/*
 * Takes a load request through Request, AddLevel and LoadCopy: the start callback runs, the asset
 * is found and duplicated, and the duplicate loads itself. A finished load resets the skip counter
 * and records the index. A failed load or a missing asset goes to SkipBrokenLevel, which calls
 * LoadCopy directly, so the start callback does not run again for the replacement. m_latestRequest
 * and m_latestCopy tell whether a reported failure belongs to the load now under way.
 */
#include "VelkorTools/LevelManager/LevelManager.h"

#include "VelkorTools/LevelManager/Levels/Level.h"
#include "VelkorTools/LevelManager/Levels/LevelSequences/LevelSequence.h"
#include "engine/core/Log.h"
#include "engine/data/ObjectCloner.h"

namespace VelkorTools::LevelManager {

using Levels::LevelData;

void LevelManager::Describe(engine::TypeBuilder<LevelManager>& type) {
  type.Name("VelkorTools.LevelManager.LevelManager");
  type.Field("m_levelSequence", &LevelManager::m_levelSequence).Private().Serialized();
}

void LevelManager::LoadLevel(int index, Levels::LevelCallback onStartLoad, Levels::LoadProgressCallback onProgressLoad,
                             Levels::LevelCallback onFinishLoad, bool autoUnload) {
  Request(sLoadingLevelInfos{index, std::move(onStartLoad), std::move(onProgressLoad), std::move(onFinishLoad)},
          nullptr, autoUnload);
}

void LevelManager::LoadLevel(LevelData* levelData, Levels::LevelCallback onStartLoad,
                             Levels::LoadProgressCallback onProgressLoad, Levels::LevelCallback onFinishLoad,
                             bool autoUnload) {
  Request(sLoadingLevelInfos{-1, std::move(onStartLoad), std::move(onProgressLoad), std::move(onFinishLoad)},
          levelData, autoUnload);
}

void LevelManager::Request(sLoadingLevelInfos request, LevelData* asset, bool autoUnload) {
  m_loadingLevelsInfo.push_back(request);
  LevelData* active = m_activeLevelData.Get();
  if (active && autoUnload) {
    // The new level's start callback runs only once the old one has finished unloading.
    engine::Ref<LevelManager> self(this);
    engine::Ref<LevelData> assetRef(asset);
    // Tells apart two kinds of null once the unload is done: an asset that has gone meanwhile,
    // which drops the request, and a request by index, whose asset LoadCopy looks up.
    const bool hadAsset = asset != nullptr;
    active->Unload([self, request, assetRef, hadAsset] {
      if (!self) return;
      if (hadAsset && !assetRef) return;
      self->AddLevel(request, assetRef.Get());
    });
    return;
  }
  AddLevel(request, asset);
}

void LevelManager::AddLevel(const sLoadingLevelInfos& request, LevelData* asset) {
  if (request._onStartLoad) request._onStartLoad();
  LoadCopy(request, asset);
}

void LevelManager::LoadCopy(const sLoadingLevelInfos& request, LevelData* asset) {
  m_latestRequest = request;
  // Cleared before the early returns, so a late failure of the previous copy no longer matches and
  // cannot trigger a skip for this request.
  m_latestCopy = nullptr;
  Levels::LevelSequences::LevelSequence* sequence = m_levelSequence.Get();
  if (!sequence) return;
  if (!asset) asset = sequence->GetLevel(request._index);
  if (!asset) {
    // A negative index is the caller's mistake, not broken content: nothing to skip to.
    if (request._index >= 0) SkipBrokenLevel("the sequence has no level asset at index " + std::to_string(request._index));
    return;
  }
  LevelData* copy = dynamic_cast<LevelData*>(engine::ObjectCloner::Duplicate(*asset));
  if (!copy) return;
  // Set before Load starts, so a failure reported from inside Load already matches in
  // OnLevelLoadFailed.
  m_latestCopy = copy;
  engine::Ref<LevelManager> self(this);
  // The finish callback may run after the manager is gone: the Ref guards the manager's own state,
  // and the caller's callback still runs.
  copy->Load(request._onProgressLoad, [self, index = request._index, onFinish = request._onFinishLoad] {
    if (self) {
      self->m_levelsSkipped = 0;
      self->m_activeLevelIndex = index;
    }
    if (onFinish) onFinish();
  });
  m_loadedLevels.emplace_back(copy);
}

void LevelManager::OnLevelLoadFailed(const LevelData* copy, const std::string& reason) {
  const std::string what = "the level " + (copy ? copy->Id() : std::string("?")) + " did not load: " + reason;
  // Skipping for an older copy would replace the level now coming up, so its failure is only
  // logged.
  if (!copy || copy != m_latestCopy.Get()) {
    engine::Log::Error("LevelManager: " + what, this);
    return;
  }
  SkipBrokenLevel(what);
}

void LevelManager::SkipBrokenLevel(const std::string& what) {
  // Dropped first, so a second report from the same copy is logged without skipping another level.
  m_latestCopy = nullptr;
  // The counter rises before the comparison: with a limit of 8, eight skips in a row go through
  // and the ninth failure stops. A request by asset has index -1 and no next index, so it stops at
  // once without raising the counter.
  if (m_latestRequest._index < 0 || ++m_levelsSkipped > c_maxLevelsSkipped) {
    m_gaveUp = true;
    engine::Log::Error("LevelManager: " + what + "; " + std::to_string(m_levelsSkipped) +
                           " levels in a row could not be loaded, giving up",
                       this);
    return;
  }
  // Works on a local copy, because LoadCopy overwrites m_latestRequest while reading the request
  // passed to it.
  sLoadingLevelInfos next = m_latestRequest;
  next._index += 1;
  engine::Log::Error("LevelManager: " + what + "; loading level index " + std::to_string(next._index) + " in its place",
                     this);
  LoadCopy(next, nullptr);
}

void LevelManager::Unload(int index, Levels::LevelCallback onFinishUnload) {
  Levels::LevelSequences::LevelSequence* sequence = m_levelSequence.Get();
  LevelData* asset = sequence ? sequence->GetLevel(index) : nullptr;
  if (asset) {
    for (const engine::Ref<LevelData>& copy : m_loadedLevels) {
      // A copy is a different object from its asset, so the two are matched by id and not by
      // pointer. Entries whose copy is gone are skipped.
      if (copy && copy->Id() == asset->Id()) {
        copy->Unload(std::move(onFinishUnload));
        return;
      }
    }
  }
  // Nothing to unload: say so, and still let the caller go on.
  engine::Log::Warning("LevelManager: no loaded level to unload at index " + std::to_string(index), this);
  if (onFinishUnload) onFinishUnload();
}

// The index is a position in the list of copies, not a level index. Null also comes back, without
// an error, when the copy at that position is gone.
LevelData* LevelManager::GetLoadedLevelDataAt(int index) const {
  if (index < 0 || index >= static_cast<int>(m_loadedLevels.size())) {
    engine::Log::Error("LevelManager: no loaded level at " + std::to_string(index) + " (there are " +
                           std::to_string(m_loadedLevels.size()) + ")",
                       this);
    return nullptr;
  }
  return m_loadedLevels[static_cast<size_t>(index)].Get();
}

// Null both when no level is active and when the active one has no level root.
Levels::Level* LevelManager::ActiveLevel() const {
  LevelData* active = m_activeLevelData.Get();
  return active ? active->GetLevel() : nullptr;
}

}  // namespace VelkorTools::LevelManager
