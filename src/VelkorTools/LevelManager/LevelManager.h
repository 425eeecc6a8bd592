#pragma once
// The level manager turns a request for level index i into a loaded, running level: it asks the active
// sequence which asset stands at i, makes a run-time copy of it and tells the copy to load itself, after
// unloading the active level when asked to. It never touches scenes itself.
#include <functional>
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
  void Request(sLoadingLevelInfos request, Levels::LevelData* asset, bool autoUnload);
  void AddLevel(const sLoadingLevelInfos& request, Levels::LevelData* asset);

  engine::Ref<Levels::LevelSequences::LevelSequence> m_levelSequence;
  std::vector<engine::Ref<Levels::LevelData>> m_loadedLevels;
  std::vector<sLoadingLevelInfos> m_loadingLevelsInfo;
  engine::Ref<Levels::LevelData> m_activeLevelData;
};

}  // namespace VelkorTools::LevelManager
