#pragma once
// A small UI world for tests: an engine with a 1000 x 2000 screen, scripted touches, an event system and
// helpers that build canvases and rects in screen pixels.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine::test {

inline EngineSettings UiSettings() {
  EngineSettings s;
  s.screenWidth = 1000;
  s.screenHeight = 2000;
  return s;
}

class UiTest : public ::testing::Test {
 protected:
  Engine engine{UiSettings()};
  ScriptedInputSource& script = engine.GetService<InputSystem>().UseScriptedSource();
  UiSystem& ui = engine.GetService<UiSystem>();

  // An overlay canvas that takes pointers.
  Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0) {
    SceneObject* o = SceneObject::Create(name);
    Canvas* canvas = o->AddComponent<Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    o->AddComponent<GraphicRaycaster>();
    return canvas;
  }

  // A rect under parent, anchored at the parent's bottom-left corner, covering [x, x+w) x [y, y+h) of it.
  RectTransform* MakeRect(const std::string& name, Component* parent, float x, float y, float w, float h) {
    SceneObject* o = SceneObject::Create(name);
    RectTransform* rect = o->AddComponent<RectTransform>();
    if (parent) rect->SetParent(&parent->GetTransform(), false);
    rect->SetPivot(Vector2(0, 0));
    rect->SetLayoutValues(Vector2(0, 0), Vector2(0, 0), Vector2(x, y), Vector2(w, h));
    return rect;
  }

  Image* MakeImage(const std::string& name, Component* parent, float x, float y, float w, float h) {
    return MakeRect(name, parent, x, y, w, h)->GetSceneObject().AddComponent<Image>();
  }

  EventSystem* MakeEventSystem() { return SceneObject::Create("EventSystem")->AddComponent<EventSystem>(); }

  // Names of the objects under the point, topmost first. Every query also checks that the quick
  // "is anything there" answer agrees with the full list.
  std::vector<std::string> Hits(const Vector2& p) const {
    std::vector<std::string> names;
    for (const RaycastResult& r : ui.RaycastAll(p)) names.push_back(r.object->Name());
    EXPECT_EQ(ui.IsPointOverUi(p), !names.empty()) << "at (" << p.x << ", " << p.y << ")";
    return names;
  }
};

}  // namespace engine::test
