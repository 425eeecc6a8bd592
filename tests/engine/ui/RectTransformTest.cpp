// Rect transforms: the offset and size coupling, stretching with the parent, size-change notifications,
// pose moves, re-parenting, and screen pixels on an overlay canvas.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Screen.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RegisterUiTypes.h"
#include "engine/ui/UiBehaviour.h"
#include "UiTestScene.h"

namespace engine::test {
namespace {

void ExpectVec(const Vector2& actual, const Vector2& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

class RectTransformTest : public UiTest {
 protected:
  void SetUp() override {
    canvas = MakeCanvas("Canvas");
    parent = MakeRect("Parent", canvas, 100, 200, 400, 300);
  }
  Canvas* canvas = nullptr;
  RectTransform* parent = nullptr;
};

struct OffsetCase {
  Vector2 anchorMin, anchorMax, pivot;
  bool setMin;  // else set offsetMax
  Vector2 value;
  Vector2 sizeDelta, anchored;
};

TEST_F(RectTransformTest, SettingOneOffsetMovesOnlyThatCorner) {
  const std::vector<OffsetCase> cases = {
      // Centre anchors, centre pivot, starting at anchored (10, 20) size (100, 50).
      {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, true, {-60, -20}, {120, 65}, {0, 12.5f}},
      {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, false, {80, 60}, {120, 65}, {20, 27.5f}},
      // Stretched anchors, bottom-left pivot.
      {{0, 0}, {1, 1}, {0, 0}, true, {30, 40}, {80, 30}, {30, 40}},
      {{0, 0}, {1, 1}, {0, 0}, false, {-5, -5}, {-15, -25}, {10, 20}},
      // Top-right pivot: the lower-left corner moves, the anchored position (the top-right) stays.
      {{0, 0}, {1, 1}, {1, 1}, true, {0, 0}, {10, 20}, {10, 20}},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE("case " + std::to_string(i));
    const OffsetCase& c = cases[i];
    RectTransform* r = MakeRect("r", parent, 0, 0, 0, 0);
    r->SetPivot(c.pivot);
    r->SetLayoutValues(c.anchorMin, c.anchorMax, Vector2(10, 20), Vector2(100, 50));
    const Vector2 otherBefore = c.setMin ? r->OffsetMax() : r->OffsetMin();
    if (c.setMin) {
      r->SetOffsetMin(c.value);
      ExpectVec(r->OffsetMin(), c.value);
    } else {
      r->SetOffsetMax(c.value);
      ExpectVec(r->OffsetMax(), c.value);
    }
    ExpectVec(c.setMin ? r->OffsetMax() : r->OffsetMin(), otherBefore);
    ExpectVec(r->SizeDelta(), c.sizeDelta);
    ExpectVec(r->AnchoredPosition(), c.anchored);
  }
}

TEST_F(RectTransformTest, SafeAreaFitPlacesAStretchedRectOnTheRegion) {
  // A 1080 x 2340 parent, a safe area from y 210 (notch 60 + banner 150) to 2280. With the pivot at the
  // lower-left corner the size delta grows the rect from that corner, so offset then size lands on R.
  RectTransform* full = MakeRect("Full", canvas, 0, 0, 1080, 2340);
  RectTransform* safe = MakeRect("Safe", full, 0, 0, 0, 0);
  safe->SetLayoutValues(Vector2(0, 0), Vector2(1, 1), Vector2(0, 0), Vector2(0, 0));
  safe->SetOffsetMin(Vector2(0, 210));
  safe->SetSizeDelta(Vector2(1080 - 1080, 2070 - 2340));
  ExpectVec(safe->OffsetMin(), Vector2(0, 210));
  ExpectVec(safe->SizeDelta(), Vector2(0, -270));
  ExpectVec(safe->Size(), Vector2(1080, 2070));
  Vector3 corners[4];
  safe->GetWorldCorners(corners);
  ExpectVec(Vector2(corners[0]), Vector2(0, 210));
  ExpectVec(Vector2(corners[2]), Vector2(1080, 2280));
}

TEST_F(RectTransformTest, OverlayWorldPositionsArePixelsAtAnyScale) {
  canvas->SetScaleFactor(2.0f);
  ExpectVec(canvas->GetRectTransform().Size(), Vector2(500, 1000));
  RectTransform* topRight = MakeRect("TopRight", canvas, 0, 0, 50, 50);
  topRight->SetPivot(Vector2(1, 1));
  topRight->SetLayoutValues(Vector2(1, 1), Vector2(1, 1), Vector2(0, 0), Vector2(50, 50));
  Vector3 corners[4];
  topRight->GetWorldCorners(corners);
  ExpectVec(Vector2(corners[2]), Vector2(1000, 2000));
  ExpectVec(Vector2(corners[0]), Vector2(900, 1900));  // 50 units are 100 pixels at scale 2
  // The screen grows: the root rect follows at the next frame and the corner stays in the corner.
  Screen::SetSize(1200, 2000);
  engine.Step();
  topRight->GetWorldCorners(corners);
  ExpectVec(Vector2(corners[2]), Vector2(1200, 2000));
}

class DimensionsProbe : public UiBehaviour {
 public:
  int changes = 0;

 protected:
  void OnRectTransformDimensionsChange() override { ++changes; }
};

TEST_F(RectTransformTest, ASizeChangeReachesStretchedChildrenOnly) {
  DimensionsProbe* own = parent->GetSceneObject().AddComponent<DimensionsProbe>();
  RectTransform* stretched = MakeRect("Stretched", parent, 0, 0, 0, 0);
  stretched->SetPivot(Vector2(0.5f, 0.5f));
  stretched->SetLayoutValues(Vector2(0, 0), Vector2(1, 1), Vector2(0, 0), Vector2(-20, -20));
  DimensionsProbe* stretchedProbe = stretched->GetSceneObject().AddComponent<DimensionsProbe>();
  RectTransform* grandchild = MakeRect("Grand", stretched, 0, 0, 0, 0);
  grandchild->SetLayoutValues(Vector2(0.5f, 0), Vector2(0.5f, 1), Vector2(0, 0), Vector2(10, 0));
  DimensionsProbe* grandProbe = grandchild->GetSceneObject().AddComponent<DimensionsProbe>();
  RectTransform* fixed = MakeRect("Fixed", parent, 5, 5, 10, 10);
  DimensionsProbe* fixedProbe = fixed->GetSceneObject().AddComponent<DimensionsProbe>();

  parent->SetSizeDelta(Vector2(600, 300));
  EXPECT_EQ(own->changes, 1);
  EXPECT_EQ(stretchedProbe->changes, 1);
  EXPECT_EQ(grandProbe->changes, 0);  // stretched vertically only, and the height did not change
  EXPECT_EQ(fixedProbe->changes, 0);
  ExpectVec(stretched->Size(), Vector2(580, 280));
  parent->SetSizeDelta(Vector2(600, 500));
  EXPECT_EQ(grandProbe->changes, 1);
  ExpectVec(grandchild->Size(), Vector2(10, 480));
  // A stretched child stays centred on its parent (pivot 0.5 at the anchors' middle).
  Vector3 corners[4];
  stretched->GetWorldCorners(corners);
  ExpectVec(Vector2(corners[0]), Vector2(110, 210));
  // Moving does not notify.
  parent->SetAnchoredPosition(Vector2(0, 0));
  EXPECT_EQ(own->changes, 2);
}

TEST_F(RectTransformTest, PoseMovesAndReparentingKeepTheAnchoredPositionInStep) {
  RectTransform* r = MakeRect("r", parent, 30, 40, 10, 10);
  // Moving through the plain transform API updates the anchored position.
  r->SetPosition(Vector3(200, 300, 0));
  ExpectVec(r->AnchoredPosition(), Vector2(100, 100));
  // The parent moves: the child goes with it, anchored position unchanged.
  parent->SetAnchoredPosition(Vector2(0, 0));
  ExpectVec(Vector2(r->Position()), Vector2(100, 100));
  ExpectVec(r->AnchoredPosition(), Vector2(100, 100));
  // Re-parenting without keeping the world pose keeps the layout values under the new parent.
  RectTransform* other = MakeRect("Other", canvas, 500, 500, 200, 200);
  r->SetParent(other, false);
  ExpectVec(r->AnchoredPosition(), Vector2(100, 100));
  ExpectVec(Vector2(r->Position()), Vector2(600, 600));
  // Keeping the world pose changes the anchored position instead.
  r->SetParent(parent, true);
  ExpectVec(Vector2(r->Position()), Vector2(600, 600));
  ExpectVec(r->AnchoredPosition(), Vector2(600, 600));
}

TEST_F(RectTransformTest, EdgeInsetsAndSizesWithCurrentAnchors) {
  RectTransform* r = MakeRect("r", parent, 0, 0, 0, 0);
  r->SetPivot(Vector2(0.5f, 0.5f));
  r->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 10, 50);
  r->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Right, 20, 100);
  Vector3 corners[4];
  r->GetWorldCorners(corners);
  ExpectVec(Vector2(corners[2]), Vector2(100 + 400 - 20, 200 + 300 - 10));
  ExpectVec(Vector2(corners[0]), Vector2(100 + 400 - 120, 200 + 300 - 60));
  r->SetAnchors(Vector2(0, 0), Vector2(1, 0.5f));
  r->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 200);
  EXPECT_NEAR(r->SizeDelta().y, 50, 1e-4f);
  EXPECT_NEAR(r->Size().y, 200, 1e-4f);
}

