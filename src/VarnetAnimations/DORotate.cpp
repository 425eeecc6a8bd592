/*
 * Turns the object in world space between two sets of Euler angles, by a tween or at once.
 */
#include "VarnetAnimations/DORotate.h"

#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tweens.h"

namespace VarnetAnimations {

void DORotate::Describe(engine::TypeBuilder<DORotate>& type) {
  type.Name("VarnetAnimations.DORotate").Base<VarnetAnimation>();
  type.Field("startRotation", &DORotate::startRotation).Serialized();
  type.Field("endRotation", &DORotate::endRotation).Serialized();
  type.Field("rotateMode", &DORotate::rotateMode).Serialized();
}

engine::Tween DORotate::Varnet(bool forward) { return engine::Tweens::Rotate(GetTransform(), forward ? endRotation : startRotation, duration, rotateMode); }

void DORotate::SetToStartValue(bool forward) {
  // Converts the angles because the transform stores a quaternion; rotateMode is left out, since a
  // jump has no path to choose.
  GetTransform().SetRotation(engine::Quaternion::Euler(forward ? startRotation : endRotation));
}

}  // namespace VarnetAnimations
