#pragma once
// Reads and writes a registered field of a live component through the type registry.
#include <string>

#include "engine/reflect/Value.h"

namespace engine {
class Component;
class FieldInfo;
}  // namespace engine

namespace VelkorTools::Lanthe {

// The field of the component's class (or a base) with that name, or null.
const engine::FieldInfo* FindMemberField(const engine::Component& component, const std::string& name);
engine::Value GetMemberValue(const engine::Component& component, const engine::FieldInfo& field);
// False, changing nothing, when the value doesn't convert exactly to the field's type.
bool SetMemberValue(engine::Component& component, const engine::FieldInfo& field, const engine::Value& value);

}  // namespace VelkorTools::Lanthe
