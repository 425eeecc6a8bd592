// The frame-time display (its text, smoothing and label), the fitter and the gizmo routines.
#include <gtest/gtest.h>

#include <imgui.h>

#include <string>

#include "_Game/Scripts/DebugOverlays/FPSDisplay.h"
#include "_Game/Scripts/DebugOverlays/Fitter.h"
#include "_Game/Scripts/DebugOverlays/GizmoX.h"
#include "engine/core/DebugLines.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/gui/ImmediateGui.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace {

using engine::Vector2;
using engine::Vector3;

// Checks each debugging aid by what it leaves behind: a text, the vertices of the drawn GUI, a
// panel's size or the list of debug lines. The frame-time text depends on the seconds alone and
// needs no engine. The display and the fitter do their work during an engine step, so their tests
// step before they measure. The gizmo routines add lines as they are called, and a step empties
// the list, so those tests step first and measure right after the call.
TEST(FPSDisplayTest, TheTextShowsMillisecondsToATenthAndWholeFramesASecond) {
  struct Case {
    float seconds;
    const char* text;
  };
  const Case cases[] = {
      {1.0f / 60.0f, "16.7 ms (60 fps)"},
      {0.1f, "100.0 ms (10 fps)"},
      {0.0333f, "33.3 ms (30 fps)"},
      {0.0f, "0.0 ms (0 fps)"},  // before the first frame: no division by zero
  };
  for (const Case& c : cases) EXPECT_EQ(FPSDisplay::FrameTimeText(c.seconds), c.text) << c.seconds;
}

// Each frame closes a tenth of the gap to the real frame time, so after n frames 0.9^n of it is
// left. One frame gives 0.1 / 60 s; after 201 the rest is far too small to show in the text.
TEST(FPSDisplayTest, ItSmoothsTowardTheFrameTimeAndDrawsItsLabelTopLeftAtTwoPercentOfTheHeight) {
  engine::EngineSettings settings;
  settings.screenWidth = 400;
  settings.screenHeight = 850;  // 2 % is 17 pixels
  engine::Engine engine(settings);
  engine::ImmediateGui& gui = engine.GetService<engine::ImmediateGui>();
  FPSDisplay* display = engine::SceneObject::Create("FPS")->AddComponent<FPSDisplay>();
  engine.Step();
  EXPECT_NEAR(display->deltaTime, 0.1f / 60.0f, 1e-6f);  // a tenth of the way from 0
  engine.RunFrames(200);
  EXPECT_EQ(FPSDisplay::FrameTimeText(display->deltaTime), "16.7 ms (60 fps)");

  const ImDrawData* data = gui.DrawData();
  ASSERT_TRUE(data);
  // The bounds start far outside the screen so that the first vertex replaces them. They span
  // everything drawn in the frame, which works because the label is the only GUI here.
  float left = 1e9f, top = 1e9f, bottom = -1e9f;
  for (int l = 0; l < data->CmdListsCount; ++l) {
    for (const ImDrawVert& v : data->CmdLists[l]->VtxBuffer) {
      left = std::min(left, v.pos.x);
      top = std::min(top, v.pos.y);
      bottom = std::max(bottom, v.pos.y);
    }
  }
  EXPECT_NEAR(left, 10.0f, 2.0f);
  EXPECT_GE(top, 10.0f);
  EXPECT_LE(bottom, 10.0f + 17.0f + 1.0f);
  // The limits above would also accept a label squashed to nothing; this one requires text of a
  // readable height.
  EXPECT_GT(bottom - top, 8.0f);
}

