// The touch demo screen: a panel per finger filled while it is held and gone at its release, a tap marker
// for a tenth of a second, one log line per swipe, and a press replacing the panel a canceled touch left.
#include "../TouchFixture.h"

#include "VelkorTools/TouchInput/Examples/InputExample.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/RegisterUiTypes.h"
#include "engine/ui/Text.h"

namespace touch_test {
namespace {

class InputExampleTest : public TouchFixture {
 protected:
  InputExampleTest() {
    engine::RegisterUiTypes();
    settings->MaxSimultaneousTouch = 2;
    MakeHandler();
    // The templates live in the scene, inactive, as loaded templates would be kept apart.
    engine::SceneObject* panelTemplate = engine::SceneObject::Create("InfoPanel");
    for (const char* name : {"Id", "OverUI", "Distance", "Held"}) {
      engine::SceneObject* line = engine::SceneObject::Create(name);
      line->GetTransform().SetParent(&panelTemplate->GetTransform(), false);
      line->AddComponent<engine::Text>();
    }
    engine::SceneObject* marker = engine::SceneObject::Create("TapMarker");
    container = &engine::SceneObject::Create("Panels")->GetTransform();
    example = engine::SceneObject::Create("InputExample")->AddComponent<InputExample>();
    example->inputPanel_stavel = &panelTemplate->GetTransform();
    example->container = container;
    example->tapdislay = marker;
    engine.Step();
  }

  std::vector<std::string> PanelTexts(int fingerId) const {
    std::vector<std::string> texts;
    const engine::Transform* panel = example->PanelOf(fingerId);
    if (!panel) return texts;
    for (int i = 0; i < panel->ChildCount(); ++i) {
      texts.push_back(panel->GetChild(i)->GetSceneObject().GetComponent<engine::Text>()->GetText());
    }
    return texts;
  }
  int MarkersShown() const { return example->GetTransform().ChildCount(); }

  engine::Transform* container = nullptr;
  InputExample* example = nullptr;
};

TEST_F(InputExampleTest, APanelFollowsEachHeldFingerAndGoesAtItsRelease) {
  script->Press(0, engine::Vector2(100, 100));
  script->Move(0, engine::Vector2(103, 104), 30);
  const int release = script->Cursor();
  script->SetCursor(10);
  script->Press(1, engine::Vector2(600, 600));
  script->SetCursor(release);
  script->Release(0);
  engine.RunFrames(2);
  EXPECT_EQ(PanelTexts(0), (std::vector<std::string>{"0", "False", "0.17", "0.02"}));
  engine.RunFrames(12);
  EXPECT_EQ(container->ChildCount(), 2);
  EXPECT_EQ(PanelTexts(1)[0], "1");
  engine.RunFrames(17);  // the last move
  EXPECT_EQ(PanelTexts(0), (std::vector<std::string>{"0", "False", "5.00", "0.50"}));
  Play();
  EXPECT_EQ(example->PanelOf(0), nullptr);
  EXPECT_NE(example->PanelOf(1), nullptr);  // still held
  EXPECT_EQ(container->ChildCount(), 1);
}

TEST_F(InputExampleTest, ATapShowsTheMarkerForATenthOfASecondAndASwipeLogsOneLine) {
  engine::LogCapture capture;
  script->Tap(0, engine::Vector2(300, 300));
  engine.RunFrames(2);  // the tap is raised at the release
  EXPECT_EQ(MarkersShown(), 1);
  engine.RunFrames(4);
  EXPECT_EQ(MarkersShown(), 1);
  engine.RunFrames(3);  // past 0.1 s after the tap
  EXPECT_EQ(MarkersShown(), 0);

  script->Drag(0, engine::Vector2(100, 500), engine::Vector2(900, 500), 3);
  Play();
  EXPECT_TRUE(capture.Contains(engine::LogType::Log, "Swipe Detected! Direction : RIGHT, Angle : 90, Length : 800"));
  int swipeLines = 0;
  for (const engine::LogEntry& entry : capture.Entries()) swipeLines += entry.message.rfind("Swipe Detected!", 0) == 0;
  EXPECT_EQ(swipeLines, 1);
}

TEST_F(InputExampleTest, APressReplacesThePanelThatACanceledTouchLeft) {
  script->Press(0, engine::Vector2(100, 100));
  script->Cancel(0);
  script->Press(0, engine::Vector2(400, 400));
  Play();
  EXPECT_EQ(container->ChildCount(), 1);
  ASSERT_NE(example->PanelOf(0), nullptr);
}

}  // namespace
}  // namespace touch_test
