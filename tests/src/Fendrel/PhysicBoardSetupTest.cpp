// The physics-board demo scene: its set-up puts the listed pieces on the board with their repulsion
// fields, and hands the board every piece a merge makes, so merges go on up the chain.
#include "BoardFixture.h"
#include "Fendrel/PhysicDragController.h"
#include "Fendrel/RejectField.h"
#include "engine/render/RenderTypes.h"

namespace {

using Fendrel::MergeElement;
using Fendrel::MergeElement3D;
using Fendrel::PhysicDragController;

// Loads the real demo scene and plays it through scripted touches, so scene data, set-up and drag
// handling are tested together. SetUp loads the scene, finds its board and lets the pieces settle;
// tests then count pieces by level with OnBoard and merge them with DragOnto, which plays a whole
// drag and reports the product. Counts carry over between the merges of one test, as each product
// becomes a piece for the next drag.
class PhysicBoardSetupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Static state outlives a single test, so it is cleared before the scene loads and again in
    // TearDown.
    VelkorTools::TouchInput::TouchInputHandler::ResetStaticStateForTests();
    VelkorTools::VibrationManager::VibrationManager::ResetStaticStateForTests();
    board_test::RegisterBoardTypes();
    engine::RegisterRenderTypes();
    engine::FileSystem::SetContentFolder(std::string(QEL_SOURCE_DIR) + "/content");
    engine::Screen::SetSize(1080, 1920);
    script = &engine.GetService<engine::InputSystem>().UseScriptedSource();
    std::string error;
    ASSERT_NE(engine::SceneLoader::Get().LoadNow("Scenes/Demos/PhysicsBoard", -1, error), nullptr) << error;
    board = engine::FindFirstObjectOfType<PhysicDragController>();
    ASSERT_NE(board, nullptr);
    engine.RunFrames(60);  // set up, and the pieces settle on the ground
  }

  void TearDown() override {
    engine::FileSystem::SetContentFolder("");
    VelkorTools::TouchInput::TouchInputHandler::ResetStaticStateForTests();
    VelkorTools::VibrationManager::VibrationManager::ResetStaticStateForTests();
  }

  std::vector<MergeElement3D*> OnBoard(int level) const {
    std::vector<MergeElement3D*> found;
    for (const engine::Ref<MergeElement>& ref : board->MergeElements()) {
      auto* piece = dynamic_cast<MergeElement3D*>(ref.Get());
      // The board list keeps entries for merged pieces, so empty references and pieces that are
      // gone are passed over.
      if (piece && !piece->IsGone() && piece->Level == level) found.push_back(piece);
    }
    return found;
  }

  engine::Vector2 ScreenOf(const engine::Vector3& world) const {
    const engine::Vector3 screen = engine::Camera::Main()->WorldToScreenPoint(world);
    return engine::Vector2(screen.x, screen.y);
  }

  // Drags the piece onto the other one and lets go; returns what the merge made, or none.
  MergeElement* DragOnto(MergeElement3D& dragged, MergeElement3D& target) {
    MergeElement* created = nullptr;
    dragged.AddOnMergeListerner([&created](MergeElement*, MergeElement*, MergeElement* n) { created = n; });
    // These calls only queue the gesture; it is played by the stepping loop below.
    script->Press(0, ScreenOf(dragged.Position() + engine::Vector3(0, 0.45f, 0)));
    script->Move(0, ScreenOf(target.Position()), 20);
    script->Hold(5);
    script->Release(0);
    while (!script->IsIdle()) engine.Step();
    // Extra frames after the release leave time for the merge and for the product to settle.
    engine.RunFrames(30);
    return created;
  }

  // Declared ahead of the engine, so it is constructed first and destroyed last.
  engine::LogCapture logs;
  engine::Engine engine;
  engine::ScriptedInputSource* script = nullptr;
  PhysicDragController* board = nullptr;
};

TEST_F(PhysicBoardSetupTest, ThePiecesStartOnTheBoardWithTheirRepulsionFields) {
  EXPECT_EQ(board->MergeElements().size(), 7u);
  EXPECT_EQ(OnBoard(1).size(), 4u);
  EXPECT_EQ(OnBoard(2).size(), 2u);
  EXPECT_EQ(OnBoard(3).size(), 1u);
  for (const engine::Ref<MergeElement>& piece : board->MergeElements()) {
    EXPECT_NE(piece.Get()->GetComponentInChildren<RejectField>(), nullptr) << piece.Get()->Name();
  }
  // The capture has been running since before the scene load, so a warning from loading or set-up
  // fails this too.
  EXPECT_EQ(logs.Count(engine::LogType::Warning) + logs.Count(engine::LogType::Error), 0);
}

TEST_F(PhysicBoardSetupTest, EveryMergedPieceJoinsTheBoardSoMergesGoOnUpTheChain) {
  std::vector<MergeElement3D*> ones = OnBoard(1);
  MergeElement* two = DragOnto(*ones[0], *ones[1]);
  ASSERT_NE(two, nullptr);
  EXPECT_EQ(two->Level, 2);
  // 7 + 1: the product is added while the two merged pieces keep their entries.
  EXPECT_EQ(board->MergeElements().size(), 8u);
  // The 2 from the scene plus the new one.
  EXPECT_EQ(OnBoard(2).size(), 3u);

  // The product is itself among the level-2 pieces now, so a different one has to be chosen as the
  // target.
  MergeElement3D* otherTwo = OnBoard(2).front() == two ? OnBoard(2)[1] : OnBoard(2).front();
  MergeElement* three = DragOnto(*dynamic_cast<MergeElement3D*>(two), *otherTwo);
  ASSERT_NE(three, nullptr);
  EXPECT_EQ(three->Level, 3);
  // The scene's single level-3 piece plus this product.
  EXPECT_EQ(OnBoard(3).size(), 2u);
  EXPECT_EQ(board->Selected(), nullptr);  // the board takes drags again
}

}  // namespace