TEST_F(RectTransformTest, AddingARectToAPositionedObjectKeepsItsPlace) {
  SceneObject* o = SceneObject::Create("o");
  o->GetTransform().SetParent(&parent->GetTransform(), false);
  o->GetTransform().SetLocalPosition(Vector3(7, 8, 3));
  RectTransform* r = o->AddComponent<RectTransform>();
  EXPECT_EQ(&o->GetTransform(), r);
  EXPECT_EQ(r->Parent(), parent);
  ExpectVec(Vector2(r->LocalPosition()), Vector2(7, 8));
  EXPECT_NEAR(r->AnchoredPosition3D().z, 3, 1e-5f);
  // Centre anchors, centre pivot in a parent with a bottom-left pivot: measured from the parent's centre.
  ExpectVec(r->AnchoredPosition(), Vector2(7 - 200, 8 - 150));
}

struct ScalerCase {
  int width, height;
  CanvasScaler::ScreenMatchMode mode;
  float match;
  float factor;
};

TEST_F(RectTransformTest, CanvasScalerFollowsTheScreen) {
  CanvasScaler* scaler = canvas->GetSceneObject().AddComponent<CanvasScaler>();
  scaler->SetScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution(Vector2(1080, 1920));
  const std::vector<ScalerCase> cases = {
      {1080, 1920, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0.0f, 1.0f},
      {540, 1920, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0.0f, 0.5f},
      {540, 1920, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 1.0f, 1.0f},
      {540, 3840, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 1.0f, 2.0f},   // only the height moved
      {540, 3840, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0.5f, 1.0f},  // log blend of 0.5 and 2
      {540, 3840, CanvasScaler::ScreenMatchMode::Expand, 0.0f, 0.5f},
      {540, 3840, CanvasScaler::ScreenMatchMode::Shrink, 0.0f, 2.0f},
  };
  for (const ScalerCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    Screen::SetSize(c.width, c.height);
    scaler->SetScreenMatchMode(c.mode);
    scaler->SetMatchWidthOrHeight(c.match);
    engine.Step();
    EXPECT_NEAR(canvas->ScaleFactor(), c.factor, 1e-4f);
    ExpectVec(canvas->GetRectTransform().Size(), Vector2(c.width / c.factor, c.height / c.factor));
  }
}

