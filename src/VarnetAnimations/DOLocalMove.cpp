/*
 * Moves the object relative to its parent, either by a tween to the run's destination or by a jump
 * to its origin.
 */
#include "VarnetAnimations/DOLocalMove.h"

#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tweens.h"

namespace VarnetAnimations {

void DOLocalMove::Describe(engine::TypeBuilder<DOLocalMove>& type) {
  type.Name("VarnetAnimations.DOLocalMove").Base<VarnetAnimation>();
  type.Field("startPosition", &DOLocalMove::startPosition).Serialized();
  type.Field("endPosition", &DOLocalMove::endPosition).Serialized();
}

engine::Tween DOLocalMove::Varnet(bool forward) { return engine::Tweens::LocalMove(GetTransform(), forward ? endPosition : startPosition, duration); }

void DOLocalMove::SetToStartValue(bool forward) {
  // The choice is the reverse of Varnet's: a backward run ends at startPosition, so it begins at
  // endPosition.
  GetTransform().SetLocalPosition(forward ? startPosition : endPosition);
}

}  // namespace VarnetAnimations
