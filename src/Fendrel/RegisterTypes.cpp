/*
 * Enters the module's data assets and components in the engine's global type registry, in a single
 * call.
 */
#include "Fendrel/RegisterTypes.h"

#include "Fendrel/CameraLantheDebug.h"
#include "Fendrel/DragController.h"
#include "Fendrel/GridDragController.h"
#include "Fendrel/MergeElement.h"
#include "Fendrel/MergeElement2D.h"
#include "Fendrel/MergeElement3D.h"
#include "Fendrel/MergeElementType.h"
#include "Fendrel/PhysicBoardSetup.h"
#include "Fendrel/PhysicDragController.h"
#include "Fendrel/RejectField.h"
#include "Fendrel/SnapTarget.h"
#include "engine/reflect/TypeRegistry.h"

namespace Fendrel {

void RegisterTypes() {
  engine::TypeRegistry& registry = engine::TypeRegistry::Global();
  registry.Register<MergeElementType>();
  registry.Register<SnapTarget>();
  registry.Register<RejectField>();
  // Base types go in before the types built on them: MergeElement comes before MergeElement3D, and
  // DragController before PhysicDragController, whose description names it as its base. A new type
  // needs its own line here to be registered by this function.
  registry.Register<MergeElement>();
  registry.Register<MergeElement3D>();
  registry.Register<MergeElement2D>();
  registry.Register<DragController>();
  registry.Register<GridDragController>();
  registry.Register<PhysicDragController>();
  registry.Register<PhysicBoardSetup>();
  registry.Register<CameraLantheDebug>();
}

}  // namespace Fendrel