// The UI system remembers which scaler a canvas has between frames: one added later must follow the
// screen from the next frame, and one destroyed must stop counting at once.
TEST_F(RectTransformTest, AScalerAddedOrDestroyedLaterCountsFromTheNextFrame) {
  engine.Step();
  CanvasScaler* scaler = canvas->GetSceneObject().AddComponent<CanvasScaler>();
  scaler->SetScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution(Vector2(1000, 2000));
  Screen::SetSize(500, 1000);
  engine.Step();
  EXPECT_NEAR(canvas->ScaleFactor(), 0.5f, 1e-5f);
  ExpectVec(canvas->GetRectTransform().Size(), Vector2(1000, 2000));
  Object::DestroyImmediate(scaler);
  EXPECT_EQ(canvas->ScaleFactor(), 1.0f);
  Screen::SetSize(2000, 4000);
  engine.Step();
  EXPECT_EQ(canvas->ScaleFactor(), 1.0f);
  ExpectVec(canvas->GetRectTransform().Size(), Vector2(2000, 4000));
}

// A rect that takes the place of a plain transform adopts the rect children it finds: they measure from
// it at once, and keep following it.
TEST_F(RectTransformTest, ARectTakingOverAPlainTransformAdoptsItsRectChildren) {
  SceneObject* holder = SceneObject::Create("holder");
  holder->GetTransform().SetParent(&parent->GetTransform(), false);
  RectTransform* child = MakeRect("child", nullptr, 0, 0, 0, 0);
  child->SetParent(&holder->GetTransform(), false);
  child->SetLayoutValues(Vector2(0, 0), Vector2(1, 1), Vector2(0, 0), Vector2(0, 0));  // stretched over its parent
  ExpectVec(child->Size(), Vector2(0, 0));  // a plain transform has no rect to stretch over
  RectTransform* rect = holder->AddComponent<RectTransform>();
  ExpectVec(child->Size(), rect->Size());
  rect->SetSizeDelta(Vector2(60, 20));
  rect->SetLocalPosition(Vector3(5, 5, 0));
  ExpectVec(child->Size(), Vector2(60, 20));
}

