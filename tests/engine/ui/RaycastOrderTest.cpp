// What lies under a pointer, topmost first: canvas sort order, then hierarchy order; only active objects,
// enabled raycast targets on canvases with a raycaster, inside masks, where canvas groups let rays through.
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "UiTestScene.h"

namespace engine::test {
namespace {

using Names = std::vector<std::string>;

class RaycastOrderTest : public UiTest {};

TEST_F(RaycastOrderTest, SortOrderThenHierarchyDecides) {
  Canvas* high = MakeCanvas("High", 5);
  Canvas* low = MakeCanvas("Low", 0);
  Canvas* lowLater = MakeCanvas("LowLater", 0);
  MakeImage("OnHigh", high, 0, 0, 100, 100);
  Image* parentImage = MakeImage("Parent", low, 0, 0, 100, 100);
  MakeImage("Child", parentImage, 0, 0, 50, 50);
  MakeImage("Sibling", low, 0, 0, 100, 100);
  MakeImage("OnLowLater", lowLater, 0, 0, 100, 100);
  EXPECT_EQ(Hits({10, 10}), (Names{"OnHigh", "OnLowLater", "Sibling", "Child", "Parent"}));
  EXPECT_EQ(Hits({75, 75}), (Names{"OnHigh", "OnLowLater", "Sibling", "Parent"}));
  EXPECT_TRUE(Hits({150, 150}).empty());
  // Changing the sort order reorders the canvases; sibling order reorders inside one.
  low->SetSortingOrder(10);
  parentImage->GetTransform().SetAsLastSibling();
  EXPECT_EQ(Hits({10, 10}), (Names{"Child", "Parent", "Sibling", "OnHigh", "OnLowLater"}));
  // Canvases of one sorting order draw in hierarchy order, not in the order they were enabled in.
  lowLater->SetSortingOrder(10);
  EXPECT_EQ(Hits({10, 10}), (Names{"OnLowLater", "Child", "Parent", "Sibling", "OnHigh"}));
  lowLater->GetTransform().SetAsFirstSibling();
  EXPECT_EQ(Hits({10, 10}), (Names{"Child", "Parent", "Sibling", "OnLowLater", "OnHigh"}));
}

TEST_F(RaycastOrderTest, NestedCanvasesSortWithTheirRootUnlessTheyOverride) {
  Canvas* root = MakeCanvas("Root", 0);
  Canvas* other = MakeCanvas("Other", 1);
  MakeImage("OnOther", other, 0, 0, 100, 100);
  RectTransform* nestedRect = MakeRect("Nested", root, 0, 0, 100, 100);
  Canvas* nested = nestedRect->GetSceneObject().AddComponent<Canvas>();
  nestedRect->GetSceneObject().AddComponent<GraphicRaycaster>();
  MakeImage("InNested", nestedRect, 0, 0, 100, 100);
  EXPECT_EQ(Hits({10, 10}), (Names{"OnOther", "InNested"}));
  EXPECT_EQ(nested->EffectiveSortingOrder(), 0);
  nested->SetOverrideSorting(true);
  nested->SetSortingOrder(2);
  EXPECT_EQ(Hits({10, 10}), (Names{"InNested", "OnOther"}));
}

// A graphic on a nested canvas's own object belongs to that canvas even when it was added before it:
// it takes pointers only through the nested canvas's raycaster, in its batch if it overrides sorting.
TEST_F(RaycastOrderTest, AGraphicBeforeANestedCanvasOnItsObjectBelongsToIt) {
  Canvas* root = MakeCanvas("Root", 0);
  RectTransform* nestedRect = MakeRect("Nested", root, 0, 0, 100, 100);
  nestedRect->GetSceneObject().AddComponent<Image>();
  Canvas* nested = nestedRect->GetSceneObject().AddComponent<Canvas>();
  for (const bool overrides : {false, true}) {
    SCOPED_TRACE(overrides ? "overrides sorting" : "sorts with its root");
    nested->SetOverrideSorting(overrides);
    EXPECT_EQ(Hits({10, 10}), Names{});
  }
  nestedRect->GetSceneObject().AddComponent<GraphicRaycaster>();
  for (const bool overrides : {false, true}) {
    SCOPED_TRACE(overrides ? "overrides sorting, with a raycaster" : "sorts with its root, with a raycaster");
    nested->SetOverrideSorting(overrides);
    EXPECT_EQ(Hits({10, 10}), Names{"Nested"});
  }
}

TEST_F(RaycastOrderTest, OnlyActiveEnabledTargetsOnRaycastCanvasesAreHit) {
  Canvas* canvas = MakeCanvas("Canvas");
  Image* clear = MakeImage("Clear", canvas, 0, 0, 100, 100);
  clear->SetColor(Color::Clear());  // invisible, still catches
  Image* inactive = MakeImage("Inactive", canvas, 0, 0, 100, 100);
  inactive->GetSceneObject().SetActive(false);
  Image* disabled = MakeImage("Disabled", canvas, 0, 0, 100, 100);
  disabled->SetEnabled(false);
  Image* notTarget = MakeImage("NotTarget", canvas, 0, 0, 100, 100);
  notTarget->SetRaycastTarget(false);
  EXPECT_EQ(Hits({10, 10}), (Names{"Clear"}));
  // A canvas without a raycaster takes no pointers; nor does a nested canvas without its own.
  Canvas* bare = SceneObject::Create("Bare")->AddComponent<Canvas>();
  bare->SetSortingOrder(3);
  MakeImage("OnBare", bare, 0, 0, 100, 100);
  RectTransform* nestedRect = MakeRect("Nested", canvas, 0, 0, 100, 100);
  nestedRect->GetSceneObject().AddComponent<Canvas>();
  MakeImage("InNested", nestedRect, 0, 0, 100, 100);
  EXPECT_EQ(Hits({10, 10}), (Names{"Clear"}));
}

// Pointer queries walk only the canvases with an enabled raycaster on or below them: adding, enabling,
// moving or destroying one must count at the very next query, and skipped canvases still count in the
// batch numbers.
TEST_F(RaycastOrderTest, RaycastersCountAtOnceWhereverTheyAreAddedMovedOrSwitched) {
  Canvas* main = MakeCanvas("Main");
  MakeImage("OnMain", main, 0, 0, 100, 100);
  Canvas* bare = SceneObject::Create("Bare")->AddComponent<Canvas>();
  bare->SetSortingOrder(3);
  MakeImage("OnBare", bare, 0, 0, 100, 100);
  Canvas* other = SceneObject::Create("Other")->AddComponent<Canvas>();
  other->SetSortingOrder(5);
  MakeImage("OnOther", other, 0, 0, 100, 100);
  EXPECT_EQ(Hits({10, 10}), (Names{"OnMain"}));
  const std::vector<RaycastResult> results = ui.RaycastAll({10, 10});
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].batch, 0);
  EXPECT_EQ(results[0].depth, 0);

