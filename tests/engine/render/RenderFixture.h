#pragma once
// A headless engine with an offscreen window and the render system: tests build a scene, step a frame
// and probe pixels of the captured frame.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/math/Color32.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/render/WindowSystem.h"

namespace engine::test {

class RenderFixture : public ::testing::Test {
 protected:
  static constexpr int c_width = 96;
  static constexpr int c_height = 160;

  void SetUp() override {
    std::string error;
    ASSERT_TRUE(engine.GetService<WindowSystem>().OpenHeadless(c_width, c_height, error)) << error;
    renderer = &engine.GetService<RenderSystem>();
  }

  // A main camera at position looking at target, clearing to a solid colour.
  Camera* AddCamera(const Vector3& position = {0, 0, -5}, const Vector3& target = {0, 0, 0},
                    const Color& background = Color::Black()) {
    SceneObject* object = SceneObject::Create("Camera");
    object->GetTransform().SetPosition(position);
    object->GetTransform().LookAt(target);
    Camera* camera = object->AddComponent<Camera>();
    camera->SetMainCamera(true);
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(background);
    return camera;
  }

  // A screen-space overlay canvas: its units are frame pixels.
  Canvas* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
    Canvas* canvas = SceneObject::Create(name)->AddComponent<Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    return canvas;
  }

  // A rect under parent covering [x, x+w) x [y, y+h) of it, measured from its bottom-left corner.
  RectTransform* MakeRect(const std::string& name, Component* parent, float x, float y, float w, float h) {
    RectTransform* rect = SceneObject::Create(name)->AddComponent<RectTransform>();
    rect->SetParent(&parent->GetTransform(), false);
    rect->SetPivot(Vector2(0, 0));
    rect->SetLayoutValues(Vector2(0, 0), Vector2(0, 0), Vector2(x, y), Vector2(w, h));
    return rect;
  }

  Image* MakeImage(const std::string& name, Component* parent, float x, float y, float w, float h,
                   const Color& color = Color::White()) {
    Image* image = MakeRect(name, parent, x, y, w, h)->GetSceneObject().AddComponent<Image>();
    image->SetColor(color);
    return image;
  }

  // Steps one frame and returns what it drew.
  std::shared_ptr<Texture> Frame() {
    engine.Step();
    std::shared_ptr<Texture> frame = renderer->CaptureFrame();
    EXPECT_TRUE(frame);
    return frame;
  }

  Engine engine;
  RenderSystem* renderer = nullptr;
};

// Within tolerance on each of r, g, b.
inline ::testing::AssertionResult ColorNear(Color32 actual, Color32 expected, int tolerance = 6) {
  auto close = [&](int a, int b) { return a - b <= tolerance && b - a <= tolerance; };
  if (close(actual.r, expected.r) && close(actual.g, expected.g) && close(actual.b, expected.b)) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "pixel (" << int(actual.r) << ", " << int(actual.g) << ", "
                                       << int(actual.b) << ") is not near (" << int(expected.r) << ", "
                                       << int(expected.g) << ", " << int(expected.b) << ")";
}

}  // namespace engine::test
