/*
 * Adds the hand and the two overlays to the global type registry, with the nested type
 * UAHand::Asset registered ahead of UAHand itself.
 */
#include "_Game/Scripts/DebugOverlays/RegisterDebugOverlayTypes.h"

#include "_Game/Scripts/DebugOverlays/FPSDisplay.h"
#include "_Game/Scripts/DebugOverlays/Fitter.h"
#include "_Game/Scripts/VideoHand/UAHand.h"
#include "engine/reflect/TypeRegistry.h"

namespace Qel {

void RegisterDebugOverlayTypes() {
  engine::TypeRegistry& registry = engine::TypeRegistry::Global();
  registry.Register<UAHand::Asset>();
  registry.Register<UAHand>();
  registry.Register<FPSDisplay>();
  registry.Register<Fitter>();
}

}  // namespace Qel
