/*
 * Joins a component's enabled state to the shared touch manager: enabling adds one listener for
 * each of five events, disabling removes the same five. The handlers are pure virtual, so a
 * derived class supplies the reactions. A derived class that overrides OnEnable or OnDisable has
 * to call these versions, or its handlers are not added or removed.
 */
#include "VelkorTools/TouchInput/BaseTouchInput.h"

#include "VelkorTools/TouchInput/TouchInputHandler.h"
#include "engine/reflect/TypeBuilder.h"

namespace VelkorTools::TouchInput {

void BaseTouchInput::Describe(engine::TypeBuilder<BaseTouchInput>& type) {
  type.Name("VelkorTools.TouchInput.BaseTouchInput").Abstract();
}

void BaseTouchInput::OnEnable() {
  TouchManager& manager = TouchInputHandler::TOUCH_MANAGER();
  manager.OnTouchDown.AddListener(this, &BaseTouchInput::OnDown);
  manager.OnTouchUp.AddListener(this, &BaseTouchInput::OnUp);
  manager.OnTap.AddListener(this, &BaseTouchInput::OnTap);
  manager.OnTouchHeld.AddListener(this, &BaseTouchInput::OnHeld);
  manager.onSwipe.AddListener(this, &BaseTouchInput::OnSwipe);
}

void BaseTouchInput::OnDisable() {
  // The manager may already be gone when a scene is torn down. This lookup can answer null, and
  // then there is nothing to unsubscribe from.
  TouchManager* live = TouchInputHandler::FindTouchManager();
  if (!live) return;
  TouchManager& manager = *live;
  manager.OnTouchDown.RemoveListener(this, &BaseTouchInput::OnDown);
  manager.OnTouchUp.RemoveListener(this, &BaseTouchInput::OnUp);
  manager.OnTap.RemoveListener(this, &BaseTouchInput::OnTap);
  manager.OnTouchHeld.RemoveListener(this, &BaseTouchInput::OnHeld);
  manager.onSwipe.RemoveListener(this, &BaseTouchInput::OnSwipe);
}

}  // namespace VelkorTools::TouchInput
