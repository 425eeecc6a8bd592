/*
 * Moves a UI rectangle between two anchored positions: Varnet tweens toward the end that the
 * direction leads to, and SetToStartValue jumps to the opposite one.
 */
#include "VarnetAnimations/DOAnchorPos.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/UiTweens.h"

namespace VarnetAnimations {

void DOAnchorPos::Describe(engine::TypeBuilder<DOAnchorPos>& type) {
  type.Name("VarnetAnimations.DOAnchorPos").Base<VarnetAnimation>();
  type.Field("startPosition", &DOAnchorPos::startPosition).Serialized();
  type.Field("endPosition", &DOAnchorPos::endPosition).Serialized();
  type.Field("rectTransform", &DOAnchorPos::rectTransform).Private();
}

engine::Tween DOAnchorPos::Varnet(bool forward) {
  engine::RectTransform* rect = RectTransform();
  if (!rect) return {};
  // Only the destination is passed, so startPosition has no effect on a forward run unless
  // SetToStartValue(true) was called before.
  return engine::UiTweens::AnchorPos(*rect, forward ? endPosition : startPosition, duration, false);
}

void DOAnchorPos::SetToStartValue(bool forward) {
  if (engine::RectTransform* rect = RectTransform()) rect->SetAnchoredPosition(forward ? startPosition : endPosition);
}

}  // namespace VarnetAnimations
