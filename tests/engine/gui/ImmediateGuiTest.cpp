// The immediate-mode pass: labels from the top-left at their size and colour, drawers bound to
// components, the engine's pointer as ImGui's mouse, headless and in an offscreen window.
#include <gtest/gtest.h>

#include <imgui.h>

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/Gui.h"
#include "engine/gui/ImmediateGui.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/render/WindowSystem.h"

namespace engine::test {
namespace {

// Has no behaviour of its own; it gives a drawer a component whose enabled state, object and
// lifetime can be changed.
class Owner : public Component {};

// The box round every vertex of the last pass.
ImVec4 DrawBounds(const ImDrawData& data) {
  // The box starts inside out so that the first vertex sets all four sides. With no vertices it
  // stays that way, left at 1e9 and right at -1e9, and the position checks below fail.
  ImVec4 box(1e9f, 1e9f, -1e9f, -1e9f);
  // ImGui may split its output over several draw lists, so all of them are walked.
  for (int l = 0; l < data.CmdListsCount; ++l) {
    for (const ImDrawVert& v : data.CmdLists[l]->VtxBuffer) {
      box.x = std::min(box.x, v.pos.x);
      box.y = std::min(box.y, v.pos.y);
      box.z = std::max(box.z, v.pos.x);
      box.w = std::max(box.w, v.pos.y);
    }
  }
  return box;
}

TEST(ImmediateGuiTest, LabelIsPlacedFromTheTopLeftAtItsOwnSizeWithoutAWindow) {
  EngineSettings settings;
  settings.screenWidth = 400;
  settings.screenHeight = 800;
  Engine engine(settings);
  ImmediateGui& gui = engine.GetService<ImmediateGui>();
  GuiStyle style;
  style.fontSize = 16.0f;
  // A null owner ties the drawer to no component. The style is captured by reference, so the
  // larger font size set further down is picked up by the next pass without adding the drawer
  // again.
  gui.AddDrawer(nullptr, [&] { Gui::Label(Rect(10, 10, 400, 16), "16.7 ms (60 fps)", style); });
  engine.Step();
  const ImDrawData* data = gui.DrawData();
  ASSERT_TRUE(data);
  const ImVec4 small = DrawBounds(*data);
  // Two pixels of slack allow for the blank space a glyph has at its left side.
  EXPECT_NEAR(small.x, 10.0f, 2.0f);
  EXPECT_GE(small.y, 10.0f);
  // The text must end within its own line: top 10 plus size 16 plus one pixel of rounding gives
  // 27.
  EXPECT_LE(small.w, 10.0f + 16.0f + 1.0f);
  // No window is open, so the display size comes from the engine settings.
  EXPECT_EQ(data->DisplaySize.x, 400.0f);
  // Twice the size: twice the height.
  style.fontSize = 32.0f;
  engine.Step();
  // The draw data is fetched again because it describes the latest pass.
  const ImVec4 large = DrawBounds(*gui.DrawData());
  EXPECT_NEAR(large.w - large.y, (small.w - small.y) * 2.0f, 2.0f);
}

TEST(ImmediateGuiTest, AlignmentPlacesTheLabelInItsRect) {
  Engine engine;
  ImmediateGui& gui = engine.GetService<ImmediateGui>();
  GuiStyle style;
  style.fontSize = 20.0f;
  style.alignment = TextAnchor::LowerRight;
  // The rect is x, y, width, height, so its right edge is 100 + 300 = 400 and its bottom is 100 +
  // 200 = 300, the two values checked below.
  gui.AddDrawer(nullptr, [&] { Gui::Label(Rect(100, 100, 300, 200), "right", style); });
  engine.Step();
  const ImVec4 box = DrawBounds(*gui.DrawData());
  EXPECT_NEAR(box.z, 400.0f, 3.0f);
  // The bottom gets more slack than the right side, because glyphs need not fill the whole line
  // height of the font.
  EXPECT_NEAR(box.w, 300.0f, 6.0f);
}

TEST(ImmediateGuiTest, DrawersRunWhileTheirOwnerIsActiveAndEnabledAndGoWithIt) {
  Engine engine;
  ImmediateGui& gui = engine.GetService<ImmediateGui>();
  Owner* owner = SceneObject::Create("fps")->AddComponent<Owner>();
  int runs = 0;
  gui.AddDrawer(owner, [&] { ++runs; });
  engine.Step();
  EXPECT_EQ(runs, 1);
  owner->SetEnabled(false);
  engine.Step();
  // Enabled again before the object is switched off, so the next step tests the inactive object
  // alone. The disabled step and the inactive step both leave the count at 1.
  owner->SetEnabled(true);
  owner->GetSceneObject().SetActive(false);
  engine.Step();
  EXPECT_EQ(runs, 1);
  Object::DestroyImmediate(&owner->GetSceneObject());
  engine.Step();
  // Read after a step, by which time the drawer of the destroyed owner has been dropped.
  EXPECT_EQ(gui.DrawerCount(), 0);
  const auto handle = gui.AddDrawer(nullptr, [&] { ++runs; });
  engine.Step();
  gui.RemoveDrawer(handle);
  engine.Step();
  // One run from the owned drawer and one from the ownerless one; the step after the removal adds
  // nothing.
  EXPECT_EQ(runs, 2);
}

TEST(ImmediateGuiTest, MisuseIsLoggedInsteadOfAborting) {
  Engine engine;
  LogCapture log;
  // No step is in progress here, so there is no pass to draw into and the call logs an error.
  Gui::Label(Rect(0, 0, 10, 10), "outside the pass");
  EXPECT_TRUE(log.Contains(LogType::Error, "immediate-mode pass"));
  ImmediateGui& gui = engine.GetService<ImmediateGui>();
  gui.AddDrawer(nullptr, [] {
    ImGui::Begin("debug");
    throw std::runtime_error("drawer failed");  // leaves the window open
  });
  engine.Step();
  // The second step shows that a new pass can begin after the first one was left with an unclosed
  // ImGui window.
  engine.Step();
  EXPECT_TRUE(log.Contains(LogType::Exception, "drawer failed"));
}

TEST(ImmediateGuiTest, TheEnginesFingerPressesImGuiButtons) {
  EngineSettings settings;
  settings.screenWidth = 400;
  settings.screenHeight = 400;
  Engine engine(settings);
  // The scripted source has to be in place before the presses are scheduled, since they are
  // scheduled on it.
  ScriptedInputSource& script = engine.GetService<InputSystem>().UseScriptedSource();
  ImmediateGui& gui = engine.GetService<ImmediateGui>();
  int clicks = 0;
  // The window sits at the origin and the button at (20, 20) with size 100 by 40, so it covers x
  // 20 to 120 and y 20 to 60. The press at GUI (50, 40) falls inside.
  gui.AddDrawer(nullptr, [&] {
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::SetNextWindowSize(ImVec2(200, 100));
    ImGui::Begin("panel", nullptr, ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoMove);
    ImGui::SetCursorPos(ImVec2(20, 20));
    if (ImGui::Button("spawn", ImVec2(100, 40))) ++clicks;
    ImGui::End();
  });
  // ImGui finds the hovered window from windows it already knows, so the panel is drawn once
  // before the finger comes down.
  engine.Step();
  // GUI (50, 40) from the top-left is screen (50, 359) from the bottom-left.
  script.Press(0, Vector2(50, 359));
  script.Hold(2);
  script.Release(0);
  // Press, two held frames and release take four frames; the other two let the release reach
  // ImGui. A button fires on release, so holding it does not add clicks.
  engine.RunFrames(6);
  EXPECT_EQ(clicks, 1);
}

TEST(ImmediateGuiTest, LabelIsDrawnInTheTopLeftOfAnOffscreenFrameInItsColour) {
  Engine engine;
  std::string error;
  // Pixels can be read back only with a render target, so this test opens an offscreen one where
  // the others manage without a window.
  ASSERT_TRUE(engine.GetService<WindowSystem>().OpenHeadless(200, 300, error)) << error;
  ImmediateGui& gui = engine.GetService<ImmediateGui>();
  GuiStyle style;
  style.fontSize = 20.0f;
  style.textColor = Color::Green();
  gui.AddDrawer(nullptr, [&] { Gui::Label(Rect(10, 10, 200, 20), "HHHH", style); });
  engine.Step();
  const std::shared_ptr<Texture> frame = engine.GetService<RenderSystem>().CaptureFrame();
  ASSERT_TRUE(frame);
  int inLabel = 0, elsewhere = 0;
  for (int y = 0; y < 300; ++y) {
    for (int x = 0; x < 200; ++x) {
      const Color32 p = frame->GetPixel(x, y);
      // The threshold counts the solid part of the strokes and leaves out faint smoothed edges.
      const bool lit = p.g > 128;
      // Checked for every pixel: neither the background nor the green text may carry much red, so
      // a label in white or with swapped channels fails.
      EXPECT_LT(p.r, 40);
      // Rows 10 to 30 from the top are rows 269 to 290 from the bottom.
      (y >= 268 && y <= 291 && x >= 9 ? inLabel : elsewhere) += lit ? 1 : 0;
    }
  }
  EXPECT_GT(inLabel, 80);
  // No lit pixel may lie outside the label's rows, which catches a frame that is upside down or a
  // label that is shifted.
  EXPECT_EQ(elsewhere, 0);
}

}  // namespace
}  // namespace engine::test
