#pragma once
// An unfinished flat variant of the piece that nothing in the system creates: it stores its body at Init,
// raises the display-by-merge event without animating, and tweens its transform for moves and turns.
// Moving by the physics step and the clamp are not provided.
#include "Fendrel/MergeElement.h"

namespace engine {
class Rigidbody;
}  // namespace engine

namespace Fendrel {

class MergeElement2D : public MergeElement {
 public:
  static void Describe(engine::TypeBuilder<MergeElement2D>& type);

  void Init(int level, MergeElementType* mergeElementType) override;
  void StartDrag() override {}
  void StopDrag() override {}
  // Not provided: logs an error.
  void MovePosition(const engine::Vector3& position) override;
  engine::Tween MoveTo(const engine::Vector3& targetPosition, float duration) override;
  engine::Tween RotateTo(const engine::Quaternion& targetRotation, float duration) override;
  void Hide(float /*duration*/) override {}
  void Merge(MergeElement& /*mergeElement*/, float /*duration*/) override {}
  // Not provided: logs an error.
  void ClampPosition(engine::Camera& camera) override;

 private:
  engine::Ref<engine::Rigidbody> m_rigidbody;
};

}  // namespace Fendrel