// A root canvas's rect is put back in place at every refresh, whatever moved it since the last one that
// found it in place: a script through the pose API, a new screen size, or a scale factor written straight
// into the field (as the inspector and scene reads do).
TEST_F(RectTransformTest, ARootCanvasRectIsPutBackAfterEveryDisturbance) {
  struct DisturbanceCase {
    const char* name;
    void (*disturb)(Canvas& canvas);
    int width, height;
    float factor;
  };
  const std::vector<DisturbanceCase> cases = {
      {"moved", [](Canvas& c) { c.GetRectTransform().SetLocalPosition(Vector3(10, 20, 5)); }, 1000, 2000, 1.0f},
      {"turned", [](Canvas& c) { c.GetRectTransform().SetLocalEulerAngles(Vector3(0, 0, 30)); }, 1000, 2000, 1.0f},
      {"scaled", [](Canvas& c) { c.GetRectTransform().SetLocalScale(Vector3(2, 2, 2)); }, 1000, 2000, 1.0f},
      {"moved by the world pose", [](Canvas& c) { c.GetRectTransform().SetPosition(Vector3(1, 2, 3)); }, 1000, 2000,
       1.0f},
      {"new screen", [](Canvas&) { Screen::SetSize(600, 800); }, 600, 800, 1.0f},
      {"factor written into the field",
       [](Canvas& c) {
         RegisterUiTypes();
         const TypeInfo* type = TypeRegistry::Global().Find<Canvas>();
         ASSERT_NE(type, nullptr);
         ASSERT_TRUE(type->FindField("m_scaleFactor")->Set(type->AddressOf(c), Value(2.0f)));
       },
       1000, 2000, 2.0f},
  };
  for (const DisturbanceCase& c : cases) {
    SCOPED_TRACE(c.name);
    Screen::SetSize(1000, 2000);
    canvas->SetScaleFactor(1.0f);
    engine.Step();
    engine.Step();  // a second refresh finds everything in place
    c.disturb(*canvas);
    ui.RefreshScreenCanvases();
    const RectTransform& rect = canvas->GetRectTransform();
    EXPECT_EQ(rect.LocalRotation(), Quaternion::Identity());
    EXPECT_EQ(rect.LocalScale(), Vector3(c.factor, c.factor, c.factor));
    EXPECT_TRUE(Vector3::Approximately(rect.LocalPosition(), Vector3(c.width * 0.5f, c.height * 0.5f, 0), 1e-3f));
    ExpectVec(rect.SizeDelta(), Vector2(c.width / c.factor, c.height / c.factor));
  }
}

