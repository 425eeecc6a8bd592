/*
 * Slides the object along its local x axis, by a tween to one end or a jump to the other.
 */
#include "VarnetAnimations/DOLocalMoveX.h"

#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tweens.h"

namespace VarnetAnimations {

void DOLocalMoveX::Describe(engine::TypeBuilder<DOLocalMoveX>& type) {
  type.Name("VarnetAnimations.DOLocalMoveX").Base<VarnetAnimation>();
  type.Field("startX", &DOLocalMoveX::startX).Serialized();
  type.Field("endX", &DOLocalMoveX::endX).Serialized();
}

engine::Tween DOLocalMoveX::Varnet(bool forward) { return engine::Tweens::LocalMoveX(GetTransform(), forward ? endX : startX, duration); }

void DOLocalMoveX::SetToStartValue(bool forward) {
  // The whole position is read first so that y and z survive: from (3, 5, 7) with startX 10,
  // forward gives (10, 5, 7).
  engine::Vector3 position = GetTransform().LocalPosition();
  position.x = forward ? startX : endX;
  GetTransform().SetLocalPosition(position);
}

}  // namespace VarnetAnimations
