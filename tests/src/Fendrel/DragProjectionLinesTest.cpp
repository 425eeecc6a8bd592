// The finger's projection onto the ground draws itself as three debug lines.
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

}  // namespace
}  // namespace board_test
