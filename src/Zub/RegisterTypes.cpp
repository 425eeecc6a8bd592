/*
 * Adds UITransition to the global type registry in one call.
 */
#include "Zub/RegisterTypes.h"

#include "Zub/UITransition.h"
#include "engine/reflect/TypeRegistry.h"

namespace Zub {

void RegisterTypes() { engine::TypeRegistry::Global().Register<UITransition>(); }

}  // namespace Zub
