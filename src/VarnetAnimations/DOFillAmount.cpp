/*
 * Fills or empties an image between two amounts, with Varnet tweening to the destination of a run
 * and SetToStartValue setting its origin.
 */
#include "VarnetAnimations/DOFillAmount.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/UiTweens.h"

namespace VarnetAnimations {

void DOFillAmount::Describe(engine::TypeBuilder<DOFillAmount>& type) {
  type.Name("VarnetAnimations.DOFillAmount").Base<VarnetAnimation>();
  type.Field("startFillAmount", &DOFillAmount::startFillAmount).Serialized();
  type.Field("endFillAmount", &DOFillAmount::endFillAmount).Serialized();
  type.Field("image", &DOFillAmount::image).Private();
}

engine::Tween DOFillAmount::Varnet(bool forward) {
  engine::Image* target = Image();
  if (!target) return {};
  // With startFillAmount 0 and endFillAmount 1, forward heads for 1 and backward for 0; the origin
  // is not passed along. Without an image the tween returned is empty.
  return engine::UiTweens::FillAmount(*target, forward ? endFillAmount : startFillAmount, duration);
}

void DOFillAmount::SetToStartValue(bool forward) {
  if (engine::Image* target = Image()) target->SetFillAmount(forward ? startFillAmount : endFillAmount);
}

}  // namespace VarnetAnimations
