/*
 * Hands the touch input classes to the global type registry in one call, one Register per class.
 * TouchManager is left out because it is a plain class without a Describe function; the handler
 * builds it directly.
 */
#include "VelkorTools/TouchInput/RegisterTypes.h"

#include "VelkorTools/TouchInput/BaseTouchInput.h"
#include "VelkorTools/TouchInput/Examples/InputExample.h"
#include "VelkorTools/TouchInput/FingerTouch.h"
#include "VelkorTools/TouchInput/SwipeInfo.h"
#include "VelkorTools/TouchInput/TouchInputHandler.h"
#include "VelkorTools/TouchInput/TouchManagerSettings.h"
#include "engine/reflect/TypeRegistry.h"

namespace VelkorTools::TouchInput {

void RegisterTypes() {
  engine::TypeRegistry& registry = engine::TypeRegistry::Global();
  registry.Register<FingerTouch>();
  registry.Register<SwipeInfo>();
  registry.Register<TouchManagerSettings>();
  registry.Register<TouchInputHandler>();
  registry.Register<BaseTouchInput>();
  registry.Register<InputExample>();
}

}  // namespace VelkorTools::TouchInput
