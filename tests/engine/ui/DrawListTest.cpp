// The draw list the renderer reads: order across canvases, colours after canvas groups, and the image,
// text and mask particulars.
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/MaskHole.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "UiTestScene.h"

namespace engine::test {
namespace {

// Builds small canvas trees, asks the UI for its draw list and checks the order and contents of
// the items in it. The list is read straight after the scene is set up, with no frame run in
// between. Items are found by the name of their graphic's object, and the first match wins, so
// names within a test have to be unique. A found item refers into the list it came from, so a test
// either keeps the list in a local or uses the item within the same expression.
class DrawListTest : public UiTest {
 protected:
  const UiDrawItem& Find(const std::vector<UiDrawItem>& items, const std::string& name) {
    for (const UiDrawItem& item : items) {
      if (item.graphic->GetSceneObject().Name() == name) return item;
    }
    // ADD_FAILURE records the failure but does not leave the function, so some item still has to
    // be returned.
    ADD_FAILURE() << "no item " << name;
    return items.front();
  }
  std::vector<std::string> Order(const std::vector<UiDrawItem>& items) {
    std::vector<std::string> names;
    for (const UiDrawItem& item : items) names.push_back(item.graphic->GetSceneObject().Name());
    return names;
  }
};

TEST_F(DrawListTest, BackToFrontWorldCanvasesFirst) {
  Canvas* overlayHigh = MakeCanvas("High", 3);
  Canvas* overlayLow = MakeCanvas("Low", -1);
  // Its order of 100 is above both overlay canvases, yet its items must come first: world space is
  // sorted before the order number is considered.
  Canvas* world = MakeCanvas("World", 100);
  world->SetRenderMode(RenderMode::WorldSpace);
  MakeImage("A", overlayHigh, 0, 0, 10, 10);
  Image* b = MakeImage("B", overlayLow, 0, 0, 10, 10);
  MakeImage("B child", b, 0, 0, 10, 10);
  MakeImage("C", overlayLow, 0, 0, 10, 10);
  MakeImage("W", world, 0, 0, 10, 10);
  // Nested canvases with an order of their own draw the way their root does, whatever their own mode says.
  Canvas* inWorld = MakeRect("In world", world, 0, 0, 10, 10)->GetSceneObject().AddComponent<Canvas>();
  inWorld->SetOverrideSorting(true);
  inWorld->SetSortingOrder(200);
  MakeImage("In world's", inWorld, 0, 0, 10, 10);
  Canvas* inLow = MakeRect("In low", overlayLow, 0, 0, 10, 10)->GetSceneObject().AddComponent<Canvas>();
  inLow->SetOverrideSorting(true);
  // -5 is below Low's own -1, so this nested canvas draws before B even though it sits under Low
  // and was added after B and C.
  inLow->SetSortingOrder(-5);
  inLow->SetRenderMode(RenderMode::WorldSpace);
  MakeImage("In low's", inLow, 0, 0, 10, 10);
  const auto items = ui.DrawList();
  EXPECT_EQ(Order(items), (std::vector<std::string>{"W", "In world's", "In low's", "B", "B child", "C", "A"}));
  EXPECT_TRUE(Find(items, "W").worldSpace);
  EXPECT_TRUE(Find(items, "In world's").worldSpace);
  EXPECT_FALSE(Find(items, "In low's").worldSpace);
  // Depth counts graphics within one canvas, parents before their children: B is 0, B child 1, C
  // 2. It is not the index in the list, which is 5 for C.
  EXPECT_EQ(Find(items, "C").depth, 2);
  EXPECT_EQ(Find(items, "A").sortingOrder, 3);
  EXPECT_EQ(Find(items, "B child").screenRect, Rect(0, 0, 10, 10));
}

TEST_F(DrawListTest, ColoursCarryTintAndNestedGroupAlpha) {
  Canvas* canvas = MakeCanvas("Canvas");
  RectTransform* outer = MakeRect("Outer", canvas, 0, 0, 100, 100);
  outer->GetSceneObject().AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  RectTransform* inner = MakeRect("Inner", outer, 0, 0, 100, 100);
  CanvasGroup* innerGroup = inner->GetSceneObject().AddComponent<CanvasGroup>();
  innerGroup->SetAlpha(0.5f);
  Image* image = MakeImage("Image", inner, 0, 0, 100, 100);
  image->SetColor(Color(1, 0, 0, 0.8f));
  image->SetRendererColor(Color(0.5f, 1, 1, 1));
  // Tint and renderer colour multiply per channel, giving red 1 x 0.5. Alpha also takes both
  // groups: 0.8 x 0.5 x 0.5 = 0.2.
  EXPECT_TRUE(Color::Approximately(Find(ui.DrawList(), "Image").color, Color(0.5f, 0, 0, 0.2f)));
  // Only the outer group's 0.5 drops out; the inner group's own alpha still applies, giving 0.8 x
  // 0.5 = 0.4.
  innerGroup->SetIgnoreParentGroups(true);
  EXPECT_NEAR(Find(ui.DrawList(), "Image").color.a, 0.4f, 1e-6f);
}

TEST_F(DrawListTest, ImagesTextsAndMasksAreDescribed) {
  Canvas* canvas = MakeCanvas("Canvas");
  Image* cover = MakeImage("Cover", canvas, 0, 0, 1000, 2000);
  cover->SetSprite("ui/cover");
  Image* hole = MakeImage("Hole", cover, 400, 900, 200, 200);
  hole->GetSceneObject().AddComponent<MaskHole>();
  Image* fill = MakeImage("Fill", canvas, 0, 0, 100, 20);
  fill->SetType(ImageType::Filled);
  fill->SetFillMethod(FillMethod::Horizontal);
  fill->SetFillOrigin(1);
  // Out of range on purpose: the item must carry the amount clamped to 1.
  fill->SetFillAmount(1.5f);
  Image* mask = MakeImage("Mask", canvas, 0, 0, 300, 300);
  // A mask whose graphic is hidden still gets an item, flagged as a mask, and still raises the
  // mask depth of what is below it.
  mask->GetSceneObject().AddComponent<Mask>()->SetShowMaskGraphic(false);
  // The clip reaches x = 500, past the mask's 300. The expected clip rect keeps the full 400
  // width, so the mask's rect does not cut it.
  RectTransform* clip = MakeRect("Clip", mask, 100, 100, 400, 100);
  clip->GetSceneObject().AddComponent<RectMask2D>();
  Text* label = MakeRect("Label", clip, 0, 0, 400, 100)->GetSceneObject().AddComponent<Text>();
  label->SetText("<b>Go</b> on");
  label->SetFontSize(30);
  label->SetAlignment(TextAnchor::MiddleCenter);

  const auto items = ui.DrawList();
  const UiDrawItem& h = Find(items, "Hole");
  EXPECT_TRUE(h.isHole);
  // holeIn is an index into this same list, so the test has to stop here on a negative value,
  // before it is used as a subscript.
  ASSERT_GE(h.holeIn, 0);
  EXPECT_EQ(items[static_cast<size_t>(h.holeIn)].graphic, cover);
  EXPECT_EQ(Find(items, "Cover").sprite, "ui/cover");
  const UiDrawItem& f = Find(items, "Fill");
  EXPECT_EQ(f.imageType, ImageType::Filled);
  EXPECT_EQ(f.fillMethod, FillMethod::Horizontal);
  EXPECT_EQ(f.fillOrigin, 1);
  EXPECT_EQ(f.fillAmount, 1.0f);
  const UiDrawItem& m = Find(items, "Mask");
  EXPECT_TRUE(m.isMask);
  EXPECT_FALSE(m.showMaskGraphic);
  EXPECT_EQ(m.maskDepth, 0);
  const UiDrawItem& t = Find(items, "Label");
  EXPECT_EQ(t.kind, UiDrawItem::Kind::Text);
  EXPECT_EQ(t.maskDepth, 1);
  ASSERT_TRUE(t.hasClipRect);
  EXPECT_EQ(t.clipRect, Rect(100, 100, 400, 100));
  // The markup is split into one run per style: a bold "Go", then " on", which keeps its leading
  // space.
  ASSERT_EQ(t.runs.size(), 2u);
  EXPECT_TRUE(t.runs[0].bold);
  EXPECT_EQ(t.runs[1].text, " on");
  EXPECT_EQ(t.alignment, TextAnchor::MiddleCenter);
  EXPECT_EQ(t.fontSize, 30.0f);
}

}  // namespace
}  // namespace engine::test
