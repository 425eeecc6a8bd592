#pragma once
// Shared helpers of the tween tests: a component that runs a function in its update, so tweens can be
// made inside a frame, and an engine with a transform to tween.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace engine::test {

class UpdateHook : public Component {
 public:
  std::function<void()> onUpdate;

 protected:
  void Update() override {
    if (onUpdate) onUpdate();
  }
};

// Runs f inside the Update phase of the next frame (the frame's tween tick follows).
inline void RunInNextUpdate(Engine& engine, std::function<void()> f) {
  UpdateHook* hook = SceneObject::Create("hook")->AddComponent<UpdateHook>();
  hook->onUpdate = std::move(f);
  engine.Step();
  Object::DestroyImmediate(&hook->GetSceneObject());
}

}  // namespace engine::test
