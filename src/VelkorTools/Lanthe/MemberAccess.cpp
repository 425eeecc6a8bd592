/*
 * Finds a field by name in the registry's type data for a component, then reads or writes it at
 * the address of the class part that declares it. When no such address can be found, a read gives
 * an empty Value and a write returns false.
 */
#include "VelkorTools/Lanthe/MemberAccess.h"

#include "engine/core/Component.h"
#include "engine/reflect/FieldInfo.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/TypeRegistry.h"

namespace VelkorTools::Lanthe {
namespace {

// The address of the part of the component that declares the field.
void* OwnerAddress(engine::Component& component, const engine::FieldInfo& field) {
  const engine::TypeInfo* type = engine::TypeRegistry::Global().TypeOf(component);
  if (!type) return nullptr;
  void* address = type->AddressOf(component);
  // A field from a base class needs the base part's address, which can differ from the start of
  // the whole object when there are several bases.
  return address ? type->UpcastTo(address, field.Owner()) : nullptr;
}

}  // namespace

const engine::FieldInfo* FindMemberField(const engine::Component& component, const std::string& name) {
  const engine::TypeInfo* type = engine::TypeRegistry::Global().TypeOf(component);
  return type ? type->FindField(name) : nullptr;
}

engine::Value GetMemberValue(const engine::Component& component, const engine::FieldInfo& field) {
  const void* owner = OwnerAddress(const_cast<engine::Component&>(component), field);
  return owner ? field.Get(owner) : engine::Value();
}

bool SetMemberValue(engine::Component& component, const engine::FieldInfo& field, const engine::Value& value) {
  void* owner = OwnerAddress(component, field);
  return owner && field.Set(owner, value);
}

}  // namespace VelkorTools::Lanthe