  GraphicRaycaster* raycaster = bare->GetSceneObject().AddComponent<GraphicRaycaster>();
  EXPECT_EQ(Hits({10, 10}), (Names{"OnBare", "OnMain"}));
  EXPECT_EQ(ui.RaycastAll({10, 10})[0].batch, 1);
  raycaster->SetEnabled(false);
  EXPECT_EQ(Hits({10, 10}), (Names{"OnMain"}));
  raycaster->SetEnabled(true);
  EXPECT_EQ(Hits({10, 10}), (Names{"OnBare", "OnMain"}));
  Object::DestroyImmediate(raycaster);
  EXPECT_EQ(Hits({10, 10}), (Names{"OnMain"}));

  // A nested canvas with its own raycaster, under a root without one, takes pointers with that root.
  RectTransform* nestedRect = MakeRect("Nested", bare, 0, 0, 100, 100);
  nestedRect->GetSceneObject().AddComponent<Canvas>();
  nestedRect->GetSceneObject().AddComponent<GraphicRaycaster>();
  MakeImage("InNested", nestedRect, 0, 0, 100, 100);
  EXPECT_EQ(Hits({10, 10}), (Names{"InNested", "OnMain"}));
  const std::vector<RaycastResult> nested = ui.RaycastAll({10, 10});
  EXPECT_EQ(nested[0].batch, 1);
  EXPECT_EQ(nested[0].depth, 1);  // after OnBare, which draws but takes no pointers
  // Moved under another bare root, it takes pointers there, drawn over what that root holds.
  nestedRect->SetParent(&other->GetTransform(), false);
  EXPECT_EQ(Hits({10, 10}), (Names{"InNested", "OnMain"}));
  EXPECT_EQ(ui.RaycastAll({10, 10})[0].batch, 2);
  nestedRect->GetSceneObject().SetActive(false);
  EXPECT_EQ(Hits({10, 10}), (Names{"OnMain"}));
  // With the main canvas gone, the nested canvas's raycaster alone lets a pointer hit anything.
  nestedRect->GetSceneObject().SetActive(true);
  main->GetSceneObject().SetActive(false);
  EXPECT_EQ(Hits({10, 10}), (Names{"InNested"}));
  EXPECT_TRUE(Hits({150, 150}).empty());
}

