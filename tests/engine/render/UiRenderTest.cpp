// The UI as drawn: blending, fills, texts, masks and holes, ordering, canvas groups, scalers, sliced
// sprites and world-space canvases, checked by pixel probes of headless frames (black background).
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Mask.h"
#include "engine/ui/MaskHole.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "engine/render/RenderFixture.h"

namespace engine::test {
namespace {

// Builds small canvases, draws them with the headless renderer and compares single pixels with the
// colours the layout should give. SetUp adds a camera that clears to black, so a black probe means
// that no UI covered that pixel. The cases arrange images, texts, masks and canvases through the
// fixture's helpers, and then call Frame() to obtain the picture. Positions are given as left,
// bottom, width and height, and y counts up from the bottom, as in the frame's GetPixel.
const Color32 c_black(0, 0, 0, 255);
const Color32 c_white(255, 255, 255, 255);
const Color32 c_red(255, 0, 0, 255);
const Color32 c_green(0, 255, 0, 255);

class UiRenderTest : public RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    AddCamera();  // clears to black
  }
};

TEST_F(UiRenderTest, HalfTransparentFullScreenImageBlendsWithWhatIsBehind) {
  MakeImage("veil", MakeCanvas(), 0, 0, c_width, c_height, Color(1, 1, 1, 0.5f));
  const auto frame = Frame();
  // White at half alpha over black gives 0.5 * 255, about 128. The tolerance of 3 absorbs rounding
  // in the blend.
  EXPECT_TRUE(ColorNear(frame->GetPixel(c_width / 2, c_height / 2), Color32(128, 128, 128, 255), 3));
  EXPECT_TRUE(ColorNear(frame->GetPixel(1, 1), Color32(128, 128, 128, 255), 3));
}

TEST_F(UiRenderTest, TextInksPixelsInsideItsRectOnly) {
  Canvas* canvas = MakeCanvas();
  Text* text = MakeRect("label", canvas, 10, 60, 76, 40)->GetSceneObject().AddComponent<Text>();
  text->SetText("HHH");
  text->SetFontSize(28);
  const auto frame = Frame();
  int inside = 0, outside = 0;
  for (int y = 0; y < c_height; ++y) {
    for (int x = 0; x < c_width; ++x) {
      // Text is white on black, so red alone measures coverage; the threshold of 64 ignores faint
      // antialiased edges.
      const bool lit = frame->GetPixel(x, y).r > 64;
      // The rectangle is half open: 10 + 76 ends before column 86 and 60 + 40 before row 100.
      const bool inRect = x >= 10 && x < 86 && y >= 60 && y < 100;
      (inRect ? inside : outside) += lit ? 1 : 0;
    }
  }
  EXPECT_GT(inside, 150);
  EXPECT_EQ(outside, 0);
}

TEST_F(UiRenderTest, RichTextColourTagColoursItsRun) {
  Canvas* canvas = MakeCanvas();
  Text* text = MakeRect("label", canvas, 0, 60, c_width, 40)->GetSceneObject().AddComponent<Text>();
  text->SetText("<color=#00ff00>HH</color>");
  text->SetFontSize(28);
  const auto frame = Frame();
  int green = 0, other = 0;
  for (int y = 60; y < 100; ++y) {
    for (int x = 0; x < c_width; ++x) {
      const Color32 p = frame->GetPixel(x, y);
      if (p.g > 200) ++green;
      // Green text on black has no red or blue even at its antialiased edges, so a single such
      // pixel would mean the tag's colour was not applied throughout.
      if (p.r > 64 || p.b > 64) ++other;
    }
  }
  EXPECT_GT(green, 50);
  EXPECT_EQ(other, 0);
}

// One way of partly filling an image, with one point that must be drawn and one that must not.
// What the origin number means depends on the method: 0 is the left edge for a horizontal fill but
// the bottom for Radial360.
struct FillCase {
  const char* name;
  FillMethod method;
  int origin;
  bool clockwise;
  float amount;
  Vector2 filled;  // probe points in the image's unit square
  Vector2 empty;
};

// Takes its SetUp from UiRenderTest and its case from WithParamInterface, so each fill case gets a
// fresh scene.
class UiFillTest : public UiRenderTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(UiFillTest, FillAmountCoversTheRightPart) {
  const FillCase& c = GetParam();
  Image* image = MakeImage("fill", MakeCanvas(), 8, 40, 80, 80, Color::White());
  image->SetType(ImageType::Filled);
  image->SetFillMethod(c.method);
  image->SetFillOrigin(c.origin);
  image->SetFillClockwise(c.clockwise);
  image->SetFillAmount(c.amount);
  const auto frame = Frame();
  auto probe = [&](const Vector2& p) {
    // Maps the unit square onto the 80 x 80 image at (8, 40). For example (0.25, 0.5) becomes
    // pixel (28, 80).
    return frame->GetPixel(8 + static_cast<int>(p.x * 80), 40 + static_cast<int>(p.y * 80));
  };
  EXPECT_TRUE(ColorNear(probe(c.filled), c_white)) << c.name;
  EXPECT_TRUE(ColorNear(probe(c.empty), c_black)) << c.name;
}

