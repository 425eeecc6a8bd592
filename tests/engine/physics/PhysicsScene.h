#pragma once
// A small physics scene for tests: an engine whose frames are exactly one fixed step, and helpers that make
// ground, boxes and spheres, plus a component that records the contact and trigger callbacks it hears.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace engine::test {

// Records every contact and trigger callback as "Kind:otherName", and keeps the last collision report.
class ContactRecorder : public Component {
 public:
  std::vector<std::string> events;
  Collision lastEnter;
  Vector3 lastEnterNormal;

  int Count(const std::string& event) const {
    int n = 0;
    for (const std::string& e : events) n += e == event ? 1 : 0;
    return n;
  }

 protected:
  void OnCollisionEnter(const Collision& c) override {
    events.push_back("CollisionEnter:" + c.collider->Name());
    lastEnter = c;
  }
  void OnCollisionStay(const Collision& c) override { events.push_back("CollisionStay:" + c.collider->Name()); }
  void OnCollisionExit(const Collision& c) override { events.push_back("CollisionExit:" + c.collider->Name()); }
  void OnTriggerEnter(Collider& other) override { events.push_back("TriggerEnter:" + other.Name()); }
  void OnTriggerStay(Collider& other) override { events.push_back("TriggerStay:" + other.Name()); }
  void OnTriggerExit(Collider& other) override { events.push_back("TriggerExit:" + other.Name()); }
};

inline EngineSettings OneStepPerFrame() {
  EngineSettings settings;
  settings.frameSeconds = 0.02;
  return settings;
}

class PhysicsScene : public ::testing::Test {
 protected:
  Engine engine{OneStepPerFrame()};

  static SceneObject* Make(const std::string& name, const Vector3& position, int layer = 0) {
    SceneObject* object = SceneObject::Create(name);
    object->GetTransform().SetPosition(position);
    object->SetLayer(layer);
    return object;
  }
  // A static slab whose top face is at y = 0.
  static BoxCollider* MakeGround(const std::string& name = "Ground") {
    BoxCollider* box = Make(name, Vector3(0, -0.5f, 0))->AddComponent<BoxCollider>();
    box->SetSize(Vector3(40, 1, 40));
    return box;
  }
  static BoxCollider* MakeBox(const std::string& name, const Vector3& position, const Vector3& size = Vector3::One(),
                              int layer = 0) {
    BoxCollider* box = Make(name, position, layer)->AddComponent<BoxCollider>();
    box->SetSize(size);
    return box;
  }
  // A dynamic sphere of radius 0.5.
  static Rigidbody* MakeBall(const std::string& name, const Vector3& position, int layer = 0) {
    SceneObject* object = Make(name, position, layer);
    object->AddComponent<SphereCollider>();
    return object->AddComponent<Rigidbody>();
  }
  static ContactRecorder* Listen(Component* on) { return on->GetSceneObject().AddComponent<ContactRecorder>(); }
};

}  // namespace engine::test
