/*
 * Moves and turns the piece by tweening its transform directly, and leaves chain, level and
 * snapping to MergeElement. SnapToTarget works through these two tweens, so it does not depend on
 * the body that Init looks up.
 */
#include "Fendrel/MergeElement2D.h"

#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tweens.h"

namespace Fendrel {

void MergeElement2D::Describe(engine::TypeBuilder<MergeElement2D>& type) {
  type.Name("Fendrel.MergeElement2D").Base<MergeElement>();
  type.Field("m_rigidbody", &MergeElement2D::m_rigidbody).Private();
}

void MergeElement2D::Init(int level, MergeElementType* mergeElementType) {
  MergeElement::Init(level, mergeElementType);
  m_rigidbody = GetComponent<engine::Rigidbody>();
}

void MergeElement2D::MovePosition(const engine::Vector3& /*position*/) {
  engine::Log::Error("MergeElement2D.MovePosition is not implemented", this);
}

// Unlike MergeElement3D, this leaves the body's kinematic state as it is; only the transform is
// driven.
engine::Tween MergeElement2D::MoveTo(const engine::Vector3& targetPosition, float duration) {
  return engine::Tweens::Move(GetTransform(), targetPosition, duration);
}

engine::Tween MergeElement2D::RotateTo(const engine::Quaternion& targetRotation, float duration) {
  return engine::Tweens::RotateQuaternion(GetTransform(), targetRotation, duration);
}

void MergeElement2D::ClampPosition(engine::Camera& /*camera*/) {
  engine::Log::Error("MergeElement2D.ClampPosition is not implemented", this);
}

}  // namespace Fendrel
