#pragma once
// The level manager turns a request for level index i into a loaded, running level: it asks the active
// sequence which asset stands at i, makes a run-time copy of it and tells the copy to load itself, after
// unloading the active level when asked to. It never touches scenes itself.
#include <functional>
#include <string>
#include <vector>

#include "VelkorTools/Core/DesignPatterns/Singleton.h"
#include "VelkorTools/LevelManager/Levels/Level.h"
#include "VelkorTools/LevelManager/Levels/LevelData.h"
#include "VelkorTools/LevelManager/Levels/LevelSequences/LevelSequence.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"

namespace VelkorTools::LevelManager {

class LevelManager : public Core::DesignPatterns::Singleton<LevelManager> {
 public:
  static constexpr Core::DesignPatterns::SingletonAttribute c_singletonAttribute{
      Core::DesignPatterns::SingletonAttribute::VosselMode::Disable,
      Core::DesignPatterns::SingletonAttribute::MultipleInstanceMode::Ignore,
      Core::DesignPatterns::SingletonAttribute::AutoCreateMode::Disable,
      Core::DesignPatterns::SingletonAttribute::DestroyMode::Halden};

  // One load request, in arrival order.
  struct sLoadingLevelInfos {
    int _index = -1;  // −1 for a request made with an asset
    Levels::LevelCallback _onStartLoad;
    Levels::LoadProgressCallback _onProgressLoad;
    Levels::LevelCallback _onFinishLoad;
  };

  static void Describe(engine::TypeBuilder<LevelManager>& type);

  void LoadLevel(int index, Levels::LevelCallback onStartLoad, Levels::LoadProgressCallback onProgressLoad,
                 Levels::LevelCallback onFinishLoad, bool autoUnload);
  void LoadLevel(Levels::LevelData* levelData, Levels::LevelCallback onStartLoad,
                 Levels::LoadProgressCallback onProgressLoad, Levels::LevelCallback onFinishLoad, bool autoUnload);
  // Unloads the oldest loaded copy of the level the sequence puts at that index.
  void Unload(int index, Levels::LevelCallback onFinishUnload);

  // A copy whose level could not come up (a broken or missing scene, no level root) reports here. When it
  // was this manager's latest request, the manager logs one error naming the level and loads the next
  // index in its place, with the same callbacks; after c_maxLevelsSkipped levels in a row it gives up.
  void OnLevelLoadFailed(const Levels::LevelData* copy, const std::string& reason);
  // True once the manager stopped trying: every level it tried in a row failed to load.
  bool HasGivenUp() const { return m_gaveUp; }

  // The sequence index of the level that came up last: the index asked for, or the one loaded in place of
  // a broken level. −1 before any level came up, and for a level loaded by asset.
  int ActiveLevelIndex() const { return m_activeLevelIndex; }

  Levels::Level* ActiveLevel() const;
  Levels::LevelData* ActiveLevelData() const { return m_activeLevelData.Get(); }
  void SetActiveLevelData(Levels::LevelData* data) { m_activeLevelData = data; }
  template <class T>
  T* GetActiveLevel() const {
    return dynamic_cast<T*>(ActiveLevel());
  }
  template <class T>
  T* GetActiveLevelData() const {
    return dynamic_cast<T*>(ActiveLevelData());
  }

  Levels::LevelSequences::LevelSequence* GetLevelSequence() const { return m_levelSequence.Get(); }
  void SetLevelSequence(Levels::LevelSequences::LevelSequence* sequence) { m_levelSequence = sequence; }
  const std::vector<engine::Ref<Levels::LevelData>>& GetAllLoadedLevelData() const { return m_loadedLevels; }
  // None (with an error) for an index outside the copies.
  Levels::LevelData* GetLoadedLevelDataAt(int index) const;
  // The number of load requests received, not the number of copies.
  int LoadedLevelDataCount() const { return static_cast<int>(m_loadingLevelsInfo.size()); }

 protected:
  void Awake() override { Singleton::Awake(); }
  void OnDestroy() override { Singleton::OnDestroy(); }

 private:
  static constexpr int c_maxLevelsSkipped = 8;

  void Request(sLoadingLevelInfos request, Levels::LevelData* asset, bool autoUnload);
  void AddLevel(const sLoadingLevelInfos& request, Levels::LevelData* asset);
  // Copies the asset (the sequence's at the request's index when none is given) and starts its load.
  void LoadCopy(const sLoadingLevelInfos& request, Levels::LevelData* asset);
  // The level of the latest request can't come up: the next index, or a clear stop.
  void SkipBrokenLevel(const std::string& what);

  engine::Ref<Levels::LevelSequences::LevelSequence> m_levelSequence;
  std::vector<engine::Ref<Levels::LevelData>> m_loadedLevels;
  std::vector<sLoadingLevelInfos> m_loadingLevelsInfo;
  engine::Ref<Levels::LevelData> m_activeLevelData;
  sLoadingLevelInfos m_latestRequest;            // the request whose level is coming up
  engine::Ref<Levels::LevelData> m_latestCopy;  // its copy, once made
  int m_levelsSkipped = 0;                       // broken levels skipped since the last one that came up
  int m_activeLevelIndex = -1;
  bool m_gaveUp = false;
};

}  // namespace VelkorTools::LevelManager
