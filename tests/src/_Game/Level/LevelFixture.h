#pragma once
// The level test scenes: a first scene (fixtures/Level/FirstScene.json) with the touch handler and the
// rendering camera with its brain and the camera manager; the level scene (LevelScene.json) with a
// walkable ground from z = -10 to 40 and the level: a
// 3 × 4 board of 1 m cells at the origin (exit line 0.5 m past the far edge at z = 1.5) with three starting
// pieces, the three managed cameras (the play camera looks straight down from 10 m above the board once it
// follows chunk 1), and the chunks: Chunk0 (empty, at z 0), Chunk1 (two enemies of levels 1 and 2, z 10),
// Chunk2 (one enemy, z 14) and the castle (one occupant, z 20, destination z 24). Chains of three looks;
// players 3·2^(L−1) life, enemies 4·2^(L−1). Fingers come from a scripted source.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Fendrel/GridDragController.h"
#include "Fendrel/MergeElement3D.h"
#include "Fendrel/RegisterTypes.h"
#include "VelkorTools/CameraManager/CameraManager.h"
#include "VelkorTools/CameraManager/RegisterTypes.h"
#include "VelkorTools/LevelManager/ABTestSequences.h"
#include "VelkorTools/LevelManager/LevelManager.h"
#include "VelkorTools/LevelManager/RegisterTypes.h"
#include "VelkorTools/Core/DesignPatterns/EventBus.h"
#include "VelkorTools/Menus/MenuManager.h"
#include "VelkorTools/OrvoManager/Analytics.h"
#include "VelkorTools/TouchInput/RegisterTypes.h"
#include "VelkorTools/TouchInput/TouchInputHandler.h"
#include "VelkorTools/VibrationManager/RegisterTypes.h"
#include "VelkorTools/VibrationManager/VibrationManager.h"
#include "_Game/Scripts/Characters/Character.h"
#include "_Game/Scripts/Characters/RegisterCharacterTypes.h"
#include "_Game/Scripts/Chunks/Chunk.h"
#include "_Game/Scripts/Chunks/RegisterChunkTypes.h"
#include "_Game/Scripts/GameManager.h"
#include "_Game/Scripts/Level.h"
#include "_Game/Scripts/LevelData.h"
#include "_Game/Scripts/StandardSaveData.h"
#include "_Game/Scripts/Tutorial/HandTutoController.h"
#include "_Game/Scripts/Tutorial/RegisterTutorialTypes.h"
#include "_Game/Scripts/Warriors/RegisterWarriorTypes.h"
#include "engine/anim/AnimTypes.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/data/FileSystem.h"
#include "engine/data/SceneLoader.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/nav/NavTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/reflect/CoreTypes.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/services/SdkServices.h"
#include "engine/tween/TweenTypes.h"
#include "engine/ui/RegisterUiTypes.h"