// Writes a field the way scene reads and the inspector do: straight into the storage, past every setter.
void WriteField(Component& component, const char* field, const Value& value) {
  RegisterUiTypes();
  const TypeInfo* type = TypeRegistry::Global().TypeOf(component);
  ASSERT_NE(type, nullptr);
  const FieldInfo* info = type->FindField(field);
  ASSERT_NE(info, nullptr) << field;
  ASSERT_TRUE(info->Set(type->AddressOf(component), value)) << field;
}

// A scaled root canvas whose upkeep found everything in place follows whatever that upkeep reads when it
// changes afterwards: each scaler setting and each canvas and rect field written straight into its
// storage, the screen's density, a parent's pose, a new rect in the old one's place, the scaler destroyed,
// and a render mode written back to an overlay after the rect moved while the canvas was a world canvas.
TEST_F(RectTransformTest, ASettledScaledCanvasFollowsEachInputOfItsUpkeep) {
  struct InputCase {
    const char* name;
    void (*prepare)(Canvas& canvas, CanvasScaler& scaler);  // before the canvas settles, or null
    void (*change)(Canvas& canvas, CanvasScaler& scaler);
    float factor;
    float pixelsPerUnit;
  };
  // The scaler starts with a width ratio of 2 and a height ratio of 1, matching the width: factor 2.
  const std::vector<InputCase> cases = {
      {"reference resolution", nullptr,
       [](Canvas&, CanvasScaler& s) { WriteField(s, "m_referenceResolution", Value(Vector2(1000, 2000))); }, 1, 100},
      {"match", nullptr, [](Canvas&, CanvasScaler& s) { WriteField(s, "m_matchWidthOrHeight", Value(1.0f)); }, 1, 100},
      {"scale mode", nullptr, [](Canvas&, CanvasScaler& s) { WriteField(s, "m_scaleMode", Value::Enum(0)); }, 1, 100},
      {"screen match mode", nullptr, [](Canvas&, CanvasScaler& s) { WriteField(s, "m_screenMatchMode", Value::Enum(1)); },
       1, 100},
      {"constant factor", [](Canvas&, CanvasScaler& s) { WriteField(s, "m_scaleMode", Value::Enum(0)); },
       [](Canvas&, CanvasScaler& s) { WriteField(s, "m_scaleFactor", Value(4.0f)); }, 4, 100},
      {"screen density", [](Canvas&, CanvasScaler& s) { WriteField(s, "m_scaleMode", Value::Enum(2)); },
       [](Canvas&, CanvasScaler&) { Screen::SetDpi(216); }, 3, 100},
      {"fallback density", [](Canvas&, CanvasScaler& s) { WriteField(s, "m_scaleMode", Value::Enum(2)); },
       [](Canvas&, CanvasScaler& s) { WriteField(s, "m_fallbackScreenDpi", Value(144.0f)); }, 2, 100},
      {"physical unit",
       [](Canvas&, CanvasScaler& s) {
         WriteField(s, "m_scaleMode", Value::Enum(2));
         WriteField(s, "m_fallbackScreenDpi", Value(144.0f));
       },
       [](Canvas&, CanvasScaler& s) { WriteField(s, "m_physicalUnit", Value::Enum(2)); }, 144, 100},
      {"scaler's pixels per unit", nullptr,
       [](Canvas&, CanvasScaler& s) { WriteField(s, "m_referencePixelsPerUnit", Value(50.0f)); }, 2, 50},
      {"canvas's pixels per unit", nullptr,
       [](Canvas& c, CanvasScaler&) { WriteField(c, "m_referencePixelsPerUnit", Value(10.0f)); }, 2, 100},
      {"canvas's factor", nullptr, [](Canvas& c, CanvasScaler&) { WriteField(c, "m_scaleFactor", Value(3.0f)); }, 2, 100},
      {"rect's size", nullptr,
       [](Canvas& c, CanvasScaler&) { WriteField(c.GetRectTransform(), "m_sizeDelta", Value(Vector2(1, 1))); }, 2, 100},
      {"rect's anchor", nullptr,
       [](Canvas& c, CanvasScaler&) { WriteField(c.GetRectTransform(), "m_anchorMax", Value(Vector2(1, 1))); }, 2, 100},
      {"rect's pivot", nullptr,
       [](Canvas& c, CanvasScaler&) { WriteField(c.GetRectTransform(), "m_pivot", Value(Vector2(0, 0))); }, 2, 100},
      {"new rect", nullptr, [](Canvas& c, CanvasScaler&) { c.GetSceneObject().AddComponent<RectTransform>(); }, 2, 100},
      {"scaler destroyed", nullptr, [](Canvas&, CanvasScaler& s) { Object::DestroyImmediate(&s); }, 1, 100},
      {"parent moved",
       [](Canvas& c, CanvasScaler&) { c.GetTransform().SetParent(&SceneObject::Create("holder")->GetTransform(), false); },
       [](Canvas& c, CanvasScaler&) { c.GetTransform().Parent()->SetLocalPosition(Vector3(70, 80, 90)); }, 2, 100},
      {"parent scaled",
       [](Canvas& c, CanvasScaler&) { c.GetTransform().SetParent(&SceneObject::Create("holder")->GetTransform(), false); },
       [](Canvas& c, CanvasScaler&) { c.GetTransform().Parent()->SetLocalScale(Vector3(4, 4, 4)); }, 2, 100},
      {"overlay again",
       [](Canvas& c, CanvasScaler&) {
         WriteField(c, "m_renderMode", Value::Enum(static_cast<int32_t>(RenderMode::WorldSpace)));
       },
       [](Canvas& c, CanvasScaler&) {
         c.GetTransform().SetLocalPosition(Vector3(1, 2, 3));
         Engine::Current().GetService<UiSystem>().RefreshScreenCanvases();
         WriteField(c, "m_renderMode", Value::Enum(static_cast<int32_t>(RenderMode::ScreenSpaceOverlay)));
       },
       2, 100},
  };
  for (const InputCase& c : cases) {
    SCOPED_TRACE(c.name);
    Screen::SetSize(1000, 2000);
    Screen::SetDpi(0);
    Canvas* scaled = MakeCanvas(std::string("Scaled ") + c.name);
    CanvasScaler* scaler = scaled->GetSceneObject().AddComponent<CanvasScaler>();
    scaler->SetScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution(Vector2(500, 2000));
    if (c.prepare) c.prepare(*scaled, *scaler);
    ui.RefreshScreenCanvases();
    ui.RefreshScreenCanvases();  // finds everything in place
    c.change(*scaled, *scaler);
    ui.RefreshScreenCanvases();
    const RectTransform& rect = scaled->GetRectTransform();
    EXPECT_FLOAT_EQ(scaled->ScaleFactor(), c.factor);
    EXPECT_FLOAT_EQ(scaled->ReferencePixelsPerUnit(), c.pixelsPerUnit);
    EXPECT_EQ(rect.Rotation(), Quaternion::Identity());
    EXPECT_TRUE(Vector3::Approximately(rect.LossyScale(), Vector3(c.factor, c.factor, c.factor), 1e-4f));
    EXPECT_TRUE(Vector3::Approximately(rect.Position(), Vector3(500, 1000, 0), 1e-3f));
    ExpectVec(rect.AnchorMin(), Vector2(0, 0));
    ExpectVec(rect.AnchorMax(), Vector2(0, 0));
    ExpectVec(rect.Pivot(), Vector2(0.5f, 0.5f));
    ExpectVec(rect.SizeDelta(), Vector2(1000 / c.factor, 2000 / c.factor));
    Object::DestroyImmediate(&scaled->GetSceneObject());
  }
}

}  // namespace
}  // namespace engine::test
