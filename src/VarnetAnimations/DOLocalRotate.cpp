/*
 * Turns the object relative to its parent between two sets of Euler angles, by a tween or at once.
 */
#include "VarnetAnimations/DOLocalRotate.h"

#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tweens.h"

namespace VarnetAnimations {

void DOLocalRotate::Describe(engine::TypeBuilder<DOLocalRotate>& type) {
  type.Name("VarnetAnimations.DOLocalRotate").Base<VarnetAnimation>();
  type.Field("startRotation", &DOLocalRotate::startRotation).Serialized();
  type.Field("endRotation", &DOLocalRotate::endRotation).Serialized();
  type.Field("rotateMode", &DOLocalRotate::rotateMode).Serialized();
}

engine::Tween DOLocalRotate::Varnet(bool forward) { return engine::Tweens::LocalRotate(GetTransform(), forward ? endRotation : startRotation, duration, rotateMode); }

void DOLocalRotate::SetToStartValue(bool forward) {
  // The ends are stored as angles and the transform takes a quaternion, hence the conversion.
  // rotateMode plays no part here; it shapes only the tween's way to its end.
  GetTransform().SetLocalRotation(engine::Quaternion::Euler(forward ? startRotation : endRotation));
}

}  // namespace VarnetAnimations
