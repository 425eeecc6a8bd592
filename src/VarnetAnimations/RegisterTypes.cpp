/*
 * Makes the animation classes known to the global type registry, so that their names, fields and
 * methods, as given by each Describe, can be found there. A new tween component needs its include
 * and its own Register line here.
 */
#include "VarnetAnimations/RegisterTypes.h"

#include "VarnetAnimations/DOAnchorPos.h"
#include "VarnetAnimations/DOFade.h"
#include "VarnetAnimations/DOFillAmount.h"
#include "VarnetAnimations/DOLocalMove.h"
#include "VarnetAnimations/DOLocalMoveX.h"
#include "VarnetAnimations/DOLocalMoveY.h"
#include "VarnetAnimations/DOLocalMoveZ.h"
#include "VarnetAnimations/DOLocalRotate.h"
#include "VarnetAnimations/DOLocalRotateQuaternion.h"
#include "VarnetAnimations/DOMove.h"
#include "VarnetAnimations/DORotate.h"
#include "VarnetAnimations/DORotateQuaternion.h"
#include "VarnetAnimations/DOScale.h"
#include "VarnetAnimations/DOSequence.h"
#include "VarnetAnimations/SequencePart.h"
#include "VarnetAnimations/VarnetAnimation.h"
#include "engine/reflect/TypeRegistry.h"

namespace VarnetAnimations {

void RegisterTypes() {
  engine::TypeRegistry& registry = engine::TypeRegistry::Global();
  // The registry learns the enum's names and numbers from this list alone, so the pairs must stay
  // in step with AddMethod, whose values DOSequence::Play switches on.
  registry.RegisterEnum<AddMethod>("VarnetAnimations.AddMethod",
                                   {{"Append", 0}, {"Insert", 1}, {"AppendInterval", 2}, {"AppendCallback", 3}});
  // The base goes in ahead of the tween classes that name it through Base in their Describe.
  registry.Register<VarnetAnimation>();
  registry.Register<DOAnchorPos>();
  registry.Register<DOFade>();
  registry.Register<DOFillAmount>();
  registry.Register<DOLocalMove>();
  registry.Register<DOLocalMoveX>();
  registry.Register<DOLocalMoveY>();
  registry.Register<DOLocalMoveZ>();
  registry.Register<DOLocalRotate>();
  registry.Register<DOLocalRotateQuaternion>();
  registry.Register<DOMove>();
  registry.Register<DORotate>();
  registry.Register<DORotateQuaternion>();
  registry.Register<DOScale>();
  registry.Register<DOSequence>();
}

}  // namespace VarnetAnimations
