/*
 * Resolves a descriptor's enum and reference target through the global registry at call time,
 * instead of storing the results in the descriptor.
 */
#include "engine/reflect/ValueType.h"

#include <typeindex>

#include "engine/reflect/TypeRegistry.h"

namespace engine {

const EnumInfo* ValueType::EnumType() const {
  return kind == ValueKind::Enum && cppType ? TypeRegistry::Global().FindEnum(std::type_index(*cppType)) : nullptr;
}

const TypeInfo* ValueType::RefTargetType() const {
  return refTarget ? TypeRegistry::Global().Find(std::type_index(*refTarget)) : nullptr;
}

}  // namespace engine
