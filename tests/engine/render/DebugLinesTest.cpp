// The engine's debug lines: kept and aged headless, drawn over the world with or without the depth test.
#include <gtest/gtest.h>

#include "engine/core/DebugLines.h"
#include "engine/core/Engine.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderFixture.h"

namespace engine::test {
namespace {

size_t LineCount() {
  const DebugLines* lines = DebugLines::Find();
  return lines ? lines->Lines().size() : 0;
}

TEST(DebugLinesTest, ALineLastsItsFrameOrItsDurationInUnscaledTimeHeadless) {
  Engine headless;  // no window: the list is still kept and aged
  headless.Step();
  DebugLines::DrawLine(Vector3(0, 0, 0), Vector3(1, 0, 0), Color::Green());
  DebugLines::DrawLine(Vector3(0, 0, 0), Vector3(0, 1, 0), Color::Red(), 0.5f);
  DebugLines::DrawLine(Vector3(0, 0, 0), Vector3(0, 0, 1), Color::Blue(), -3.0f);  // as a one-frame line
  ASSERT_EQ(LineCount(), 3u);
  EXPECT_EQ(DebugLines::Find()->Lines()[1].end, Vector3(0, 1, 0));
  headless.Step();
  ASSERT_EQ(LineCount(), 1u);
  EXPECT_EQ(DebugLines::Find()->Lines()[0].color, Color::Red());
  headless.RunFrames(28);  // 0.5 s is 30 frames at 60 frames a second: still there a frame before its end
  EXPECT_EQ(LineCount(), 1u);
  headless.RunFrames(3);
  EXPECT_EQ(LineCount(), 0u);
}

class DebugLinesRenderTest : public RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    DebugLines::SetShownInGameView(true);
  }
  void TearDown() override {
    DebugLines::SetShownInGameView(false);
    RenderFixture::TearDown();
  }
};

TEST_F(DebugLinesRenderTest, LinesAreDrawnInTheirColourAndOnlyTheDepthTestedOnesHideBehindMeshes) {
  AddCamera(Vector3(0, 0, -5), Vector3(0, 0, 0));
  // A horizontal line across the middle in front of everything, a vertical one at x = 0.6 behind a cube.
  MeshRenderer* cube = CreatePrimitive(PrimitiveType::Cube)->GetComponent<MeshRenderer>();
  auto material = std::make_shared<Material>(ShaderKind::Unlit);
  material->SetColor(Color::Blue());
  cube->SetSharedMaterial(material);
  DebugLines::DrawLine(Vector3(-3, 0, -1), Vector3(3, 0, -1), Color::Green(), 1.0f);
  DebugLines::DrawLine(Vector3(0.2f, -3, 2), Vector3(0.2f, 3, 2), Color::Red(), 1.0f);
  DebugLines::DrawLine(Vector3(-0.2f, -3, 2), Vector3(-0.2f, 3, 2), Color::Red(), 1.0f, false);

  auto frame = Frame();
  EXPECT_TRUE(ColorNear(frame->GetPixel(4, c_height / 2), Color32(0, 255, 0, 255)));  // over the background
  EXPECT_TRUE(ColorNear(frame->GetPixel(c_width / 2, c_height / 2), Color32(0, 255, 0, 255)));  // over the cube
  EXPECT_TRUE(ColorNear(frame->GetPixel(4, c_height / 2 + 10), Color32(0, 0, 0, 255)));
  // Behind the cube: the depth-tested line is hidden, the other shows, 0.2 to either side of the middle.
  int hiddenRed = 0, shownRed = 0;
  for (int x = 0; x < c_width; ++x) {
    const Color32 pixel = frame->GetPixel(x, c_height / 2 + 8);
    if (pixel.r > 200 && x > c_width / 2) ++hiddenRed;
    if (pixel.r > 200 && x < c_width / 2) ++shownRed;
  }
  EXPECT_EQ(hiddenRed, 0);
  EXPECT_GE(shownRed, 1);
  EXPECT_LE(shownRed, 3);  // a thin line, not a band
}

TEST_F(DebugLinesRenderTest, TheGameViewShowsNoLineUnlessADeveloperAsksForThem) {
  AddCamera(Vector3(0, 0, -5), Vector3(0, 0, 0));
  DebugLines::SetShownInGameView(false);
  DebugLines::DrawLine(Vector3(-3, 0, -1), Vector3(3, 0, -1), Color::Green(), 1.0f);
  auto frame = Frame();
  EXPECT_TRUE(ColorNear(frame->GetPixel(4, c_height / 2), Color32(0, 0, 0, 255)));
  EXPECT_EQ(DebugLines::Find()->Lines().size(), 1u);  // still kept, for whoever reads them
}

}  // namespace
}  // namespace engine::test