// Probes sit well away from the fill's edge. A quarter filled from the top covers y above 0.75, so
// 0.9 is lit and 0.6 is not. Half of Radial90 about the bottom left covers the points above the
// diagonal, so (0.2, 0.7) is lit. At nine tenths of a circle the empty wedge spans 36 degrees;
// (0.59, 0.22) lies about 18 degrees from six o'clock, in its middle.
INSTANTIATE_TEST_SUITE_P(
    Methods, UiFillTest,
    ::testing::Values(
        FillCase{"horizontal from left", FillMethod::Horizontal, 0, true, 0.5f, {0.3f, 0.5f}, {0.7f, 0.5f}},
        FillCase{"horizontal from right", FillMethod::Horizontal, 1, true, 0.5f, {0.7f, 0.5f}, {0.3f, 0.5f}},
        FillCase{"vertical from top", FillMethod::Vertical, 1, true, 0.25f, {0.5f, 0.9f}, {0.5f, 0.6f}},
        // Clockwise from six o'clock, half a turn fills the left half.
        FillCase{"radial 360 from bottom", FillMethod::Radial360, 0, true, 0.5f, {0.25f, 0.5f}, {0.75f, 0.5f}},
        FillCase{"radial 360 anticlockwise", FillMethod::Radial360, 0, false, 0.5f, {0.75f, 0.5f}, {0.25f, 0.5f}},
        FillCase{"radial 90 from bottom left", FillMethod::Radial90, 0, true, 0.5f, {0.2f, 0.7f}, {0.7f, 0.2f}},
        FillCase{"radial 180 from bottom", FillMethod::Radial180, 0, true, 0.5f, {0.2f, 0.3f}, {0.8f, 0.3f}},
        // Nine tenths leave the last wedge before six o'clock empty.
        FillCase{"radial 360 nine tenths", FillMethod::Radial360, 0, true, 0.9f, {0.25f, 0.5f}, {0.59f, 0.22f}}),
    [](const auto& info) {
      // GoogleTest does not accept spaces in parameter names, so other characters become
      // underscores. The names must stay distinct after that replacement. The cast matters because
      // std::isalnum is undefined for negative char values.
      std::string name = info.param.name;
      for (char& ch : name) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
      return name;
    });

TEST_F(UiRenderTest, HoleLeavesItsParentTransparentWhereItLies) {
  Image* cover = MakeImage("cover", MakeCanvas(), 0, 0, c_width, c_height, Color::Red());
  // The hole covers columns 28 to 68 and rows 60 to 100, so (48, 80) is its centre and (48, 110)
  // lies 10 pixels above it.
  Image* hole = MakeImage("hole", cover, 28, 60, 40, 40, Color::White());
  hole->GetSceneObject().AddComponent<MaskHole>();
  const auto frame = Frame();
  EXPECT_TRUE(ColorNear(frame->GetPixel(48, 80), c_black));   // inside the hole: the camera's background
  EXPECT_TRUE(ColorNear(frame->GetPixel(10, 10), c_red));     // elsewhere the cover
  EXPECT_TRUE(ColorNear(frame->GetPixel(48, 110), c_red));
}

TEST_F(UiRenderTest, ScaledHoleOpensAndClosesLikeAnIris) {
  Image* cover = MakeImage("cover", MakeCanvas(), 0, 0, c_width, c_height, Color::Red());
  Image* hole = MakeImage("hole", cover, 28, 60, 40, 40);
  hole->SetSprite("Knob");
  hole->GetSceneObject().AddComponent<MaskHole>();
  // At zero scale the hole has no area, so the cover must show even at the hole's centre.
  hole->GetTransform().SetLocalScale(Vector3::Zero());
  EXPECT_TRUE(ColorNear(Frame()->GetPixel(48, 80), c_red));
  hole->GetTransform().SetLocalScale(Vector3::One());
  const auto open = Frame();
  EXPECT_TRUE(ColorNear(open->GetPixel(48, 80), c_black));
  // The disc has radius 20 about (48, 80). The probe is 18 pixels off on both axes, about 25 from
  // the centre, so it is inside the hole's rectangle but outside its shape.
  EXPECT_TRUE(ColorNear(open->GetPixel(30, 62), c_red));  // the disc's corner region stays covered
}

