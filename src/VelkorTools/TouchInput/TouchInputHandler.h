#pragma once
// The scene's touch poller: while input is active it runs the process-wide touch manager once per frame.
// A newer handler replaces an older one by destroying the older one's object. Polling starts only through
// autoEnabledOnStart (at wake), Initialise, SetActive or SetActiveWithDelay.
//
// TOUCH_MANAGER() builds the manager on first use from the live handler's settings asset; later handlers
// do not rebuild it. It lives as long as that asset, i.e. for the engine run that made it.
#include <memory>

#include "VelkorTools/TouchInput/TouchManager.h"
#include "VelkorTools/TouchInput/TouchManagerSettings.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace VelkorTools::TouchInput {

class TouchInputHandler : public engine::Component {
 public:
  enum class CursorMode : int32_t { NAV3D = 0, MENU = 1 };

  static void Describe(engine::TypeBuilder<TouchInputHandler>& type);

  static TouchManager& TOUCH_MANAGER();
  // The manager when one is live, without building it (for listeners leaving at teardown).
  static TouchManager* FindTouchManager();
  static TouchInputHandler* INSTANCE() { return s_instance.Get(); }
  // Forgets the handler and the manager (tests start each engine afresh).
  static void ResetStaticStateForTests();

  bool IsInputActive() const { return m_isInputActive; }
  bool PlayerControllerReady() const { return true; }
  void SetActive(bool value);
  void SetActiveWithDelay(bool value, float delay);
  virtual void Initialise();
  virtual void ResetControls() {}
  static void SetCursorMode(CursorMode mode);

  TouchManagerSettings* Settings() const { return m_settings.Get(); }
  void SetSettings(TouchManagerSettings* settings) { m_settings = settings; }
  void SetAutoEnabledOnStart(bool enabled) { autoEnabledOnStart = enabled; }

  static inline bool USE_CURSOR_MODE = false;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void StopDelayedActivation();
  engine::Routine ActivateAfter(bool value, float delay);

  static inline engine::Ref<TouchInputHandler> s_instance;
  static inline std::unique_ptr<TouchManager> touchManager;

  bool m_isInputActive = false;
  engine::Ref<TouchManagerSettings> m_settings;
  bool autoEnabledOnStart = false;
  engine::RoutineHandle delayActivationRunnel;
};

}  // namespace VelkorTools::TouchInput
