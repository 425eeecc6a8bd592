/*
 * Turns the object relative to its parent between two stored quaternions, which go to the tween
 * and the transform as they are, without passing through Euler angles.
 */
#include "VarnetAnimations/DOLocalRotateQuaternion.h"

#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tweens.h"

namespace VarnetAnimations {

void DOLocalRotateQuaternion::Describe(engine::TypeBuilder<DOLocalRotateQuaternion>& type) {
  type.Name("VarnetAnimations.DOLocalRotateQuaternion").Base<VarnetAnimation>();
  type.Field("startRotation", &DOLocalRotateQuaternion::startRotation).Serialized();
  type.Field("endRotation", &DOLocalRotateQuaternion::endRotation).Serialized();
}

engine::Tween DOLocalRotateQuaternion::Varnet(bool forward) { return engine::Tweens::LocalRotateQuaternion(GetTransform(), forward ? endRotation : startRotation, duration); }

void DOLocalRotateQuaternion::SetToStartValue(bool forward) {
  // A backward run starts where a forward one ends, so false selects endRotation, the value
  // Varnet(false) moves away from.
  GetTransform().SetLocalRotation(forward ? startRotation : endRotation);
}

}  // namespace VarnetAnimations