// The active children add up to 40 + 60 = 100, and the width of 300 is left alone. With no active
// child the height drops to 0 instead of keeping its last value.
TEST(FitterTest, TheRectIsAsTallAsItsActiveChildrenWithRects) {
  engine::Engine engine;
  engine::Canvas* canvas = engine::SceneObject::Create("Canvas")->AddComponent<engine::Canvas>();
  engine::RectTransform* panel = engine::SceneObject::Create("Panel")->AddComponent<engine::RectTransform>();
  panel->SetParent(&canvas->GetTransform(), false);
  panel->SetSizeDelta(Vector2(300, 10));
  Fitter* fitter = panel->GetSceneObject().AddComponent<Fitter>();
  fitter->self = panel;
  auto child = [&](const char* name, float height) {
    engine::RectTransform* rect = engine::SceneObject::Create(name)->AddComponent<engine::RectTransform>();
    rect->SetParent(panel, false);
    rect->SetSizeDelta(Vector2(50, height));
    return rect;
  };
  child("A", 40);
  child("B", 60);
  child("Hidden", 100)->GetSceneObject().SetActive(false);
  engine::SceneObject::Create("Plain")->GetTransform().SetParent(panel, false);  // no rect: not counted
  engine.Step();
  EXPECT_EQ(panel->Size(), Vector2(300, 100));
  for (int i = 0; i < panel->ChildCount(); ++i) panel->GetChild(i)->GetSceneObject().SetActive(false);
  engine.Step();
  EXPECT_EQ(panel->Size(), Vector2(300, 0));
}

// A point lies at the center plus the radius along the two axes, so the circle starts at 1 + 2 = 3
// on x and must end there again. That end is compared with a tolerance because a full turn's sine
// and cosine are rounded, while neighboring lines share the very same point and must match
// exactly.
TEST(GizmoXTest, CirclesAndArcsAreJoinedPointsOnTheirAxes) {
  engine::Engine engine;
  struct Case {
    const char* name;
    int segments;
    size_t lines;
  };
  // A circle has at least four segments; an arc draws exactly its steps.
  for (const Case& c : {Case{"three asked", 3, 4}, Case{"eight", 8, 8}}) {
    engine.Step();
    Qel::GizmoX::DrawCircle(Vector3(1, 0, 0), Vector3::Right(), Vector3::Forward(), 2.0f, engine::Color::Red(), c.segments);
    const std::vector<engine::DebugLine>& lines = engine::DebugLines::Find()->Lines();
    ASSERT_EQ(lines.size(), c.lines) << c.name;
    EXPECT_EQ(lines.front().start, Vector3(3, 0, 0));
    EXPECT_NEAR(Vector3::Distance(lines.back().end, Vector3(3, 0, 0)), 0.0f, 1e-5f);
    for (size_t i = 1; i < lines.size(); ++i) EXPECT_EQ(lines[i].start, lines[i - 1].end);
    for (const engine::DebugLine& line : lines) EXPECT_NEAR(Vector3::Distance(line.end, Vector3(1, 0, 0)), 2.0f, 1e-5f);
  }
  engine.Step();
  // The arc turns from the first axis toward the second: three steps of 30 degrees lead from (1,
  // 0, 0) to (0, 1, 0).
  Qel::GizmoX::DrawArc(Vector3::Zero(), Vector3::Right(), Vector3::Up(), 1.0f, 0.0f, 90.0f, engine::Color::Blue(), 3);
  const std::vector<engine::DebugLine>& arc = engine::DebugLines::Find()->Lines();
  ASSERT_EQ(arc.size(), 3u);
  EXPECT_EQ(arc.front().start, Vector3(1, 0, 0));
  EXPECT_NEAR(arc.back().end.x, 0.0f, 1e-5f);
  EXPECT_NEAR(arc.back().end.y, 1.0f, 1e-5f);
  engine.Step();
  // Zero steps draw nothing; the circle's minimum doesn't apply to arcs.
  Qel::GizmoX::DrawArc(Vector3::Zero(), Vector3::Right(), Vector3::Up(), 1.0f, 0.0f, 90.0f, engine::Color::Blue(), 0);
  EXPECT_TRUE(engine::DebugLines::Find()->Lines().empty());
}

}  // namespace
