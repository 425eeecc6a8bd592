// The UI classes in the type registry: a scene document builds a working UI (rects placed from their
// fields, events bound by name), and a cloned UI template lands where its layout values say.
#include <gtest/gtest.h>

#include "engine/data/JsonText.h"
#include "engine/data/ObjectCloner.h"
#include "engine/data/ObjectGraphReader.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/RegisterUiTypes.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "UiTestScene.h"

namespace engine::test {
namespace {

// Checks the UI types through the registry, a loaded document and a clone. The fixture registers
// the types before each test, and Load turns JSON text into live objects in the engine's active
// scene, where the scene test finds them by object name. Placement is compared in world corners,
// which are pixels under an overlay canvas, so the expected numbers follow from the layout values
// and the 1000 x 2000 screen. The cloning test builds its template in code and needs no document.
class RegisterUiTypesTest : public UiTest {
 protected:
  // Runs before each test of the fixture, so registration has to bear being repeated in one
  // process.
  void SetUp() override { RegisterUiTypes(); }

  // The checks are EXPECT because gtest's fatal ASSERT needs a function returning void; after a
  // failed parse the build still runs on whatever the document holds.
  ObjectGraph Load(const std::string& text) {
    Json document;
    std::string error;
    EXPECT_TRUE(JsonText::Parse(text, document, &error)) << error;
    ObjectGraph graph;
    EXPECT_TRUE(ObjectGraphReader::Build(document, engine.ActiveScene(), nullptr, graph, error)) << error;
    return graph;
  }
};

TEST_F(RegisterUiTypesTest, ControlsListTheirBaseFieldsFirst) {
  const TypeInfo* slider = TypeRegistry::Global().Find("engine.Slider");
  ASSERT_NE(slider, nullptr);
  ASSERT_NE(slider->Base(), nullptr);
  EXPECT_EQ(slider->Base()->QualifiedName(), "engine.Selectable");
  EXPECT_FALSE(slider->IsAbstract());
  EXPECT_TRUE(TypeRegistry::Global().Find("engine.Graphic")->IsAbstract());
  EXPECT_TRUE(TypeRegistry::Global().Find("engine.RectTransform")->IsTransform());
  // A nested enum is looked up by its class name, a plus sign and its own name.
  EXPECT_NE(TypeRegistry::Global().FindEnum("engine.InputField+ContentType"), nullptr);
}

TEST_F(RegisterUiTypesTest, ASceneFileBuildsAPlacedAndWiredUi) {
  // The slider's event targets id 5, a component listed only in the last object, so references
  // must also resolve forwards.
  const ObjectGraph graph = Load(R"({"kind": "scene", "objects": [
    {"id": 1, "name": "Canvas", "components": [
      {"type": "engine.RectTransform"},
      {"type": "engine.Canvas", "fields": {"m_sortingOrder": 4}},
      {"type": "engine.GraphicRaycaster"}]},
    {"id": 2, "name": "Panel", "parent": 1, "components": [
      {"type": "engine.RectTransform", "fields": {"m_anchorMin": {"x": 0, "y": 0}, "m_anchorMax": {"x": 1, "y": 1},
                                                  "m_sizeDelta": {"x": -100, "y": -200}}}]},
    {"id": 3, "name": "Slider", "parent": 2, "components": [
      {"type": "engine.RectTransform", "fields": {"m_anchorMin": {"x": 0, "y": 1}, "m_anchorMax": {"x": 0, "y": 1},
                                                  "m_pivot": {"x": 0, "y": 1}, "m_sizeDelta": {"x": 400, "y": 40}}},
      {"type": "engine.Image", "fields": {"m_color": {"r": 1, "g": 0, "b": 0, "a": 0.5}}},
      {"id": 4, "type": "engine.Slider", "fields": {"m_maxValue": 10, "m_value": 25, "m_wholeNumbers": true,
                                                    "m_onValueChanged": [{"target": {"id": 5}, "method": "SetFontSize"}]}}]},
    {"id": 6, "name": "Label", "parent": 2, "components": [
      {"type": "engine.RectTransform"}, {"id": 5, "type": "engine.Text", "fields": {"m_text": "start"}}]}
  ]})");
  SceneObject* sliderObject = SceneObject::Find("Slider");
  ASSERT_NE(sliderObject, nullptr);
  auto* rect = dynamic_cast<RectTransform*>(&sliderObject->GetTransform());
  ASSERT_NE(rect, nullptr);
  // The panel is the screen less 50 on each side and 100 top and bottom; the slider hangs from its top-left.
  Vector3 corners[4];
  rect->GetWorldCorners(corners);
  // Corner 1 is the top left and corner 3 the bottom right: with anchor and pivot at (0, 1), the
  // 400 x 40 slider runs from (50, 1900) to (450, 1860).
  EXPECT_NEAR(corners[1].x, 50, 1e-3f);
  EXPECT_NEAR(corners[1].y, 1900, 1e-3f);
  EXPECT_NEAR(corners[3].x, 450, 1e-3f);
  EXPECT_NEAR(corners[3].y, 1860, 1e-3f);
  Slider* slider = sliderObject->GetComponent<Slider>();
  EXPECT_EQ(slider->Value(), 10);  // the stored 25 is repaired to the range
  // The panel lies under this point too but has no graphic, so only the slider's half-transparent
  // image is hit.
  EXPECT_EQ(Hits({100, 1880}), (std::vector<std::string>{"Slider"}));
  // Moving from 10 to 3 is a real change, so the event fires and hands the new value to the
  // label's SetFontSize.
  slider->SetValue(3);
  EXPECT_EQ(SceneObject::Find("Label")->GetComponent<Text>()->FontSize(), 3.0f);
}

