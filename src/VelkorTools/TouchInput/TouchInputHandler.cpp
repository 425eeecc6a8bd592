/*
 * Gates the per-frame call into the shared touch manager behind one active flag, set directly, at
 * wake or by a delayed routine. Each path that sets the flag first stops a pending routine, so the
 * latest request wins. The live handler and the manager are static, and the manager takes its
 * settings from whichever handler is live when it is built.
 */
#include "VelkorTools/TouchInput/TouchInputHandler.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeBuilder.h"

namespace VelkorTools::TouchInput {

void TouchInputHandler::Describe(engine::TypeBuilder<TouchInputHandler>& type) {
  type.Name("VelkorTools.TouchInput.TouchInputHandler");
  type.Enum<CursorMode>("CursorMode", {{"NAV3D", 0}, {"MENU", 1}});
  type.Field("Settings", &TouchInputHandler::m_settings);
  type.Field("autoEnabledOnStart", &TouchInputHandler::autoEnabledOnStart);
  type.StaticField("USE_CURSOR_MODE", &TouchInputHandler::USE_CURSOR_MODE);
  type.Method("SetActive", &TouchInputHandler::SetActive).Params({"value"});
  type.Method("SetActiveWithDelay", &TouchInputHandler::SetActiveWithDelay).Params({"value", "delay"});
  type.Method("Initialise", &TouchInputHandler::Initialise);
  type.Method("ResetControls", &TouchInputHandler::ResetControls);
}

TouchManager& TouchInputHandler::TOUCH_MANAGER() {
  // A manager whose settings asset is gone belonged to an engine run that has ended.
  if (touchManager && touchManager->Settings()) return *touchManager;
  TouchManagerSettings* settings = nullptr;
  if (const TouchInputHandler* handler = s_instance.Get()) settings = handler->Settings();
  if (!settings) {
    engine::Log::Warning("TouchInputHandler: no handler with a settings asset is live; the touch manager uses the default settings");
    settings = engine::DataAsset::Create<TouchManagerSettings>();
  }
  // Assigning here destroys any earlier manager with its events, so listeners registered on that
  // one do not carry over.
  touchManager = std::make_unique<TouchManager>(*settings);
  return *touchManager;
}

TouchManager* TouchInputHandler::FindTouchManager() {
  return touchManager && touchManager->Settings() ? touchManager.get() : nullptr;
}

void TouchInputHandler::ResetStaticStateForTests() {
  s_instance.Reset();
  touchManager.reset();
}

void TouchInputHandler::SetActive(bool value) {
  // ActivateAfter also ends up here, stopping its own routine; the call is its last step, so no
  // work is cut off.
  StopDelayedActivation();
  m_isInputActive = value;
}

void TouchInputHandler::SetActiveWithDelay(bool value, float delay) {
  StopDelayedActivation();
  delayActivationRunnel = StartRoutine(ActivateAfter(value, delay));
}

void TouchInputHandler::Initialise() {
  StopDelayedActivation();
  m_isInputActive = true;
}

void TouchInputHandler::SetCursorMode(CursorMode mode) {
  if (!USE_CURSOR_MODE) return;
  engine::Input::SetCursorLock(mode == CursorMode::NAV3D ? engine::CursorLockMode::Locked : engine::CursorLockMode::None);
}

void TouchInputHandler::Awake() {
  TouchInputHandler* previous = s_instance.Get();
  // The comparison with this keeps a handler that is already registered from destroying its own
  // object.
  if (previous && previous != this) engine::Object::Destroy(&previous->GetSceneObject());
  s_instance = this;
  if (autoEnabledOnStart) {
    StopDelayedActivation();
    m_isInputActive = true;
  }
}

void TouchInputHandler::Update() {
  // If nothing has asked for the manager yet, the first active frame builds it.
  if (m_isInputActive) TOUCH_MANAGER().UpdateTouch();
}

void TouchInputHandler::StopDelayedActivation() {
  StopRoutine(delayActivationRunnel);
  // The handle is emptied so that a later stop does not refer to a finished request.
  delayActivationRunnel = {};
}

engine::Routine TouchInputHandler::ActivateAfter(bool value, float delay) {
  // Both parameters are taken by value, so they live in the coroutine and survive the wait.
  co_await engine::WaitSeconds{delay};
  SetActive(value);
}

}  // namespace VelkorTools::TouchInput