namespace level_test {

using Fendrel::GridDragController;
using Fendrel::MergeElement;
using Fendrel::MergeElement3D;
using Qel::Character;
using Qel::Chunk;
using Qel::Level;

inline void RegisterLevelTestTypes() {
  engine::RegisterCoreTypes();
  engine::RegisterPhysicsTypes();
  engine::RegisterCameraTypes();
  engine::RegisterAnimTypes();
  engine::RegisterNavTypes();
  engine::RegisterTweenTypes();
  engine::RegisterUiTypes();
  VelkorTools::TouchInput::RegisterTypes();
  VelkorTools::VibrationManager::RegisterTypes();
  VelkorTools::CameraManager::RegisterTypes();
  VelkorTools::LevelManager::RegisterTypes();
  Fendrel::RegisterTypes();
  Qel::RegisterCharacterTypes();
  Qel::RegisterTutorialTypes();
  Qel::RegisterWarriorTypes();
  Qel::RegisterChunkTypes();
  engine::TypeRegistry& registry = engine::TypeRegistry::Global();
  registry.Register<Qel::StandardSaveData>();
  registry.Register<Qel::GameManager>();
  registry.Register<Level>();
  registry.Register<Qel::LevelData>();
}

// Process-wide state that every test starts without.
inline void ResetLevelTestState() {
  VelkorTools::TouchInput::TouchInputHandler::ResetStaticStateForTests();
  VelkorTools::VibrationManager::VibrationManager::ResetStaticStateForTests();
  VelkorTools::CameraManager::CameraManager::ResetStaticStateForTests();
  HandTutoController::ResetStaticStateForTests();
  VelkorTools::Menus::MenuManager::ResetStaticStateForTests();
  Qel::GameManager::ResetStaticStateForTests();
  VelkorTools::LevelManager::LevelManager::ResetStaticStateForTests();
  VelkorTools::LevelManager::ABTestSequences::ResetStaticStateForTests();
  VelkorTools::Core::DesignPatterns::EventBus::ResetForTests();
  VelkorTools::OrvoManager::Analytics::ResetForTests();
  Level::ResetStaticStateForTests();
}

class LevelFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetLevelTestState();
    RegisterLevelTestTypes();
    engine::FileSystem::SetContentFolder(std::string(QEL_SOURCE_DIR) + "/tests/src/_Game/Level/fixtures");
    engine::Screen::SetSize(1080, 1920);
    script = &engine.GetService<engine::InputSystem>().UseScriptedSource();
    std::string error;
    ASSERT_NE(engine::SceneLoader::Get().LoadNow("Level/FirstScene", -1, error), nullptr) << error;
    LoadLevelScene();
  }

  // The level's own scene, beside the first one (as the level manager loads it).
  void LoadLevelScene() {
    std::string error;
    levelScene = engine::SceneLoader::Get().LoadNow("Level/LevelScene", -1, error);
    ASSERT_NE(levelScene, nullptr) << error;
    level = engine::FindFirstObjectOfType<Level>();
    ASSERT_NE(level, nullptr);
    board = level->GridDragController();
    ASSERT_NE(board, nullptr);
  }

  void TearDown() override {
    engine::FileSystem::SetContentFolder("");
    ResetLevelTestState();
  }

  // A game manager in the loaded scenes, before the first frame: the level then waits to be set up, and
  // the test calls Init itself once the save is ready (see InitWithGameManager).
  Qel::GameManager* AddGameManager() {
    engine::SceneObject* object = engine::SceneObject::Create("GameManager");
    return object->AddComponent<Qel::GameManager>();
  }

  // Runs the first frame (the game manager opens its save), sets the lowest unit level and opens the
  // level's run record as a level load does, then sets the level up.
  void InitWithGameManager(int lowestUnitLevel) {
    engine.Step();
    ASSERT_FALSE(level->IsInitialized());
    ASSERT_NE(Qel::GameManager::Save(), nullptr);
    Qel::GameManager::Save()->CreateDefault();  // earlier tests of the process may have saved
    Qel::GameManager::Save()->UpdateLowerMergeLevel(lowestUnitLevel);
    Qel::GameManager::Save()->NewLevel("L01");
    level->Init();
  }

  // A level manager whose active level carries this id, as after a load.
  void SetActiveLevelId(const std::string& id) {
    auto* manager = engine::SceneObject::Create("LevelManager")->AddComponent<VelkorTools::LevelManager::LevelManager>();
    auto* data = engine::DataAsset::Create<Qel::LevelData>();
    data->SetId(id);
    manager->SetActiveLevelData(data);
  }

  // Steps until play has started: intro delay (1 s) and the blend to the play camera (0.5 s).
  void StartPlay() {
    RunSeconds(1.6f);
    ASSERT_TRUE(board->GetSceneObject().ActiveInHierarchy()) << "the board shows when play starts";
  }

  void RunSeconds(float seconds) { engine.RunFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }

  // Where a world point shows on the screen.
  engine::Vector2 ScreenOf(const engine::Vector3& world) const {
    const engine::Vector3 screen = engine::Camera::Main()->WorldToScreenPoint(world);
    return engine::Vector2(screen.x, screen.y);
  }

  std::vector<MergeElement3D*> Pieces() const {
    std::vector<MergeElement3D*> pieces;
    for (const engine::Ref<MergeElement>& piece : board->MergeElements()) {
      if (auto* piece3D = dynamic_cast<MergeElement3D*>(piece.Get()); piece3D && !piece3D->IsPendingDestroy()) {
        pieces.push_back(piece3D);
      }
    }
    return pieces;
  }

  // Finger 0 presses at `from`, moves to `to` over `frames` frames, holds one frame there, lifts; then
  // the frames of the board's merge lock pass.
  void Drag(const engine::Vector2& from, const engine::Vector2& to, int frames = 10) {
    script->Press(0, from);
    script->Move(0, to, frames);
    script->Hold(1);
    script->Release(0);
    while (!script->IsIdle()) engine.Step();
    engine.RunFrames(8);
  }

  // Drags a piece beyond the exit line, into the battlefield at the given depth.
  void Release(MergeElement3D* piece, float z = 3.0f) {
    const engine::Vector3 from = piece->GetTransform().Position();
    Drag(ScreenOf(from), ScreenOf(engine::Vector3(from.x, 0, z)));
  }

  // Player units alive in the scenes, on the board or in battle.
  static int PlayerUnits() {
    int count = 0;
    for (const Character* character : engine::FindObjectsOfType<Character>()) {
      count += !character->IsEnemy() && !character->IsPendingDestroy() ? 1 : 0;
    }
    return count;
  }

  // Kills a character outright, as a hit of unlimited damage would.
  static void Kill(Character* character, Character* by) {
    while (character->GetLife() && character->GetLife()->CurrentLife() > 0) character->GetDamageBy(by);
  }

  Chunk* ChunkNamed(const std::string& name) const {
    for (const engine::Ref<Chunk>& chunk : level->Chunks()) {
      if (chunk && chunk->Name() == name) return chunk.Get();
    }
    return nullptr;
  }

  // Log lines whose text is exactly this.
  int LogLines(const std::string& text) const {
    int count = 0;
    for (const engine::LogEntry& entry : logs.Entries()) count += entry.message == text ? 1 : 0;
    return count;
  }

  std::vector<std::string> DesignEvents() {
    std::vector<std::string> names;
    for (const engine::JournalEntry& entry : engine.GetService<engine::SdkServices>().Journal().EntriesOf("analytics")) {
      if (entry.call == "DesignEvent") names.push_back(entry.args["eventName"].get<std::string>());
    }
    return names;
  }

  engine::LogCapture logs;  // quiet, and readable by the tests
  engine::Engine engine;
  engine::ScriptedInputSource* script = nullptr;
  engine::Scene* levelScene = nullptr;
  Level* level = nullptr;
  GridDragController* board = nullptr;
};

}  // namespace level_test
