/*
 * Enters both example save classes and the scene component that holds a reference to each of them
 * in the global type registry, one Register call per class.
 */
#include "VelkorTools/Core/Save/Examples/RegisterTypes.h"

#include "VelkorTools/Core/Save/Examples/ExampleSaveData.h"
#include "VelkorTools/Core/Save/Examples/ScriptableSaveData.h"
#include "VelkorTools/Core/Save/Examples/TestScript.h"
#include "engine/reflect/TypeRegistry.h"

namespace VelkorTools::Core::Save::Examples {

void RegisterTypes() {
  engine::TypeRegistry& registry = engine::TypeRegistry::Global();
  registry.Register<ExampleSaveData>();
  registry.Register<ScriptableSaveData>();
  registry.Register<TestScript>();
}

}  // namespace VelkorTools::Core::Save::Examples