TEST_F(UiRenderTest, MaskClipsItsChildrenToItsShape) {
  Image* window = MakeImage("window", MakeCanvas(), 20, 40, 40, 40, Color::Green());
  // The green graphic is not drawn, but it still provides the shape that clips the child.
  window->GetSceneObject().AddComponent<Mask>()->SetShowMaskGraphic(false);
  // The offset is relative to the window, so the content starts at (0, 20) on the canvas and
  // covers all three probes. Only the mask, columns 20 to 60 and rows 40 to 80, can keep the outer
  // two black.
  MakeImage("content", window, -20, -20, 200, 200, Color::Red());
  const auto frame = Frame();
  EXPECT_TRUE(ColorNear(frame->GetPixel(40, 60), c_red));    // inside the mask
  EXPECT_TRUE(ColorNear(frame->GetPixel(10, 30), c_black));  // the child reaches here, the mask does not
  EXPECT_TRUE(ColorNear(frame->GetPixel(70, 90), c_black));
}

TEST_F(UiRenderTest, RectMaskClipsToItsRectAndMasksCloseCleanlyBeforeWhatFollows) {
  Canvas* canvas = MakeCanvas();
  // A fully transparent image still works as the mask's shape; the red child shows through it.
  Image* window = MakeImage("window", canvas, 0, 0, 96, 80, Color::Clear());
  window->GetSceneObject().AddComponent<Mask>();
  MakeImage("inside", window, 0, 0, 96, 80, Color::Red());
  RectTransform* clip = MakeRect("clip", window, 0, 0, 20, 20);  // its scissor is the last one the mask sees
  clip->GetSceneObject().AddComponent<RectMask2D>();
  MakeImage("clipped", clip, 0, 0, c_width, c_height, Color::Blue());
  // The cover overlaps the window in rows 40 to 80 and goes on above it. A clip left active after
  // the mask's subtree would cut it at one of the two green probes.
  MakeImage("cover", canvas, 0, 40, c_width, 120, Color::Green());
  const auto frame = Frame();
  EXPECT_TRUE(ColorNear(frame->GetPixel(10, 10), Color32(0, 0, 255, 255)));  // inside the rect mask
  EXPECT_TRUE(ColorNear(frame->GetPixel(60, 10), c_red));                     // the blue child is clipped
  EXPECT_TRUE(ColorNear(frame->GetPixel(60, 60), c_green));                   // nothing of the mask remains
  EXPECT_TRUE(ColorNear(frame->GetPixel(60, 140), c_green));
}

TEST_F(UiRenderTest, LaterSiblingAndHigherSortOrderDrawOnTop) {
  // The second argument is the sort order, and it decides against both the canvases' names and
  // their creation order: "low" with 5 is drawn over "high" with 1.
  Canvas* low = MakeCanvas("low", 5);
  Canvas* high = MakeCanvas("high", 1);
  MakeImage("first", low, 0, 0, 48, 80, Color::Red());
  MakeImage("second", low, 0, 0, 48, 40, Color::Green());  // later sibling: over the first
  MakeImage("under", high, 24, 0, 48, 80, Color::Blue());  // lower sort order: under the other canvas
  const auto frame = Frame();
  EXPECT_TRUE(ColorNear(frame->GetPixel(10, 20), c_green));
  EXPECT_TRUE(ColorNear(frame->GetPixel(10, 60), c_red));
  // Column 30 lies in both the red image, columns 0 to 48, and the blue one, columns 24 to 72, so
  // this probe decides between the canvases. Column 60 is covered by blue alone.
  EXPECT_TRUE(ColorNear(frame->GetPixel(30, 60), c_red));
  EXPECT_TRUE(ColorNear(frame->GetPixel(60, 60), Color32(0, 0, 255, 255)));
}

TEST_F(UiRenderTest, CanvasGroupAlphaFadesTheSubtree) {
  Image* parent = MakeImage("parent", MakeCanvas(), 0, 0, c_width, c_height, Color::Clear());
  // The parent's own image is clear, so the grey at the probe can only be the white child faded by
  // the group above it.
  parent->GetSceneObject().AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  MakeImage("child", parent, 0, 0, c_width, c_height, Color::White());
  EXPECT_TRUE(ColorNear(Frame()->GetPixel(40, 40), Color32(128, 128, 128, 255), 3));
}

TEST_F(UiRenderTest, CanvasScalerScalesCanvasUnitsToPixels) {
  Canvas* canvas = MakeCanvas();
  CanvasScaler* scaler = canvas->GetSceneObject().AddComponent<CanvasScaler>();
  scaler->SetScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution(Vector2(c_width / 2.0f, c_height / 2.0f));  // scale factor 2
  // At scale factor 2 the 20-unit square covers 40 pixels, so pixel 38 is inside and 42 outside.
  MakeImage("square", canvas, 0, 0, 20, 20, Color::White());
  const auto frame = Frame();
  EXPECT_TRUE(ColorNear(frame->GetPixel(38, 38), c_white));
  EXPECT_TRUE(ColorNear(frame->GetPixel(42, 42), c_black));
}

