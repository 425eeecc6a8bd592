/*
 * Copies fields between two components by walking the registry's description of their class, so no
 * class needs copying code of its own.
 */
#include "VelkorTools/Core/Extensions/ComponentX.h"

#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"

namespace VelkorTools::Core::Extensions {

bool ComponentX::CopyDeclaredFields(engine::Component& comp, const engine::Component& other) {
  // typeid compares the dynamic classes, so a shared base is not enough; past this check one
  // description fits both objects.
  if (typeid(comp) != typeid(other)) return false;
  const engine::TypeInfo* type = engine::TypeRegistry::Global().Find(typeid(comp));
  if (!type) {
    // Without a description there are no fields to walk; the component stays as it is.
    engine::Log::Warning("CopyFieldsOf: " + engine::DemangledTypeName(typeid(comp)) + " is not registered, nothing copied",
                         &comp);
    // True reports matching classes, not a finished copy, so CopyFieldsOf still returns the
    // component here.
    return true;
  }
  const void* source = type->AddressOf(other);
  void* target = type->AddressOf(comp);
  for (const engine::FieldInfo& field : type->OwnFields()) {
    if (field.IsStatic()) continue;
    if (!field.Set(target, field.Get(source))) engine::Log::Error("GetCopyOf error", &comp);
  }
  return true;
}

}  // namespace VelkorTools::Core::Extensions
