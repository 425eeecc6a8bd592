// The drag controller's debug drawing: the finger's projection onto the ground as three lines, a box as
// its edges.
#include "BoardFixture.h"
#include "engine/core/DebugLines.h"

namespace board_test {
namespace {

TEST_F(BoardFixture, EachProjectionDrawsTheDropTheGroundLegAndTheWayBack) {
  for (const bool orthographic : {false, true}) {
    SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
    camera->SetOrthographic(orthographic);
    camera->GetTransform().SetPosition(engine::Vector3(0, 8, -6));
    camera->GetTransform().SetEulerAngles(engine::Vector3(60, 0, 0));
    grid->SetCamera(camera);
    script->Tap(0, ScreenOf({0.5f, 0, 1}));
    Play();
    engine.Step();  // the lines of earlier frames are gone
    const engine::Vector3 result = grid->GetDragPosition(nullptr) - grid->m_dragOffset;
    const engine::DebugLines* lines = engine::DebugLines::Find();
    ASSERT_NE(lines, nullptr);
    ASSERT_EQ(lines->Lines().size(), 3u);
    const engine::DebugLine& drop = lines->Lines()[0];
    const engine::DebugLine& leg = lines->Lines()[1];
    const engine::DebugLine& back = lines->Lines()[2];
    EXPECT_EQ(drop.color, engine::Color::Green());
    EXPECT_EQ(leg.color, engine::Color::Yellow());
    EXPECT_EQ(back.color, engine::Color::Blue());
    EXPECT_GT(drop.start.y, 0.0f);  // the start lies on the camera's near plane
    EXPECT_EQ(drop.end, engine::Vector3(drop.start.x, 0.0f, drop.start.z));
    EXPECT_EQ(leg.start, drop.end);
    EXPECT_TRUE(engine::Vector3::Distance(leg.end, result) < 1e-5f);
    EXPECT_EQ(back.start, leg.end);
    EXPECT_EQ(back.end, drop.start);
  }
}

TEST_F(BoardFixture, ABoxIsDrawnAsItsTwelveEdges) {
  engine.Step();
  Fendrel::DragController::DrawBounds(engine::Bounds(engine::Vector3(1, 2, 3), engine::Vector3(2, 4, 6)), engine::Color::Red());
  const std::vector<engine::DebugLine>& lines = engine::DebugLines::Find()->Lines();
  ASSERT_EQ(lines.size(), 12u);
  float total = 0.0f;
  for (const engine::DebugLine& line : lines) {
    // Each edge runs along one axis, between corners of the box from (0, 0, 0) to (2, 4, 6).
    const engine::Vector3 d = line.end - line.start;
    EXPECT_EQ((d.x != 0) + (d.y != 0) + (d.z != 0), 1);
    for (const engine::Vector3& p : {line.start, line.end}) {
      EXPECT_TRUE((p.x == 0 || p.x == 2) && (p.y == 0 || p.y == 4) && (p.z == 0 || p.z == 6));
    }
    total += d.Magnitude();
  }
  EXPECT_EQ(total, 4 * (2 + 4 + 6.0f));
}

}  // namespace
}  // namespace board_test
