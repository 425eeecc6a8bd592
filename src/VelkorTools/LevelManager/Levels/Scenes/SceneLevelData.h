#pragma once
// A level kept in a scene of its own: loading it loads that scene additively beside the first scene, makes
// it the active scene, finds its level root and hands it to the level-created hook. The routines run on a
// hidden runner object, because a data asset cannot host routines.
#include "VelkorTools/Core/DesignPatterns/Singleton.h"
#include "VelkorTools/LevelManager/Levels/LevelData.h"
#include "VelkorTools/LevelManager/SceneReference.h"
#include <memory>
#include <string>

#include "engine/core/Routine.h"

namespace VelkorTools::LevelManager::Levels::Scenes {

class SceneLevel;

class SceneLevelData : public LevelData {
 public:
  // The hidden runner that hosts the load and unload routines.
  class Runnel : public Core::DesignPatterns::Singleton<Runnel> {
   public:
    static constexpr Core::DesignPatterns::SingletonAttribute c_singletonAttribute{
        Core::DesignPatterns::SingletonAttribute::VosselMode::Disable,
        Core::DesignPatterns::SingletonAttribute::MultipleInstanceMode::Replace,
        Core::DesignPatterns::SingletonAttribute::AutoCreateMode::Enable,
        Core::DesignPatterns::SingletonAttribute::DestroyMode::Halden};
    static void Describe(engine::TypeBuilder<Runnel>& type);
    // Runs the routine on the runner, creating the runner on first use.
    static engine::RoutineHandle Start(engine::Routine routine);

   protected:
    void Start() override;
  };

  static void Describe(engine::TypeBuilder<SceneLevelData>& type);

  void Load(LoadProgressCallback onProgressLoad, LevelCallback onFinishLoad) override;
  void Unload(LevelCallback onFinishUnload) override;
  // Called once per load, after the level root is known and the manager's active level is set.
  virtual void OnLevelCreated(Level* level) { (void)level; }

  const SceneReference& GetSceneReference() const { return m_sceneReference; }
  SceneReference& GetSceneReference() { return m_sceneReference; }

 protected:
  void Awake() override {}
  // For the level-created hook: the level came up but can't be played. Its scene goes again, the finish
  // callback never runs and the level manager is told, which loads the next level in its place.
  void AbandonLoad(const std::string& reason);

 private:
  engine::Routine CheckLoadProgression(std::shared_ptr<engine::SceneOperation> operation, LoadProgressCallback onProgress,
                                       LevelCallback onFinish);
  engine::Routine CheckUnloadProgression(std::shared_ptr<engine::SceneOperation> operation, LevelCallback onFinish);
  // "(build index 1, Scenes/Levels/L01)": the scene named in load errors.
  std::string SceneText() const;
  // A load that came to nothing goes to the level manager, which decides what comes next.
  void ReportLoadFailure(const std::string& reason);

  SceneReference m_sceneReference;
  std::shared_ptr<engine::SceneOperation> m_asyncOperation;  // the latest load or unload
  bool m_loadAbandoned = false;                              // set by AbandonLoad during the hook
};

}  // namespace VelkorTools::LevelManager::Levels::Scenes
