/*
 * Moves the object between two world positions, wherever its parent stands, by a tween or a jump.
 */
#include "VarnetAnimations/DOMove.h"

#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tweens.h"

namespace VarnetAnimations {

void DOMove::Describe(engine::TypeBuilder<DOMove>& type) {
  type.Name("VarnetAnimations.DOMove").Base<VarnetAnimation>();
  type.Field("startPosition", &DOMove::startPosition).Serialized();
  type.Field("endPosition", &DOMove::endPosition).Serialized();
}

engine::Tween DOMove::Varnet(bool forward) { return engine::Tweens::Move(GetTransform(), forward ? endPosition : startPosition, duration); }

void DOMove::SetToStartValue(bool forward) {
  // Varnet passes no origin to its tween, so this jump is what puts the object at the beginning of
  // a run.
  GetTransform().SetPosition(forward ? startPosition : endPosition);
}

}  // namespace VarnetAnimations
