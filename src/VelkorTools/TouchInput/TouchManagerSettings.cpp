/*
 * Pairs each settings field with a registry name spelled exactly like the member, so a renamed
 * member needs its string looked at too.
 */
#include "VelkorTools/TouchInput/TouchManagerSettings.h"

#include "engine/reflect/TypeBuilder.h"

namespace VelkorTools::TouchInput {

void TouchManagerSettings::Describe(engine::TypeBuilder<TouchManagerSettings>& type) {
  type.Name("VelkorTools.TouchInput.TouchManagerSettings");
  type.Field("useRectZone", &TouchManagerSettings::useRectZone);
  type.Field("touchZoneInverse", &TouchManagerSettings::touchZoneInverse);
  // The touch manager turns this into pixels when it is built; a later change needs SetRectZone.
  type.Field("touchRectArea", &TouchManagerSettings::touchRectArea);
  // Read only in the touch manager's constructor, so changing it does not resize a live manager.
  type.Field("MaxSimultaneousTouch", &TouchManagerSettings::MaxSimultaneousTouch);
  type.Field("overrideDoubleTouchMode", &TouchManagerSettings::overrideDoubleTouchMode);
  type.Field("useTwoFingerTouch", &TouchManagerSettings::useTwoFingerTouch);
  type.Field("useMoveType", &TouchManagerSettings::useMoveType);
  type.Field("moveTypeSensitivity", &TouchManagerSettings::moveTypeSensitivity);
  type.Field("useDragRestriction", &TouchManagerSettings::useDragRestriction);
  type.Field("dragTreshold", &TouchManagerSettings::dragTreshold);
  // This and the swipe limits are read at each press or release, so changes apply without a
  // rebuild.
  type.Field("TapTreshold", &TouchManagerSettings::TapTreshold);
  type.Field("swipeMaxDuration", &TouchManagerSettings::swipeMaxDuration);
  type.Field("swipeMinLength", &TouchManagerSettings::swipeMinLength);
}

}  // namespace VelkorTools::TouchInput
