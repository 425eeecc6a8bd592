#pragma once
// The board test scene (fixtures/Board/BoardScene.json): a touch handler, a camera looking straight down
// from 10 m, a 3-row × 4-column grid of 1 m cells at the origin with its exit line 0.5 m beyond the far
// edge, and a container for the pieces; a three-level chain (fixtures/Board/Chain.json). Fingers come
// from a scripted source; haptics are read from the services journal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Fendrel/GridDragController.h"
#include "Fendrel/MergeElement3D.h"
#include "Fendrel/MergeElementType.h"
#include "Fendrel/RegisterTypes.h"
#include "VelkorTools/TouchInput/RegisterTypes.h"
#include "VelkorTools/TouchInput/TouchInputHandler.h"
#include "VelkorTools/VibrationManager/RegisterTypes.h"
#include "VelkorTools/VibrationManager/VibrationManager.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/data/FileSystem.h"
#include "engine/data/ObjectCloner.h"
#include "engine/data/Resources.h"
#include "engine/data/SceneLoader.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/reflect/CoreTypes.h"
#include "engine/services/SdkServices.h"

namespace board_test {

using Fendrel::GridDragController;
using Fendrel::MergeElement;
using Fendrel::MergeElement3D;
using Fendrel::MergeElementType;

inline void RegisterBoardTypes() {
  engine::RegisterCoreTypes();
  engine::RegisterPhysicsTypes();
  engine::RegisterCameraTypes();
  VelkorTools::TouchInput::RegisterTypes();
  VelkorTools::VibrationManager::RegisterTypes();
  Fendrel::RegisterTypes();
}

class BoardFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    VelkorTools::TouchInput::TouchInputHandler::ResetStaticStateForTests();
    VelkorTools::VibrationManager::VibrationManager::ResetStaticStateForTests();
    RegisterBoardTypes();
    engine::FileSystem::SetContentFolder(std::string(QEL_SOURCE_DIR) + "/tests/src/Fendrel/fixtures");
    engine::Screen::SetSize(1080, 1920);
    script = &engine.GetService<engine::InputSystem>().UseScriptedSource();
    std::string error;
    ASSERT_NE(engine::SceneLoader::Get().LoadNow("Board/BoardScene", -1, error), nullptr) << error;
    grid = engine::FindFirstObjectOfType<GridDragController>();
    ASSERT_NE(grid, nullptr);
    camera = engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    chain = engine::Resources::Load<MergeElementType>("Board/Chain");
    ASSERT_NE(chain, nullptr);
    container = engine::SceneObject::Find("Pieces");
    ASSERT_NE(container, nullptr);
    grid->Init();
    engine.Step();  // starts: the drag target exists
  }

  void TearDown() override {
    engine::FileSystem::SetContentFolder("");
    VelkorTools::TouchInput::TouchInputHandler::ResetStaticStateForTests();
    VelkorTools::VibrationManager::VibrationManager::ResetStaticStateForTests();
  }

  static engine::Vector2 Cell(int x, int y) { return engine::Vector2(static_cast<float>(x), static_cast<float>(y)); }

  // Where a world point shows on the screen.
  engine::Vector2 ScreenOf(const engine::Vector3& world) const {
    const engine::Vector3 screen = camera->WorldToScreenPoint(world);
    return engine::Vector2(screen.x, screen.y);
  }
  engine::Vector2 ScreenOfCell(int x, int y) const { return ScreenOf(grid->GetCellPosition(Cell(x, y))); }

  // A piece of the chain put straight into a cell (spawning picks cells at random).
  MergeElement3D* PutAt(int level, int x, int y, MergeElementType* type = nullptr) {
    MergeElementType* pieceChain = type ? type : chain;
    auto* piece = dynamic_cast<MergeElement3D*>(
        engine::Instantiate(*pieceChain->MergeElementStavel(), &container->GetTransform()));
    piece->Init(level, pieceChain);
    grid->AddOnGrid(piece, Cell(x, y));
    return piece;
  }

  // Finger 0 presses at `from`, moves to `to` over `frames` frames, holds one frame there, lifts.
  void Drag(const engine::Vector2& from, const engine::Vector2& to, int frames = 10) {
    script->Press(0, from);
    script->Move(0, to, frames);
    script->Hold(1);
    script->Release(0);
    Play();
  }

  // Steps until the script has played out, and one frame more.
  void Play() {
    while (!script->IsIdle()) engine.Step();
    engine.Step();
  }

  std::vector<int> Haptics() {
    std::vector<int> presets;
    for (const engine::JournalEntry& entry : engine.GetService<engine::SdkServices>().Journal().EntriesOf("haptics")) {
      presets.push_back(entry.args["preset"].get<int>());
    }
    return presets;
  }

  engine::LogCapture logs;  // quiet, and readable by the tests
  engine::Engine engine;
  engine::ScriptedInputSource* script = nullptr;
  GridDragController* grid = nullptr;
  engine::Camera* camera = nullptr;
  MergeElementType* chain = nullptr;
  engine::SceneObject* container = nullptr;
};

}  // namespace board_test