// A 12 x 12 sprite: a red 3-pixel border round a green centre, sliced at the border.
void RegisterFramedSprite() {
  auto texture = std::make_shared<Texture>(12, 12, Color32(0, 255, 0, 255));
  // i runs along an edge and k inwards from it, so each pass paints all four sides at one depth.
  // Corner pixels are written twice with the same red.
  for (int i = 0; i < 12; ++i) {
    for (int k = 0; k < 3; ++k) {
      texture->SetPixel(i, k, Color32(255, 0, 0, 255));
      texture->SetPixel(i, 11 - k, Color32(255, 0, 0, 255));
      texture->SetPixel(k, i, Color32(255, 0, 0, 255));
      texture->SetPixel(11 - k, i, Color32(255, 0, 0, 255));
    }
  }
  // Point filtering keeps red and green from mixing when the centre is stretched, which would blur
  // the probes near the border.
  texture->SetFilter(TextureFilter::Point);
  Sprite sprite = Sprite::Of(texture);
  sprite.border = Vector4(3, 3, 3, 3);
  SpriteLibrary::Register("test/framed", sprite);
}

TEST_F(UiRenderTest, SlicedSpriteKeepsItsBorderAtThePixelsPerUnitMultiplier) {
  RegisterFramedSprite();
  Canvas* canvas = MakeCanvas();
  Image* wide = MakeImage("wide", canvas, 0, 0, 96, 60);
  wide->SetSprite("test/framed");
  wide->SetType(ImageType::Sliced);
  Image* thick = MakeImage("thick", canvas, 0, 80, 96, 60);
  thick->SetSprite("test/framed");
  thick->SetType(ImageType::Sliced);
  // The multiplier divides the border's size: 3 / 0.25 = 12. Column 6 is therefore green in the
  // wide image and red in this one, though both have the same rectangle.
  thick->SetPixelsPerUnitMultiplier(0.25f);  // the border grows four times: 12 pixels
  const auto frame = Frame();
  EXPECT_TRUE(ColorNear(frame->GetPixel(1, 30), c_red));
  EXPECT_TRUE(ColorNear(frame->GetPixel(6, 30), c_green));    // past the 3-pixel border: stretched centre
  EXPECT_TRUE(ColorNear(frame->GetPixel(48, 30), c_green));
  EXPECT_TRUE(ColorNear(frame->GetPixel(6, 110), c_red));     // still inside the 12-pixel border
  EXPECT_TRUE(ColorNear(frame->GetPixel(48, 110), c_green));
}

TEST_F(UiRenderTest, WorldSpaceCanvasIsDrawnByTheCameraBehindNearerGeometry) {
  Canvas* canvas = MakeCanvas("world");
  canvas->SetRenderMode(RenderMode::WorldSpace);
  RectTransform& root = canvas->GetRectTransform();
  root.SetSizeDelta(Vector2(100, 100));
  // The scale brings the 100 x 100 canvas down to one world unit square, centred on the origin in
  // front of the camera. Without it the canvas would run far past the view and the corner probe
  // could not be black.
  root.SetLocalScale(Vector3(0.01f, 0.01f, 0.01f));  // 100 units make 1 world unit
  root.SetPosition(Vector3::Zero());
  MakeImage("board", canvas, 0, 0, 100, 100, Color::Green());
  // A small red block between the camera (z = -5) and the canvas (z = 0) hides the canvas's centre.
  SceneObject* block = CreatePrimitive(PrimitiveType::Cube);
  block->GetTransform().SetPosition(Vector3(0, 0, -2));
  block->GetTransform().SetLocalScale(Vector3(0.2f, 0.2f, 0.2f));
  // An unlit material keeps the block pure red whatever lights or ambient settings apply.
  auto red = std::make_shared<Material>(ShaderKind::Unlit);
  red->SetColor(Color::Red());
  block->GetComponent<MeshRenderer>()->SetSharedMaterial(red);
  const auto frame = Frame();
  EXPECT_TRUE(ColorNear(frame->GetPixel(c_width / 2, c_height / 2), c_red));
  // Ten pixels off centre is past the small block but still on the board, so depth hides only the
  // part of the canvas behind the block.
  EXPECT_TRUE(ColorNear(frame->GetPixel(c_width / 2 + 10, c_height / 2 + 10), c_green));
  EXPECT_TRUE(ColorNear(frame->GetPixel(2, 2), c_black));
}

}  // namespace
}  // namespace engine::test
