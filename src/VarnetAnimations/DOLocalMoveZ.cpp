/*
 * Slides the object along its local z axis, by a tween to one end or a jump to the other.
 */
#include "VarnetAnimations/DOLocalMoveZ.h"

#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tweens.h"

namespace VarnetAnimations {

void DOLocalMoveZ::Describe(engine::TypeBuilder<DOLocalMoveZ>& type) {
  type.Name("VarnetAnimations.DOLocalMoveZ").Base<VarnetAnimation>();
  type.Field("startZ", &DOLocalMoveZ::startZ).Serialized();
  type.Field("endZ", &DOLocalMoveZ::endZ).Serialized();
}

engine::Tween DOLocalMoveZ::Varnet(bool forward) { return engine::Tweens::LocalMoveZ(GetTransform(), forward ? endZ : startZ, duration); }

void DOLocalMoveZ::SetToStartValue(bool forward) {
  // Starting from the current position keeps x and y as they are: from (3, 5, 7) with startZ 10,
  // forward gives (3, 5, 10).
  engine::Vector3 position = GetTransform().LocalPosition();
  position.z = forward ? startZ : endZ;
  GetTransform().SetLocalPosition(position);
}

}  // namespace VarnetAnimations
