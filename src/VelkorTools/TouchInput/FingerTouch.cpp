/*
 * Describes the finger's stored fields to the reflection system; delta and diff are not among
 * them, being computed from the positions at each call.
 */
#include "VelkorTools/TouchInput/FingerTouch.h"

#include "engine/reflect/TypeBuilder.h"

namespace VelkorTools::TouchInput {

void FingerTouch::Describe(engine::TypeBuilder<FingerTouch>& type) {
  type.Name("VelkorTools.TouchInput.FingerTouch");
  type.Field("id", &FingerTouch::id);
  type.Field("current", &FingerTouch::current);
  type.Field("previous", &FingerTouch::previous);
  type.Field("start", &FingerTouch::start);
  type.Field("holdDuration", &FingerTouch::holdDuration);
  type.Field("isOverUI", &FingerTouch::isOverUI);
}

}  // namespace VelkorTools::TouchInput
