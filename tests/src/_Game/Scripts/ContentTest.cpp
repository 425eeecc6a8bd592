// The game's content: the first scene holds every manager the game needs, wired together, and every
// candidate level sequence hands out a level for the first indexes.
#include "support/GameProcessReset.h"
#include <gtest/gtest.h>

#include "VelkorTools/LevelManager/ABTestSequences.h"
#include "VelkorTools/LevelManager/LevelManager.h"
#include "VelkorTools/LevelManager/Levels/LevelSequences/LevelSequence.h"
#include "VelkorTools/Menus/MenuManager.h"
#include "VelkorTools/VibrationManager/VibrationManager.h"
#include "_Game/Scripts/Boot/GameBoot.h"
#include "_Game/Scripts/GameManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "engine/data/FileSystem.h"
#include "engine/data/ObjectCloner.h"
#include "engine/data/Resources.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/EventSystem.h"

namespace {

using VelkorTools::LevelManager::ABTestSequences;
using VelkorTools::LevelManager::LevelManager;

// Loads the real content with the manager singletons starting from nothing. Their static state
// outlives a test, so SetUp clears it first, then registers the types, sets the content folder and
// runs the startup hooks; the tests load the first scene themselves. Clearing on the way in, not
// on the way out, also covers state left by other fixtures in the same process.
class ContentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LevelManager::ResetStaticStateForTests();
    ABTestSequences::ResetStaticStateForTests();
    Qel::GameManager::ResetStaticStateForTests();
    VelkorTools::Menus::MenuManager::ResetStaticStateForTests();
    qel_test_support::ResetGameProcessState();
    Qel::Boot::RegisterAllTypes();
    engine::FileSystem::SetContentFolder(std::string(QEL_SOURCE_DIR) + "/content");
    engine.RunStartupHooks(Qel::Boot::StartupHooks());  // the build settings and the SDK, as the app has them
  }
  void TearDown() override { engine::FileSystem::SetContentFolder(""); }
  engine::Engine engine;
};

TEST_F(ContentTest, TheFirstSceneHoldsTheManagersWiredTogether) {
  // Opened after SetUp has run the startup hooks, so the count below is about the scene load
  // alone.
  engine::LogCapture capture;
  ASSERT_TRUE(Qel::Boot::LoadFirstScene());
  EXPECT_EQ(capture.Count(engine::LogType::Error), 0);

  LevelManager* levels = LevelManager::Instance();
  ASSERT_NE(levels, nullptr);
  ABTestSequences* chooser = ABTestSequences::Instance();
  ASSERT_NE(chooser, nullptr);
  // Candidate 0 is read on the next line, so the size has to be settled with an ASSERT, not an
  // EXPECT.
  ASSERT_GE(chooser->Candidates().size(), 2u);
  // Compares pointers: the level manager must hold the first candidate itself, not another
  // sequence with equal content.
  EXPECT_EQ(levels->GetLevelSequence(), chooser->Candidates()[0].Get());
  for (const auto& candidate : chooser->Candidates()) {
    ASSERT_TRUE(candidate);
    // Indexes 0 to 7 are asked of every candidate, not just of the one in use, because the chooser
    // may hand any of them to the level manager. The index is printed on failure to show where a
    // sequence runs out.
    for (int index = 0; index < 8; ++index) EXPECT_NE(candidate->GetLevel(index), nullptr) << index;
  }

  Qel::GameManager* game = engine::FindFirstObjectOfType<Qel::GameManager>();
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(&game->GetSceneObject(), &levels->GetSceneObject());  // beside the level manager

  VelkorTools::Menus::MenuManager* menus = VelkorTools::Menus::MenuManager::Instance();
  ASSERT_NE(menus, nullptr);
  const VelkorTools::Menus::MenuList& list = menus->MenuList();
  EXPECT_NE(list.InGameMenu(), nullptr);
  EXPECT_NE(list.WinMenu(), nullptr);
  EXPECT_NE(list.TransitionMenu(), nullptr);
  EXPECT_NE(list.FillBoxMenu(), nullptr);
  EXPECT_NE(engine::FindFirstObjectOfType<VelkorTools::VibrationManager::VibrationManager>(), nullptr);
  EXPECT_NE(engine::FindFirstObjectOfType<engine::EventSystem>(), nullptr);
}

}  // namespace

namespace {

// The tutorial overlay's caption, in its template and in the first scene's copy, holds each caption the
// level shows on as many lines as it takes, so none loses its last words.
TEST_F(ContentTest, TheTutorialCaptionHoldsEachCaptionOfTheLevelWhole) {
  const engine::SceneObject* overlay = engine::Resources::Load<engine::SceneObject>("Tutorial/HandTuto");
  ASSERT_NE(overlay, nullptr);
  // The loaded template is const and SetText writes to the caption, so the check works on a copy
  // and leaves the template as it was.
  engine::SceneObject* clone = engine::ObjectCloner::Instantiate(*overlay);
  ASSERT_TRUE(Qel::Boot::LoadFirstScene());
  const engine::SceneObject* firstScenes = engine::SceneObject::Find("HandTuto");
  ASSERT_NE(firstScenes, nullptr);
  // The cast gives both entries the same pointer type, which a braced list in a range loop needs:
  // the copy is mutable, the scene's object const.
  for (const engine::SceneObject* root : {static_cast<const engine::SceneObject*>(clone), firstScenes}) {
    const engine::Transform* captionObject = root->GetTransform().Find("Caption");
    ASSERT_NE(captionObject, nullptr) << root->Name();
    engine::Text* caption = captionObject->GetSceneObject().GetComponent<engine::Text>();
    // An unchecked cast: the caption object has to be laid out by a RectTransform, whose size is
    // the box the text must fit.
    const engine::Vector2 box = static_cast<const engine::RectTransform&>(*captionObject).SizeDelta();
    // The size checks matter because of this mode: text that does not fit the height is cut, not
    // drawn past the edge.
    ASSERT_EQ(caption->VerticalOverflow(), engine::VerticalWrapMode::Truncate);
    for (const char* text : {"Drop to the same item to merge", "Drop item to create unit"}) {
      caption->SetText(text);
      // Measured at the box's own width, so the height includes the line breaks that width forces.
      // Both sides are then compared, for each caption in each of the two copies.
      const engine::Vector2 needed = caption->Measure(box.x);
      EXPECT_LE(needed.x, box.x) << root->Name() << ": " << text;
      EXPECT_LE(needed.y, box.y) << root->Name() << ": " << text;
    }
  }
}

}  // namespace
