/*
 * Turns the object in world space between two stored quaternions, used without conversion by both
 * the tween and the jump.
 */
#include "VarnetAnimations/DORotateQuaternion.h"

#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tweens.h"

namespace VarnetAnimations {

void DORotateQuaternion::Describe(engine::TypeBuilder<DORotateQuaternion>& type) {
  type.Name("VarnetAnimations.DORotateQuaternion").Base<VarnetAnimation>();
  type.Field("startRotation", &DORotateQuaternion::startRotation).Serialized();
  type.Field("endRotation", &DORotateQuaternion::endRotation).Serialized();
}

engine::Tween DORotateQuaternion::Varnet(bool forward) { return engine::Tweens::RotateQuaternion(GetTransform(), forward ? endRotation : startRotation, duration); }

void DORotateQuaternion::SetToStartValue(bool forward) {
  // Sets the origin of a run, the opposite end from Varnet's: forward begins at startRotation,
  // backward at endRotation.
  GetTransform().SetRotation(forward ? startRotation : endRotation);
}

}  // namespace VarnetAnimations