TEST_F(RegisterUiTypesTest, ACloneUnderACanvasLandsByItsLayoutValues) {
  Canvas* canvas = MakeCanvas("Canvas");
  RectTransform* templ = MakeRect("Bar", canvas, 0, 0, 0, 0);
  templ->SetLayoutValues(Vector2(1, 0), Vector2(1, 0), Vector2(-10, 10), Vector2(200, 30));
  templ->SetPivot(Vector2(1, 0));
  MakeRect("Fill", templ, 0, 0, 0, 0)->SetLayoutValues(Vector2(0, 0), Vector2(0.5f, 1), Vector2(0, 0), Vector2(0, 0));
  RectTransform* holder = MakeRect("Holder", canvas, 100, 100, 500, 500);
  // Passing false keeps the layout values rather than the world pose, so the clone is measured
  // from the holder's corner and not left where the template stands.
  SceneObject* clone = ObjectCloner::Instantiate(templ->GetSceneObject(), holder, false);
  ASSERT_NE(clone, nullptr);
  auto& cloneRect = dynamic_cast<RectTransform&>(clone->GetTransform());
  EXPECT_EQ(cloneRect.AnchoredPosition(), Vector2(-10, 10));
  auto* fill = dynamic_cast<RectTransform*>(cloneRect.Find("Fill"));
  ASSERT_NE(fill, nullptr);
  Vector3 corners[4];
  fill->GetWorldCorners(corners);
  // The holder's lower-right corner is (600, 100), which puts the clone's pivot at (590, 110) and
  // its 200 x 30 rect at x 390 to 590; Fill covers the left half, x 390 to 490.
  EXPECT_NEAR(corners[0].x, 100 + 500 - 10 - 200, 1e-3f);
  EXPECT_NEAR(corners[0].y, 110, 1e-3f);
  EXPECT_NEAR(corners[2].x, 100 + 500 - 10 - 100, 1e-3f);
  EXPECT_NEAR(corners[2].y, 140, 1e-3f);
}

}  // namespace
}  // namespace engine::test