TEST_F(RaycastOrderTest, CanvasGroupsAndMasksFilter) {
  Canvas* canvas = MakeCanvas("Canvas");
  RectTransform* group = MakeRect("Group", canvas, 0, 0, 200, 200);
  CanvasGroup* outer = group->GetSceneObject().AddComponent<CanvasGroup>();
  MakeImage("InGroup", group, 0, 0, 100, 100);
  RectTransform* inner = MakeRect("Inner", group, 0, 0, 100, 100);
  CanvasGroup* innerGroup = inner->GetSceneObject().AddComponent<CanvasGroup>();
  MakeImage("InInner", inner, 0, 0, 100, 100);
  EXPECT_EQ(Hits({10, 10}), (Names{"InInner", "InGroup"}));
  outer->SetBlocksRaycasts(false);
  EXPECT_TRUE(Hits({10, 10}).empty());
  innerGroup->SetIgnoreParentGroups(true);
  EXPECT_EQ(Hits({10, 10}), (Names{"InInner"}));
  outer->SetEnabled(false);  // a disabled group counts for nothing
  EXPECT_EQ(Hits({10, 10}), (Names{"InInner", "InGroup"}));

  Image* maskImage = MakeImage("Mask", canvas, 300, 300, 100, 100);
  maskImage->GetSceneObject().AddComponent<Mask>();
  MakeImage("Masked", maskImage, -50, -50, 300, 300);
  EXPECT_EQ(Hits({350, 350}), (Names{"Masked", "Mask"}));
  EXPECT_TRUE(Hits({290, 290}).empty());  // inside the child's rect, outside the mask
}

TEST_F(RaycastOrderTest, EventSystemAnswersForAFingerOrTheMouse) {
  EventSystem* events = MakeEventSystem();
  Canvas* canvas = MakeCanvas("Canvas");
  MakeImage("Panel", canvas, 0, 0, 500, 500);
  script.Press(0, {100, 100});
  script.Press(1, {800, 800});
  engine.Step();
  engine.Step();
  EXPECT_TRUE(events->IsPointerOverGameObject(0));
  EXPECT_FALSE(events->IsPointerOverGameObject(1));
  EXPECT_FALSE(events->IsPointerOverGameObject(2));   // no such finger
  EXPECT_FALSE(events->IsPointerOverGameObject());    // no mouse
  script.MouseMove({400, 400});
  engine.Step();
  EXPECT_TRUE(events->IsPointerOverGameObject());
}

}  // namespace
}  // namespace engine::test
