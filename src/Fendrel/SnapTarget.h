#pragma once
// A trigger area onto which a piece can snap: a piece given this target (MergeElement::AddTarget) tells its
// drag controller when it enters the area, and a release then snaps it onto the target's pose. The target
// can also send away the pieces that overlap its colliders. Its object carries a trigger collider.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {
class Collider;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace Fendrel {

class MergeElement;
class MergeElementType;

class SnapTarget : public engine::Component {
 public:
  static constexpr float c_expulseSeconds = 0.5f;

  SnapTarget();
  static void Describe(engine::TypeBuilder<SnapTarget>& type);

  engine::Vector3 Position() const;
  engine::Quaternion Rotation() const;
  // The chain the target is meant for (nothing reads it).
  MergeElementType* GetMergeElementType() const;
  // Activates or deactivates the target's object; a completed snap deactivates it.
  void SetActive(bool value);
  // Every 3D piece whose collider overlaps one of the expulse colliders moves to ExpulsePoint() over half a
  // second, once even when it overlaps several, and falls freely again when it arrives.
  void ExpulseInsideElement(const std::vector<MergeElement*>& mergeElements);
  static engine::Vector3 ExpulsePoint() { return engine::Vector3(0.0f, 2.0f, -9.0f); }

  // For targets built in code.
  void AddExpulseCollider(engine::Collider* collider);
  const std::vector<engine::Ref<engine::Collider>>& ExpulseColliders() const { return m_expulseColliders; }

 protected:
  void Awake() override;
  void Start() override {}
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  engine::Ref<MergeElementType> m_mergeElementType;
  std::vector<engine::Ref<engine::Collider>> m_expulseColliders;
  engine::Ref<engine::Collider> m_collider;
};

}  // namespace Fendrel
