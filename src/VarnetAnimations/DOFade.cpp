/*
 * Drives a canvas group's alpha between two values, by tween or at once. Varnet, SetToStartValue
 * and Display fetch the group through the caching lookup, while UpdateCanvasGroup relies on one of
 * them having done so.
 */
#include "VarnetAnimations/DOFade.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/UiTweens.h"

namespace VarnetAnimations {

void DOFade::Describe(engine::TypeBuilder<DOFade>& type) {
  type.Name("VarnetAnimations.DOFade").Base<VarnetAnimation>();
  type.Field("startAlpha", &DOFade::startAlpha).Serialized();
  type.Field("endAlpha", &DOFade::endAlpha).Serialized();
  type.Field("canvasGroup", &DOFade::canvasGroup).Private();
  type.Method("UpdateCanvasGroup", &DOFade::UpdateCanvasGroup).Params({"value"});
}

engine::Tween DOFade::Varnet(bool forward) {
  engine::CanvasGroup* group = CanvasGroup();
  if (!group) return {};
  return engine::UiTweens::Fade(*group, forward ? endAlpha : startAlpha, duration);
}

void DOFade::SetToStartValue(bool forward) {
  if (engine::CanvasGroup* group = CanvasGroup()) group->SetAlpha(forward ? startAlpha : endAlpha);
}

engine::Tween DOFade::Display(bool value, bool withFade) {
  if (withFade) return Varnet(value);
  // Here true means endAlpha, the opposite of SetToStartValue(true): with startAlpha 0 and
  // endAlpha 1, Display(true, false) sets 1.
  if (engine::CanvasGroup* group = CanvasGroup()) group->SetAlpha(value ? endAlpha : startAlpha);
  return {};
}

void DOFade::UpdateCanvasGroup(bool value) {
  // Reads the cached field directly, so this call does not start a lookup.
  engine::CanvasGroup* group = canvasGroup.Get();
  if (!group) return;
  group->SetInteractable(value);
  group->SetBlocksRaycasts(value);
}

}  // namespace VarnetAnimations
