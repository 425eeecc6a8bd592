/*
 * Adds the tutorial's hand controller to the global type registry when RegisterTypes calls it.
 */
#include "_Game/Scripts/Tutorial/RegisterTutorialTypes.h"

#include "_Game/Scripts/Tutorial/HandTutoController.h"
#include "engine/reflect/TypeRegistry.h"

namespace Qel {

void RegisterTutorialTypes() { engine::TypeRegistry::Global().Register<HandTutoController>(); }

}  // namespace Qel
