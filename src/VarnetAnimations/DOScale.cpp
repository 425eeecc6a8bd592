/*
 * Resizes the object between two local scales, by a tween to the run's destination or at once to
 * its origin.
 */
#include "VarnetAnimations/DOScale.h"

#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tweens.h"

namespace VarnetAnimations {

void DOScale::Describe(engine::TypeBuilder<DOScale>& type) {
  type.Name("VarnetAnimations.DOScale").Base<VarnetAnimation>();
  type.Field("startScale", &DOScale::startScale).Serialized();
  type.Field("endScale", &DOScale::endScale).Serialized();
}

engine::Tween DOScale::Varnet(bool forward) { return engine::Tweens::Scale(GetTransform(), forward ? endScale : startScale, duration); }

void DOScale::SetToStartValue(bool forward) {
  // Call this before Varnet with the same direction to play the full range.
  GetTransform().SetLocalScale(forward ? startScale : endScale);
}

}  // namespace VarnetAnimations
