/*
 * Slides the object along its local y axis, by a tween to one end or a jump to the other.
 */
#include "VarnetAnimations/DOLocalMoveY.h"

#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tweens.h"

namespace VarnetAnimations {

void DOLocalMoveY::Describe(engine::TypeBuilder<DOLocalMoveY>& type) {
  type.Name("VarnetAnimations.DOLocalMoveY").Base<VarnetAnimation>();
  type.Field("startY", &DOLocalMoveY::startY).Serialized();
  type.Field("endY", &DOLocalMoveY::endY).Serialized();
}

engine::Tween DOLocalMoveY::Varnet(bool forward) { return engine::Tweens::LocalMoveY(GetTransform(), forward ? endY : startY, duration); }

void DOLocalMoveY::SetToStartValue(bool forward) {
  // The setter takes all three coordinates, so x and z are read back first: from (3, 5, 7) with
  // startY 10, forward gives (3, 10, 7).
  engine::Vector3 position = GetTransform().LocalPosition();
  position.y = forward ? startY : endY;
  GetTransform().SetLocalPosition(position);
}

}  // namespace VarnetAnimations
