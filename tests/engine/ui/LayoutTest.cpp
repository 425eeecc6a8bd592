// Layout groups as a tool window uses them: a vertical stack with padding and spacing, a grid of fixed
// cells, a content size fitter that grows with its texts, applied each frame or on demand.
#include <gtest/gtest.h>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "UiTestScene.h"

namespace engine::test {
namespace {

// The child's rect in the group's local space, measured from the group's top-left corner (y down).
Rect FromTopLeft(const RectTransform& group, const RectTransform& child) {
  // The corners pass through world space into the group's local space, where y points up.
  // Subtracting XMin removes the effect of the group's pivot, and measuring down from YMax flips
  // y, so a child whose top is 5 below the group's top gives y = 5.
  Vector3 corners[4];
  child.GetWorldCorners(corners);
  const Vector3 bottomLeft = group.InverseTransformPoint(corners[0]);
  const Vector3 topRight = group.InverseTransformPoint(corners[2]);
  const Rect g = group.GetRect();
  return Rect(bottomLeft.x - g.XMin(), g.YMax() - topRight.y, topRight.x - bottomLeft.x, topRight.y - bottomLeft.y);
}

// Compares field by field with a tolerance, because the rects come out of floating-point
// transforms and shares.
void ExpectRect(const Rect& actual, const Rect& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.width, expected.width, 1e-3f);
  EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

class LayoutTest : public UiTest {
 protected:
  void SetUp() override { canvas = MakeCanvas("Canvas"); }
  // The child starts at 30 x 30, a size no layout here would give it, so one that was left alone
  // can be recognised. A flexible height of -1 gives it no share of the spare space.
  RectTransform* Child(RectTransform* parent, const std::string& name, float minH, float prefH, float flexH) {
    RectTransform* r = MakeRect(name, parent, 0, 0, 30, 30);
    LayoutElement* e = r->GetSceneObject().AddComponent<LayoutElement>();
    e->SetMinHeight(minH);
    e->SetPreferredHeight(prefH);
    e->SetFlexibleHeight(flexH);
    return r;
  }
  Canvas* canvas = nullptr;
};

TEST_F(LayoutTest, VerticalGroupStacksWithPaddingSpacingAndFlexibleShares) {
  RectTransform* group = MakeRect("Group", canvas, 0, 0, 200, 400);
  VerticalLayoutGroup* layout = group->GetSceneObject().AddComponent<VerticalLayoutGroup>();
  // The order is left, right, top, bottom: children start at x = 10 and y = 5 and are 200 - 10 -
  // 20 = 170 wide.
  layout->SetPadding({10, 20, 5, 5});
  layout->SetSpacing(10);
  // With forced expansion off, spare height goes only to children with a flexible height, so A
  // stays at its preferred 100.
  layout->SetChildForceExpandHeight(false);
  RectTransform* a = Child(group, "A", 50, 100, -1);
  RectTransform* b = Child(group, "B", 50, 50, 1);
  RectTransform* c = Child(group, "C", 20, 40, 3);
  RectTransform* ignored = Child(group, "Ignored", 10, 10, 0);
  // An ignored child adds neither height nor a spacing gap to the totals, and its own size stays
  // untouched.
  ignored->GetSceneObject().GetComponent<LayoutElement>()->SetIgnoreLayout(true);
  engine.Step();
  // Preferred 100 + 50 + 40 + 2 x 10 spacing + 10 padding = 220; 180 left over, shared 1 : 3.
  ExpectRect(FromTopLeft(*group, *a), Rect(10, 5, 170, 100));
  // B starts at 5 + 100 + 10 = 115 and C at 115 + 95 + 10 = 220. C then ends at 395, which leaves
  // exactly the bottom padding of 5.
  ExpectRect(FromTopLeft(*group, *b), Rect(10, 115, 170, 50 + 45));
  ExpectRect(FromTopLeft(*group, *c), Rect(10, 220, 170, 40 + 135));
  EXPECT_EQ(ignored->SizeDelta(), Vector2(30, 30));
  EXPECT_FLOAT_EQ(layout->PreferredHeight(), 220);
  EXPECT_FLOAT_EQ(layout->MinHeight(), 150);
  // Squeezed below the preferred sizes, children shrink from preferred towards minimum together.
  group->SetSizeDelta(Vector2(200, 185));  // halfway between min 150 and preferred 220
  // Applies the new size at once, without running a frame.
  LayoutRebuilder::ForceRebuildLayoutImmediate(*group);
  // (185 - 150) / (220 - 150) = 0.5, so A lies half way between 50 and 100, and C half way between
  // 20 and 40.
  EXPECT_NEAR(a->Size().y, 75, 1e-3f);
  EXPECT_NEAR(c->Size().y, 30, 1e-3f);
}

TEST_F(LayoutTest, GridPlacesCellsRowByRowFromTheStartCorner) {
  RectTransform* group = MakeRect("Grid", canvas, 0, 0, 700, 500);
  GridLayoutGroup* grid = group->GetSceneObject().AddComponent<GridLayoutGroup>();
  grid->SetCellSize(Vector2(300, 150));
  grid->SetSpacing(Vector2(10, 20));
  std::vector<RectTransform*> cells;
  for (int i = 0; i < 5; ++i) cells.push_back(MakeRect("Cell" + std::to_string(i), group, 0, 0, 1, 1));
  engine.Step();
  // Two columns fit in 700.
  ExpectRect(FromTopLeft(*group, *cells[0]), Rect(0, 0, 300, 150));
  // Two columns need 2 x 300 + 10 = 610; a third would need 920. The five cells therefore take
  // three rows, each 150 + 20 = 170 below the last.
  ExpectRect(FromTopLeft(*group, *cells[1]), Rect(310, 0, 300, 150));
  ExpectRect(FromTopLeft(*group, *cells[2]), Rect(0, 170, 300, 150));
  ExpectRect(FromTopLeft(*group, *cells[4]), Rect(0, 340, 300, 150));
  EXPECT_FLOAT_EQ(grid->PreferredHeight(), 3 * 150 + 2 * 20);
  grid->SetStartCorner(GridLayoutGroup::Corner::UpperRight);
  grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
  grid->SetConstraintCount(1);
  grid->SetChildAlignment(TextAnchor::UpperCenter);
  LayoutRebuilder::ForceRebuildLayoutImmediate(*group);
  // With a single column the second cell moves to the second row, and centring puts it at (700 -
  // 300) / 2 = 200.
  ExpectRect(FromTopLeft(*group, *cells[1]), Rect(200, 170, 300, 150));
}

TEST_F(LayoutTest, ContentSizeFitterGrowsWithItsLines) {
  RectTransform* holder = MakeRect("Logs", canvas, 0, 0, 500, 10);
  // A top-left pivot keeps the top edge in place, so the fitted height grows downwards.
  holder->SetPivot(Vector2(0, 1));
  VerticalLayoutGroup* layout = holder->GetSceneObject().AddComponent<VerticalLayoutGroup>();
  layout->SetChildForceExpandHeight(false);
  ContentSizeFitter* fitter = holder->GetSceneObject().AddComponent<ContentSizeFitter>();
  fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  for (int i = 0; i < 3; ++i) {
    Text* line = MakeRect("Line", holder, 0, 0, 0, 0)->GetSceneObject().AddComponent<Text>();
    line->SetFontSize(10);
    line->SetText("line " + std::to_string(i));
  }
  engine.Step();
  EXPECT_NEAR(holder->Size().y, 3 * 12.0f, 1e-3f);  // three lines of 1.2 em
  // A line that wraps in the 500 wide holder counts twice.
  Text* wide = MakeRect("Wide", holder, 0, 0, 0, 0)->GetSceneObject().AddComponent<Text>();
  wide->SetFontSize(10);
  // The single space is the only place between words to break, so the text takes two lines and the
  // total becomes 3 + 2 = 5.
  wide->SetText(std::string(60, 'x') + " " + std::string(60, 'y'));
  engine.Step();
  EXPECT_NEAR(holder->Size().y, 5 * 12.0f, 1e-3f);
}

TEST_F(LayoutTest, FramesPlaceOnlyWhileAGroupIsEnabledOnAnActiveObject) {
  RectTransform* group = MakeRect("Group", canvas, 0, 0, 200, 400);
  VerticalLayoutGroup* layout = group->GetSceneObject().AddComponent<VerticalLayoutGroup>();
  layout->SetChildForceExpandHeight(false);
  RectTransform* a = Child(group, "A", 0, 100, -1);
  // Measures afresh on each call, so it reports the position after the latest step.
  auto placedAt = [&] { return FromTopLeft(*group, *a).y; };
  engine.Step();
  ASSERT_NEAR(placedAt(), 0, 1e-3f);

  // The padding changes while the group is about to be disabled, so the 50 has to wait; it takes
  // effect in the first frame after re-enabling.
  layout->SetPadding({0, 0, 50, 0});
  layout->SetEnabled(false);
  engine.Step();
  EXPECT_NEAR(placedAt(), 0, 1e-3f);  // a disabled group leaves its children where they are
  layout->SetEnabled(true);
  engine.Step();
  EXPECT_NEAR(placedAt(), 50, 1e-3f);

  layout->SetPadding({0, 0, 80, 0});
  group->GetSceneObject().SetActive(false);
  group->GetSceneObject().SetActive(true);
  engine.Step();
  EXPECT_NEAR(placedAt(), 80, 1e-3f);  // deactivating and reactivating counts it once again, not twice
  // Destroying one group must not stop the frames from laying out another, which the new group's
  // child at y = 30 shows.
  Object::DestroyImmediate(&group->GetSceneObject());
  RectTransform* other = MakeRect("Other", canvas, 0, 0, 200, 400);
  other->GetSceneObject().AddComponent<VerticalLayoutGroup>()->SetPadding({0, 0, 30, 0});
  RectTransform* b = Child(other, "B", 0, 100, -1);
  engine.Step();
  EXPECT_NEAR(FromTopLeft(*other, *b).y, 30, 1e-3f);
}

}  // namespace
}  // namespace engine::test
